// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1252, the single-byte character set of the distributors list's
// texts (distributors/stored_text.h says which characters a field may hold).
#pragma once

#include <string>
#include <string_view>

namespace tav {

// The byte for Unicode character u, or -1 when Windows-1252 has none; the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// no character. Control characters have their bytes here.
int Windows1252Byte(char32_t u);

// The character that byte b shows as; U+FFFD for the five undefined bytes.
char32_t Windows1252Char(unsigned char b);

// For showing stored texts; control bytes (the CR LF inside a text) stay as they are.
std::u32string Windows1252ToUnicode(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace tav
