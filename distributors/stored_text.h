// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a field of the distributors list may hold: one line of Windows-1252
// characters (text/windows1252.h) without control characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Whether u can be typed into a field: it has a byte and is no control
// character (C0, DEL or C1). Line ends are not typed: the code adds CR LF.
bool IsStorableChar(char32_t u);

// A character that cannot be stored, by its place (from 0, in characters of
// the text given) and the character itself (U+FFFD for invalid UTF-8).
struct RefusedChar {
    std::size_t position = 0;
    char32_t character = 0;

    bool operator==(const RefusedChar&) const = default;
};

// One entry line in Windows-1252: one byte per character so that places are
// kept, "?" where a character was refused. Usable only when ok().
struct Windows1252Text {
    std::string bytes;
    std::vector<RefusedChar> refused; // every refused character, in order

    bool ok() const { return refused.empty(); }
};

Windows1252Text ToWindows1252(std::u32string_view text);
Windows1252Text Utf8ToWindows1252(std::string_view utf8);

} // namespace tav
