// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fault_caret.h"

#include "text/utf8.h"

#include <cwchar>
#include <vector>

namespace tav {
namespace {

constexpr std::string_view kCut = "...";
constexpr int kCutWidth = static_cast<int>(kCut.size());
// Below this width a cut line would show too little to help.
constexpr int kNarrowest = 20;

struct Shown {
    std::string text;
    int width;
};

// A character as it is safe to write to a terminal: C0 controls and DEL in
// caret notation, as the line editor shows them; C1 controls, invalid bytes
// and whatever the locale cannot print as a replacement character.
Shown ShowChar(char32_t c) {
    if (c < 0x20 || c == 0x7F) return {std::string{'^', static_cast<char>(c ^ 0x40)}, 2};
    std::string text;
    if (c >= 0x80 && c < 0xA0) c = kReplacementChar;
    int width = c == kReplacementChar ? 1 : ::wcwidth(static_cast<wchar_t>(c));
    if (width < 0) {
        c = kReplacementChar;
        width = 1;
    }
    AppendUtf8(text, c);
    return {std::move(text), width};
}

} // namespace

CaretLines PointAt(std::string_view utf8, int pos, int columns) {
    std::vector<Shown> chars;
    int total = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char next = DecodeUtf8(utf8, at);
        chars.push_back(ShowChar(next.character));
        total += chars.back().width;
        at += next.length;
    }
    const int count = static_cast<int>(chars.size());
    // The character under the caret, from 0; count stands for the end.
    const int target = pos <= 0 ? 0 : (pos > count ? count : pos - 1);

    // The part [from, to) of the characters that is shown.
    int from = 0;
    int to = count;
    const int room = columns - 1; // the last column would make some terminals wrap
    const int needed = total + (target == count ? 1 : 0);
    if (columns >= kNarrowest && needed > room) {
        // Room for a cut at each end; the caret a third of the way in, so
        // that more of what follows the fault shows than of what precedes it.
        const int inner = room - 2 * kCutWidth;
        int used = target < count ? chars[static_cast<std::size_t>(target)].width : 1;
        from = target;
        to = target < count ? target + 1 : count;
        while (from > 0 && used + chars[static_cast<std::size_t>(from - 1)].width <= inner / 3) {
            --from;
            used += chars[static_cast<std::size_t>(from)].width;
        }
        while (to < count && used + chars[static_cast<std::size_t>(to)].width <= inner) {
            used += chars[static_cast<std::size_t>(to)].width;
            ++to;
        }
        while (from > 0 && used + chars[static_cast<std::size_t>(from - 1)].width <= inner) {
            --from;
            used += chars[static_cast<std::size_t>(from)].width;
        }
    }

    CaretLines shown;
    if (from > 0) {
        shown.line += kCut;
        shown.column = kCutWidth;
    }
    for (int i = from; i < to; ++i) {
        const Shown& c = chars[static_cast<std::size_t>(i)];
        shown.line += c.text;
        if (i < target) shown.column += c.width;
    }
    if (to < count) shown.line += kCut;
    return shown;
}

} // namespace tav
