// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers to text and back, as the calculator displays them. Plain C++,
// independent of the process locale.
#pragma once

#include <string>
#include <string_view>

namespace tav {

// The default text form of a double: one leading blank when the value is not
// negative ("-" otherwise; -0 counts as not negative), at most 15 significant
// digits, no trailing zeros, no point for a whole number, no zero before the
// point, and the exponent form "E+20" / "E-07" for very large or small values.
std::string NumberText(double v);

// What the answer display shows for a result: NumberText, plus a "." at the
// end when the text holds no point (" 5.", " 1E+20.").
std::string AnswerText(double v);

// What the answer display shows for an error: the message and one blank.
std::string ErrorText(std::string_view message);

// The standard numeric-prefix conversion: leading blanks skipped, then an
// optional sign, digits, a point and an exponent, up to the first character
// that cannot continue the number; no number gives 0. A number beyond the
// double range gives an infinity of its sign.
double NumericPrefix(std::string_view text);

} // namespace tav
