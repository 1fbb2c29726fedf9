// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A typed line shown again on a terminal with a "^" under the character at
// an error's position. The engine counts one position for each character of
// the UTF-8 line (an invalid byte counts as one, as text/utf8.h reads it);
// a terminal gives a character zero, one or two columns. So the caret goes
// under the columns that the characters before it take, as the C library's
// wcwidth counts them for the current locale, which is what the line editor
// counts too.
#pragma once

#include <string>
#include <string_view>

namespace tav {

struct CaretLines {
    std::string line; // as shown: controls as ^X, what cannot be shown as U+FFFD
    int column = 0;   // the caret's column, from 0
};

// pos is the engine's error position: 1 for the first character, one past
// the last for the end of the text, 0 for none (the caret then goes under the
// first column). A line wider than columns - 1 is cut around the caret, with
// "..." where a part is left out; columns 0 means a width without limit.
CaretLines PointAt(std::string_view utf8, int pos, int columns);

} // namespace tav
