// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8, the encoding of the texts that come from and go to the outside: the
// system's clipboard and file names, the command line, the guide. The one
// encoder and decoder of the program.
//
// Invalid input has one rule: a byte that does not begin a whole, shortest
// UTF-8 form of a Unicode character (a stray continuation byte, a cut-off,
// overlong or surrogate form, a value beyond U+10FFFF, a byte 0xF8 and up)
// reads as U+FFFD, one byte long; the next character is read from the next
// byte. So every invalid byte stands for one character, and the callers that
// keep one byte per character keep their places.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

struct Utf8Char {
    char32_t character = 0;
    std::size_t length = 0; // in bytes, 1 to 4
};

// The character that begins at text[at], which must be inside the text.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// Every character of the text, by the rule above.
std::u32string Utf8ToCodePoints(std::string_view text);

// Appends the UTF-8 form of c; a surrogate or a value beyond U+10FFFF, which
// no character has, is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// A text of a single-byte character set in UTF-8: each byte is the character
// that charOf(byte) gives.
template <typename CharOf> std::string SingleBytesToUtf8(std::string_view bytes, CharOf charOf) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, charOf(static_cast<unsigned char>(c)));
    return out;
}

} // namespace tav
