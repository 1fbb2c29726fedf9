/*
 * Converts text between code page 437 and UTF-8 through a table of the characters for the upper
 * 128 bytes, the lower ones being ASCII. A byte finds its character by indexing the table, and a
 * character finds its byte by searching it. Cp437FromUtf8 decodes one character at a time and
 * writes one byte for each; Cp437ToUtf8 goes the other way.
 */
#include "text/cp437.h"

#include <array>

namespace tav {
namespace {

// Bytes 128 to 255; bytes below 128 are ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Three bytes are enough, because the largest character in the table is 0x25A0. For example 0x2591
// becomes E2 96 91.
void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
}

// Decodes one UTF-8 character at text[i]; returns its length, 0 if invalid.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& u) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t length = 0;
    if (b < 0x80) {
        u = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0)
        length = 2, u = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        length = 3, u = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        length = 4, u = b & 0x07;
    else
        return 0;
    // A character cut off by the end of the text is invalid. The caller must not use u after a
    // result of 0, since it may hold part of a value.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        u = (u << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: C0 80 would decode to 0, below the 0x80 that
    // two bytes start at.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (u < kSmallest[length] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
    return length;
}

} // namespace

char32_t Cp437ToUnicode(unsigned char b) {
    return b < 0x80 ? b : kHighHalf[b - 0x80];
}

// The first match gives the byte: 0x00DF is at index 97, so the result is 0xE1.
int Cp437FromUnicode(char32_t u) {
    if (u < 0x80) return static_cast<int>(u);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

std::string Cp437FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t u = 0;
        const std::size_t length = DecodeUtf8(utf8, i, u);
        if (length == 0) {
            // Only one byte is skipped, so decoding resumes at the next one: a text ending in the
            // incomplete E2 96 gives two question marks.
            out.push_back('?');
            ++i;
            continue;
        }
        const int b = Cp437FromUnicode(u);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
        i += length;
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    // A lower bound, as a byte can take up to three in UTF-8.
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

} // namespace tav
