// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the graph window needs of the calculator window. The graph window does
// not receive the expression: "&START" reads it from the calculator each time,
// and after a plot it writes the outcome into the calculator's display.
#pragma once

#include <string>
#include <string_view>

namespace tav {

class CalculatorLink {
public:
    virtual ~CalculatorLink() = default;

    // The text of the expression box `expr`, in code page 437 as the engine
    // takes it.
    virtual std::string ExpressionText() const = 0;

    // After a failed plot: the answer display takes the error font (name and
    // bold of ErrorFontLabel, size unchanged) and shows message plus one
    // blank; the caret of `expr` goes after errPos characters with nothing
    // selected, and `expr` gets the focus.
    virtual void ShowPlotError(std::string_view message, int errPos) = 0;

    // After a good plot: the answer display shows the empty text.
    virtual void ClearDisplay() = 0;
};

} // namespace tav
