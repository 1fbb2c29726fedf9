// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/windows1252.h"

#include "text/utf8.h"

#include <array>

namespace tav {
namespace {

constexpr char32_t kUndefined = kReplacementChar;

// Bytes 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char32_t, 32> kMiddle = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,     // 0x80
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined, // 0x88
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,     // 0x90
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,     // 0x98
};

} // namespace

char32_t Windows1252Char(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kMiddle[b - 0x80];
    return b;
}

int Windows1252Byte(char32_t u) {
    // U+0080 to U+009F go on to the table, which holds none of them, and so end as -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    // Without this, U+FFFD would match the first undefined slot, at index 1, and come back as
    // 0x81.
    if (u == kUndefined) return -1;
    for (std::size_t i = 0; i < kMiddle.size(); ++i)
        if (kMiddle[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

std::u32string Windows1252ToUnicode(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.push_back(Windows1252Char(static_cast<unsigned char>(c)));
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    return SingleBytesToUtf8(bytes, Windows1252Char);
}

} // namespace tav
