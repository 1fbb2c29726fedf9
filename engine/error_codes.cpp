// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/error_codes.h"

#include <array>

namespace tav {
namespace {

struct ErrorEntry {
    std::string_view message;
    bool input; // depends only on the text, not on the value of x
};

// Indexed by code; entry 0 is unused.
constexpr std::array<ErrorEntry, kLastErrorCode + 1> kErrors{{
    {"", false},
    // 1: a factor followed by a digit, name, "(" or "^" after "!"; unknown name; lone point
    {"Syntax Error", true},
    // 2: exponent digits of a number above 300
    {"Large Exponent, Must be from - 300 to +300", true},
    // 3: a divisor that is exactly 0
    {"Division by Zero", false},
    // 4: more than 45 integer digits after the leading zeros (two blanks after the comma)
    {"Large Number,  maximum 45 digits", true},
    // 5: factorial of a number that is not whole
    {"Must be Integer", false},
    // 6: ")" after a factor while no parenthesis is open
    {"Close Parenthesis without open one", true},
    // 7: the text ends where a factor is required, also an empty text
    {"Unexpected End", true},
    // 8: a second "!" where an operator was expected
    {"Unexpected Factorial", true},
    // 9: root of a negative argument
    {"Negative Under Square Root", false},
    // 10: negative base with an exponent that is not whole
    {"Negative Under Fractional Power", false},
    // 11: "(" while 50 parentheses are open
    {"Maximum Nested Parentheses Exceeded", true},
    // 12: a function name at the end of the text or right before ")"
    {"Argument Missed", true},
    // 13: ")" or an operator where a factor is required
    {"Missing a Factor or Term", true},
    // 14: "E" in a number without exponent digits
    {"No Exponent", true},
    // 15: floating-point overflow anywhere
    {"Overflow, Too Big Result", false},
    // 16: log or ln of an argument <= 0
    {"Non-Positive Under log", false},
    // 17: factorial of a negative whole number
    {"Negative Under Factorial", false},
    // 18: arcsin or arccos outside -1..1
    {"Out of Function Domain", false},
    // 19: any other floating-point fault
    {"General Error", false},
    // 20: sin, cos or tan beyond 2147480000 radians; counts as an input error
    {"Very Large Trig Func arguments not supported", true},
}};

bool InTable(int code) {
    return code >= kFirstErrorCode && code <= kLastErrorCode;
}

} // namespace

std::string_view ErrorMessage(int code) {
    return InTable(code) ? kErrors[static_cast<std::size_t>(code)].message : "";
}

bool IsInputError(int code) {
    return InTable(code) && kErrors[static_cast<std::size_t>(code)].input;
}

} // namespace tav
