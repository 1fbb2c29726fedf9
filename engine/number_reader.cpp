// ParseNumber: the numeric literal at the cursor.
//
//   <number> = { digit } [ "." { digit } ] [ "E" [ "+" | "-" ] { digit } ]
//
// Only 15 characters of the mantissa count (the point included); integer digits
// beyond the 15th keep the magnitude as zeros. The cursor ends after the last
// character that belongs to the literal, exactly where reading it character by
// character with one step of push-back would leave it.
#include "engine.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace tav {
namespace {

constexpr std::size_t kMantissaChars = 15;
constexpr std::size_t kMaxIntegerDigits = 45;
constexpr int kMaxExponent = 300;

// The exponent digits read as a number, saturated well above the limit.
int ExponentValue(std::string_view digits) {
    int v = 0;
    for (char d : digits) {
        v = v * 10 + (d - '0');
        if (v > 10 * kMaxExponent) return 10 * kMaxExponent;
    }
    return v;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

void Engine::ParseNumber(double& value) {
    const char* const text = scan_.ExprText.data();
    const std::size_t length = scan_.ExprText.size();
    std::size_t p = static_cast<std::size_t>(scan_.NextIndex());
    auto digitAt = [&](std::size_t k) { return k < length && Scanner::IsDigit(text[k]); };

    // Most literals are short whole numbers: up to 15 digits without a leading
    // zero, and neither a point nor an exponent after them. They read the same
    // as by the steps below, without the bookkeeping.
    if (p < length && text[p] >= '1' && text[p] <= '9') {
        std::size_t q = p;
        std::uint64_t whole = 0;
        while (q < length && Scanner::IsDigit(text[q]) && q - p < kMantissaChars)
            whole = whole * 10 + static_cast<unsigned>(text[q++] - '0');
        if (q >= length || (!Scanner::IsDigit(text[q]) && text[q] != '.' && text[q] != 'E')) {
            scan_.SetNextIndex(static_cast<int>(q));
            value = static_cast<double>(whole);
            return;
        }
    }

    // The mantissa is gathered while the digits are read: its first 15
    // characters (after the leading zeros of the integer part, the point
    // counting as one) as a whole number, and the power of ten it stands for.
    std::uint64_t digits = 0;
    int scale = 0;        // the value is digits * 10^scale, before the exponent
    std::size_t used = 0; // mantissa characters taken

    // integer digits; leading zeros do not count
    const std::size_t intStart = p;
    while (p < length && text[p] == '0')
        ++p;
    const std::size_t significantStart = p;
    while (digitAt(p)) {
        if (used < kMantissaChars)
            digits = digits * 10 + static_cast<unsigned>(text[p] - '0'), ++used;
        else
            ++scale; // beyond the 15th, zeros keep the magnitude
        ++p;
    }
    const std::size_t intDigitsRead = p - intStart;
    const std::size_t intDigits = p - significantStart;

    // fraction, beginning with its point
    bool lonePoint = false;
    if (p < length && text[p] == '.') {
        ++p;
        lonePoint = intDigitsRead == 0 && !digitAt(p);
        if (used < kMantissaChars) ++used;
        while (digitAt(p)) {
            if (used < kMantissaChars) {
                digits = digits * 10 + static_cast<unsigned>(text[p] - '0');
                --scale;
                ++used;
            }
            ++p;
        }
    }

    // exponent marker, sign and digits
    bool hasExponent = false;
    bool negativeExponent = false;
    std::string_view expDigits;
    if (p < length && text[p] == 'E') {
        hasExponent = true;
        ++p;
        if (p < length && (text[p] == '+' || text[p] == '-')) negativeExponent = text[p++] == '-';
        const std::size_t start = p;
        while (digitAt(p))
            ++p;
        expDigits = std::string_view(text + start, p - start);
    }
    scan_.SetNextIndex(static_cast<int>(p));

    // a point without any digit
    if (lonePoint) {
        ReportError(kSyntaxError);
        return;
    }
    // more than 45 integer digits
    if (intDigits > kMaxIntegerDigits) {
        scan_.UngetChar();
        ReportError(kLargeNumber);
        return;
    }
    // the exponent
    int exponent = 0;
    if (hasExponent) {
        if (expDigits.empty()) {
            ReportError(kNoExponent);
            return;
        }
        exponent = ExponentValue(expDigits);
        if (exponent > kMaxExponent) {
            scan_.UngetChar();
            ReportError(kLargeExponent);
            return;
        }
        if (negativeExponent) exponent = -exponent;
    }

    // The value. Up to 15 digits and a power of ten within 22 are
    // both exact, so one multiplication or division rounds correctly; anything
    // else goes through the general conversion of the number text.
    if (digits == 0) {
        value = 0;
        return;
    }
    const int power = scale + exponent;
    if (power >= -22 && power <= 22) {
        const double d = static_cast<double>(digits);
        value = power >= 0 ? d * kExactPowers[power] : d / kExactPowers[-power];
        return;
    }
    char number[48];
    const int n = std::snprintf(number, sizeof number, "%lluE%d",
                                static_cast<unsigned long long>(digits), power);
    double v = 0;
    const auto [end, ec] = std::from_chars(number, number + n, v, std::chars_format::scientific);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the double range. A number too small for a double is no
        // fault: it becomes 0, like the result of any other underflow.
        if (power > 0) {
            RunTimeFault(Fault::Overflow);
            return;
        }
        v = 0;
    }
    value = v;
}

} // namespace tav
