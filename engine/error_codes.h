// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty error codes of the engine, their messages and their classes.
#pragma once

#include <string_view>

namespace tav {

enum ErrorCode : int {
    kSyntaxError = 1,
    kLargeExponent = 2,
    kDivisionByZero = 3,
    kLargeNumber = 4,
    kMustBeInteger = 5,
    kCloseWithoutOpen = 6,
    kUnexpectedEnd = 7,
    kUnexpectedFactorial = 8,
    kNegativeUnderRoot = 9,
    kNegativeUnderFractionalPower = 10,
    kTooManyParentheses = 11,
    kArgumentMissed = 12,
    kMissingFactor = 13,
    kNoExponent = 14,
    kOverflow = 15,
    kNonPositiveUnderLog = 16,
    kNegativeUnderFactorial = 17,
    kOutOfDomain = 18,
    kGeneralError = 19,
    kLargeTrigArgument = 20,
};

inline constexpr int kFirstErrorCode = 1;
inline constexpr int kLastErrorCode = 20;

// The message of a code exactly as stored in ErrMsg; empty outside 1..20.
std::string_view ErrorMessage(int code);

// True for the errors that depend only on the entered text (the graph plotter
// aborts on them); false for the value errors and for unknown codes.
bool IsInputError(int code);

} // namespace tav
