// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Code page 437, the single-byte character set of the expression texts.
#pragma once

#include <string>
#include <string_view>

namespace tav {

// The Unicode character that byte b shows as.
char32_t Cp437ToUnicode(unsigned char b);

// The byte for Unicode character u, or -1 when code page 437 has none.
int Cp437FromUnicode(char32_t u);

// UTF-8 text to code page 437, one byte per character so that positions are
// kept; characters without a byte, and invalid UTF-8 bytes, become "?".
std::string Cp437FromUtf8(std::string_view utf8);

// Code page 437 text to UTF-8.
std::string Cp437ToUtf8(std::string_view text);

} // namespace tav
