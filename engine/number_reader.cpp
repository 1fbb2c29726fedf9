// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseNumber: the numeric literal at the cursor (its common case is in the
// header).
//
//   <number> = <mantissa> [ <exponent> ]
//   <mantissa> = { digit } [ "." { digit } ]
//   <exponent> = "E" [ "+" | "-" ] { digit }
//
// Only 15 characters of the mantissa count (the point included); integer digits
// beyond the 15th keep the magnitude as zeros. The cursor ends after the last
// character that belongs to the literal, exactly where reading it character by
// character with one step of push-back would leave it.
#include "engine/number_reader.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace tav {
namespace {

constexpr std::size_t kMaxIntegerDigits = 45;
constexpr int kMaxExponent = 300;

// What the characters of a literal say, gathered in one pass over them.
struct Literal {
    std::size_t end = 0; // index just past the literal
    // The mantissa's first 15 characters, after the leading zeros of the
    // integer digits, as a whole number; the mantissa is digits * 10^scale.
    std::uint64_t digits = 0;
    int scale = 0;
    std::size_t integerDigits = 0; // integer digits after the leading zeros
    bool lonePoint = false;        // a point without any digit before or after it
    bool hasExponent = false;      // the marker "E" was read
    bool exponentDigits = false;   // at least one digit followed it
    bool negativeExponent = false;
    int exponent = 0; // the exponent digits as a number, saturated well above the limit
};

// An error of a literal: its code, and whether the cursor steps back onto the
// literal's last character before the report.
struct LiteralError {
    int code = 0;
    bool stepBack = false;
};

bool DigitAt(std::string_view text, std::size_t k) {
    return k < text.size() && Scanner::IsDigit(text[k]);
}

void AppendDigit(char d, std::uint64_t& digits) {
    digits = digits * 10 + static_cast<unsigned>(d - '0');
}

// <mantissa>: the integer digits, whose leading zeros do not count and whose
// digits beyond the 15th character become zeros, then the fraction, whose
// point counts as one character.
std::size_t ReadMantissa(std::string_view text, std::size_t p, Literal& literal) {
    std::size_t used = 0; // mantissa characters taken
    const std::size_t start = p;
    while (p < text.size() && text[p] == '0')
        ++p;
    const std::size_t significant = p;
    for (; DigitAt(text, p); ++p) {
        if (used < kMantissaChars) {
            AppendDigit(text[p], literal.digits);
            ++used;
        } else {
            ++literal.scale;
        }
    }
    literal.integerDigits = p - significant;
    if (p >= text.size() || text[p] != '.') return p;

    ++p;
    literal.lonePoint = p - 1 == start && !DigitAt(text, p);
    if (used < kMantissaChars) ++used;
    for (; DigitAt(text, p); ++p) {
        if (used < kMantissaChars) {
            AppendDigit(text[p], literal.digits);
            --literal.scale;
            ++used;
        }
    }
    return p;
}

// <exponent>, if the marker is there.
std::size_t ReadExponent(std::string_view text, std::size_t p, Literal& literal) {
    if (p >= text.size() || text[p] != 'E') return p;
    literal.hasExponent = true;
    ++p;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        literal.negativeExponent = text[p++] == '-';
    for (; DigitAt(text, p); ++p) {
        literal.exponentDigits = true;
        if (literal.exponent <= 10 * kMaxExponent)
            literal.exponent = literal.exponent * 10 + (text[p] - '0');
    }
    return p;
}

// <number>, from the index of its first character.
Literal ReadLiteral(std::string_view text, std::size_t start) {
    Literal literal;
    literal.end = ReadExponent(text, ReadMantissa(text, start, literal), literal);
    return literal;
}

// The first rule the literal breaks, in the order they are checked.
LiteralError ErrorOf(const Literal& literal) {
    if (literal.lonePoint) return {kSyntaxError, false};
    if (literal.integerDigits > kMaxIntegerDigits) return {kLargeNumber, true};
    if (literal.hasExponent && !literal.exponentDigits) return {kNoExponent, false};
    if (literal.hasExponent && literal.exponent > kMaxExponent) return {kLargeExponent, true};
    return {};
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a valid literal; false when it lies beyond the double range. A
// number too small for a double is no fault: it becomes 0, like the result of
// any other underflow.
bool ValueOf(const Literal& literal, double& value) {
    if (literal.digits == 0) {
        value = 0;
        return true;
    }
    const int power =
        literal.scale + (literal.negativeExponent ? -literal.exponent : literal.exponent);
    // Up to 15 digits and a power of ten within 22 are both exact, so one
    // multiplication or division rounds correctly; anything else goes through
    // the general conversion of the number text.
    if (power >= -22 && power <= 22) {
        const double d = static_cast<double>(literal.digits);
        value = power >= 0 ? d * kExactPowers[power] : d / kExactPowers[-power];
        return true;
    }
    char number[48];
    const int n = std::snprintf(number, sizeof number, "%lluE%d",
                                static_cast<unsigned long long>(literal.digits), power);
    double v = 0;
    const auto [end, ec] = std::from_chars(number, number + n, v, std::chars_format::scientific);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (power > 0) return false;
        v = 0;
    }
    value = v;
    return true;
}

} // namespace

// <number> in general: read, checked, then converted.
void Engine::ParseLiteral(double& value) {
    const Literal literal =
        ReadLiteral(scan_.ExprText, static_cast<std::size_t>(scan_.NextIndex()));
    scan_.SetNextIndex(static_cast<int>(literal.end));
    if (const LiteralError error = ErrorOf(literal); error.code != 0) {
        if (error.stepBack) scan_.UngetChar();
        ReportError(error.code);
        return;
    }
    if (!ValueOf(literal, value)) RunTimeFault(Fault::Overflow);
}

} // namespace tav
