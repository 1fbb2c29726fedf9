// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints text lines on the default printer: one print line each, in the
// printer's default font (a fixed-pitch 10-point face) and default margins,
// from the top of the first page, continuing on a new page when one is full.
// No heading, no page numbers. A line holding line breaks prints as several
// lines.
//
//   LinePrinter printer;
//   if (!printer.Begin()) return Fail(printer.ErrorText());
//   for (const QString& line : lines)
//       if (!printer.PrintLine(line)) return Fail(printer.ErrorText());
//   if (!printer.End()) return Fail(printer.ErrorText());   // sends the document
//
// The document is made as a PDF in memory and sent to the print system
// (print_system.h) by End, which watches the job until it is printed or
// fails. Begin (which asks for the default printer) and End each give the
// print system PrintTimeLimit() to answer; show the hourglass meanwhile. A
// document begun and not ended is ended (sent) by the destructor: what was
// printed so far goes to the printer.
//
// Test seams: ScopedPrintToFile sends every document to a PDF file instead;
// ScopedNoDefaultPrinter behaves as a machine without a default printer;
// ScopedDefaultPrinter undoes either; ScopedPrintTimeLimit shortens the limit.
#pragma once

#include "ui/print_system.h"
#include "ui/scoped_value.h"

#include <QString>

#include <chrono>
#include <memory>

class QIODevice;
class QPainter;
class QPdfWriter;

namespace tav::ui {

// How long the print system has to answer, each time it is asked.
inline constexpr std::chrono::milliseconds kPrintTimeLimit{10000};
std::chrono::milliseconds PrintTimeLimit();

class LinePrinter {
public:
    LinePrinter();
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    bool Begin();
    bool PrintLine(const QString& line);
    bool End();

    // Why the last call failed, in the platform's words where it has any.
    QString ErrorText() const { return error_; }
    // Pages begun so far in this document.
    int PageCount() const { return pages_; }

private:
    bool Fail(const QString& why);
    bool PrintOne(const QString& text);
    bool StartDocument(QIODevice* device);

    std::unique_ptr<QIODevice> output_; // the PDF file, or the document in memory
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    print_system::Destination destination_; // no name when printing to a file
    QString error_;
    double y_ = 0;
    double lineHeight_ = 0;
    double ascent_ = 0;
    double pageHeight_ = 0;
    int pages_ = 0;
};

class ScopedPrintToFile {
public:
    explicit ScopedPrintToFile(const QString& pdfPath);

private:
    ScopedValue<int> mode_;
    ScopedValue<QString> path_;
};

class ScopedNoDefaultPrinter {
public:
    ScopedNoDefaultPrinter();

private:
    ScopedValue<int> mode_;
};

// The real default printer, for a test that brings its own print system.
class ScopedDefaultPrinter {
public:
    ScopedDefaultPrinter();

private:
    ScopedValue<int> mode_;
};

class ScopedPrintTimeLimit {
public:
    explicit ScopedPrintTimeLimit(std::chrono::milliseconds limit);

private:
    ScopedValue<std::chrono::milliseconds> limit_;
};

} // namespace tav::ui
