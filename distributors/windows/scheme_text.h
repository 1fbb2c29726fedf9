// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme's stored texts are Windows-1252 bytes; the windows show QStrings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tav::scheme {

// Every byte as the character it stands for; the CR LF inside a text stays.
QString FromStoredText(std::string_view bytes);

// A list-box item: the text on one line, each line break inside it shown as "¶".
QString OneLineItem(const QString& text);

// The bytes of a text whose every character can be stored (see IsStorableChar);
// a character that cannot is stored as "?".
std::string ToStoredText(const QString& text);

// How a refused character is named in a message: itself in quotes, or its
// code when it cannot be seen.
QString DescribeChar(char32_t c);

} // namespace tav::scheme
