// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/utf8.h"

namespace tav {

namespace {

// Converts between UTF-8 and code points, putting kReplacementChar in place of what is invalid
// instead of failing. Utf8ToCodePoints advances by the length DecodeUtf8 reports, which is 1 for
// an invalid byte, so it moves on after each call and picks up again at the next byte.
bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

// Needs at < text.size(). The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC, with length 3.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    const Utf8Char invalid{kReplacementChar, 1};
    std::size_t length;
    char32_t value;
    char32_t least; // the smallest value of this length: below it the form is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return invalid; // a continuation byte, or 0xF8 and up
    }
    if (text.size() - at < length) return invalid;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return invalid;
        value = (value << 6) | (byte(at + k) & 0x3F);
    }
    // C0 80 would decode to 0, below the 0x80 that two bytes must reach, so it is refused.
    if (value < least || value > 0x10FFFF || IsSurrogate(value)) return invalid;
    return {value, length};
}

std::u32string Utf8ToCodePoints(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so the string never has to grow.
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char next = DecodeUtf8(text, at);
        characters.push_back(next.character);
        at += next.length;
    }
    return characters;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Replaced before the length is chosen, so surrogates are not written as three bytes.
    if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacementChar;
    const auto push = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        push(c);
    } else if (c < 0x800) {
        push(0xC0 | (c >> 6));
        push(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        push(0xE0 | (c >> 12));
        push(0x80 | ((c >> 6) & 0x3F));
        push(0x80 | (c & 0x3F));
    } else {
        push(0xF0 | (c >> 18));
        push(0x80 | ((c >> 12) & 0x3F));
        push(0x80 | ((c >> 6) & 0x3F));
        push(0x80 | (c & 0x3F));
    }
}

} // namespace tav
