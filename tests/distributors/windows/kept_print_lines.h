// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines a printout of the kept file must show, for the print tests and
// the print queue probe alike.
#pragma once

#include "distributors/windows/scheme_text.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tav::scheme::testing {

// The parts of `text` between the separators, each without its trailing
// blanks; empty parts are left out.
inline QStringList NonEmptyLines(const QString& text, const QString& separator) {
    QStringList lines;
    for (QString line : text.split(separator)) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

// What the kept file's stored lines print as: each line break starts a new line.
inline QStringList PrintedKeptLines(const std::vector<std::string>& keptLines) {
    QStringList printed;
    for (const std::string& line : keptLines)
        printed << NonEmptyLines(FromStoredText(line), QStringLiteral("\r\n"));
    return printed;
}

} // namespace tav::scheme::testing
