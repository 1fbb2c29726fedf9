#include "text/windows1252.h"

#include <array>

namespace tav {
namespace {

constexpr char32_t kUndefined = 0xFFFD;

// Bytes 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char32_t, 32> kMiddle = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,     // 0x80
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined, // 0x88
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,     // 0x90
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,     // 0x98
};

bool IsControl(char32_t u) {
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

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

// Decodes one UTF-8 character at text[i] into u and returns its length; an
// invalid, cut-off or overlong sequence gives U+FFFD for its first byte.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& u) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    u = kUndefined;
    if (b < 0x80) {
        u = b;
        return 1;
    }
    std::size_t length;
    char32_t value;
    char32_t least;
    if ((b & 0xE0) == 0xC0) {
        length = 2, value = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, value = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, value = b & 0x07, least = 0x10000;
    } else {
        return 1;
    }
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 1;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
    u = value;
    return length;
}

} // namespace

char32_t Windows1252Char(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kMiddle[b - 0x80];
    return b;
}

int Windows1252Byte(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    if (u == kUndefined) return -1;
    for (std::size_t i = 0; i < kMiddle.size(); ++i)
        if (kMiddle[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

bool IsStorableChar(char32_t u) {
    return !IsControl(u) && Windows1252Byte(u) >= 0;
}

Windows1252Text ToWindows1252(std::u32string_view text) {
    Windows1252Text result;
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t u = text[i];
        if (IsStorableChar(u)) {
            result.bytes.push_back(static_cast<char>(Windows1252Byte(u)));
        } else {
            result.bytes.push_back('?');
            result.refused.push_back({i, u});
        }
    }
    return result;
}

Windows1252Text Utf8ToWindows1252(std::string_view utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t u;
        i += DecodeUtf8(utf8, i, u);
        text.push_back(u);
    }
    return ToWindows1252(text);
}

std::u32string Windows1252ToUnicode(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.push_back(Windows1252Char(static_cast<unsigned char>(c)));
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(out, Windows1252Char(static_cast<unsigned char>(c)));
    return out;
}

} // namespace tav
