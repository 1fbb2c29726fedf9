// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/stored_text.h"

#include "text/utf8.h"
#include "text/windows1252.h"

namespace tav {

namespace {

bool IsControl(char32_t u) {
    // The upper range is one of code points, not bytes: the euro sign, U+20AC, passes although its
    // byte 0x80 lies in it.
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

} // namespace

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
    // An invalid byte reads as U+FFFD, which is refused in its place.
    return ToWindows1252(Utf8ToCodePoints(utf8));
}

} // namespace tav
