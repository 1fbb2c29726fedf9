// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/scheme_text.h"

#include "distributors/stored_text.h"
#include "ui/text_bridge.h"

#include <QRegularExpression>

namespace tav::scheme {

QString FromStoredText(std::string_view bytes) {
    return ui::FromWindows1252(bytes);
}

QString OneLineItem(const QString& text) {
    // The pair comes first so that "a\r\nb" gets one sign, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString shown = text;
    return shown.replace(lineBreak, QStringLiteral("\u00B6"));
}

std::string ToStoredText(const QString& text) {
    return ToWindows1252(ui::CodePoints(text)).bytes;
}

QString DescribeChar(char32_t c) {
    // Blanks, controls and unpaired surrogates would show as nothing.
    if (c > 0x20 && QChar::isPrint(c))
        return QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
    // Pads to four hex digits: a tab gives U+0009, and toUpper turns 00a0 into 00A0.
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace tav::scheme
