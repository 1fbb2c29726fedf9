// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_bridge.h"

#include "text/cp437.h"
#include "text/windows1252.h"

#include <QList>

namespace tav::ui {

// Converts through Unicode in between: code page 437 goes by way of UTF-8, Windows-1252 by way of
// UTF-32.
QString FromCp437(std::string_view bytes) {
    return QString::fromStdString(Cp437ToUtf8(bytes));
}

std::string ToCp437(const QString& text) {
    return Cp437FromUtf8(text.toStdString());
}

QString FromWindows1252(std::string_view bytes) {
    const std::u32string text = Windows1252ToUnicode(bytes);
    // The length is passed because without it fromUcs4 would stop at the first zero character.
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string CodePoints(QStringView text) {
    const QList<uint> codes = text.toUcs4();
    return {codes.begin(), codes.end()};
}

} // namespace tav::ui
