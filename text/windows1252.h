// Windows-1252, the single-byte character set of the distributors list's
// texts: what the entry window may store, and the way back for showing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The byte for Unicode character u, or -1 when Windows-1252 has none; the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// no character. Control characters have their bytes here.
int Windows1252Byte(char32_t u);

// The character that byte b shows as; U+FFFD for the five undefined bytes.
char32_t Windows1252Char(unsigned char b);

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

// For showing stored texts; control bytes (the CR LF inside a text) stay as they are.
std::u32string Windows1252ToUnicode(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace tav
