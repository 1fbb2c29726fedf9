// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The print system (CUPS), spoken to with a deadline: every call gives up
// when the deadline has passed, so that a print server that accepts the
// connection and never answers holds the program up to the deadline at most.
// Failures come back in the print system's own words where it has any. Its
// library is loaded on the first print (cups_library.h); where it is
// missing, every call fails with "the print system is not installed: ...".
//
// Test seam: ScopedCupsLibraryFile loads another file in the library's place
// (a name that does not exist stands for a machine without the print system).
#pragma once

#include "ui/scoped_value.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <chrono>

namespace tav::ui::print_system {

using Deadline = std::chrono::steady_clock::time_point;

struct Destination {
    QString name;
    // The printer's default paper and its margins; an invalid size when the
    // printer does not say.
    QPageSize paper;
    QMarginsF marginsMm;
};

// What a failure after the deadline says: "the print system did not answer
// within 10 seconds" for a limit of 10 s.
QString NoAnswerText(std::chrono::milliseconds limit);

// The default printer; false with why ("no default printer is set", or the
// print system's reason).
bool FindDefault(Deadline deadline, std::chrono::milliseconds limit, Destination& destination,
                 QString& why);

// Sends the PDF document as one job to the printer and watches it until it
// is printed, or is refused, aborted or held by a stopped printer (then it is
// cancelled, so that it does not come out later unexpectedly), or the
// deadline is near: a job still on its way then counts as sent.
bool PrintPdf(Deadline deadline, std::chrono::milliseconds limit, const Destination& destination,
              const QString& title, const QByteArray& pdf, QString& why);

class ScopedCupsLibraryFile {
public:
    explicit ScopedCupsLibraryFile(QString file);

private:
    ScopedValue<QString> file_;
};

} // namespace tav::ui::print_system
