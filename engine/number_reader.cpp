// ParseNumber: the numeric literal at the cursor.
//
//   <number> = { digit } [ "." { digit } ] [ "E" [ "+" | "-" ] { digit } ]
//
// Only 15 characters of the mantissa count (the point included); integer digits
// beyond the 15th keep the magnitude as zeros.
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine.h"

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

bool HasDigit(std::string_view s) {
    for (char c : s)
        if (Scanner::IsDigit(c)) return true;
    return false;
}

} // namespace

void Engine::ParseNumber(double& value) {
    const std::string_view text = scan_.ExprText;
    auto here = [&] { return static_cast<std::size_t>(scan_.ScanPos - 1); };
    char c = 0;

    // 1. integer digits
    const std::size_t intStart = here();
    if (!scan_.ScanEnd) {
        for (;;) {
            scan_.GetChar(c);
            if (!Scanner::IsDigit(c)) {
                scan_.UngetChar();
                break;
            }
            if (scan_.ScanEnd) break;
        }
    }
    std::string_view intDigits = text.substr(intStart, here() - intStart);

    // 2. fraction, beginning with its point
    std::string_view fraction;
    if (!scan_.ScanEnd) {
        const std::size_t start = here();
        scan_.GetChar(c);
        if (c == '.') {
            for (;;) {
                if (scan_.ScanEnd) break;
                scan_.GetChar(c);
                if (!Scanner::IsDigit(c)) {
                    scan_.UngetChar();
                    break;
                }
            }
            fraction = text.substr(start, here() - start);
        } else {
            scan_.UngetChar();
        }
    }

    // 3. exponent marker, sign and digits
    bool hasExponent = false;
    char expSign = '+';
    std::string_view expDigits;
    if (!scan_.ScanEnd) {
        scan_.GetChar(c);
        if (c == 'E') {
            hasExponent = true;
            if (!scan_.ScanEnd) {
                scan_.GetChar(c);
                if (c == '+' || c == '-') expSign = c;
                else scan_.UngetChar();
            }
            const std::size_t start = here();
            for (;;) {
                if (scan_.ScanEnd) break;
                scan_.GetChar(c);
                if (!Scanner::IsDigit(c)) {
                    scan_.UngetChar();
                    break;
                }
            }
            expDigits = text.substr(start, here() - start);
        } else {
            scan_.UngetChar();
        }
    }

    // 4. a point without any digit
    if (intDigits.empty() && fraction == ".") {
        ReportError(kSyntaxError);
        return;
    }

    // 5. leading zeros do not count
    while (!intDigits.empty() && intDigits.front() == '0') intDigits.remove_prefix(1);

    // 8. (checked before building, it only needs the count)
    if (intDigits.size() > kMaxIntegerDigits) {
        scan_.UngetChar();
        ReportError(kLargeNumber);
        return;
    }

    // 6. and 7. the mantissa: 15 characters, then zeros for the magnitude
    char number[kMaxIntegerDigits + 16];
    std::size_t n = 0;
    for (char d : intDigits) {
        number[n] = (n < kMantissaChars) ? d : '0';
        ++n;
    }
    for (std::size_t i = 0; i < fraction.size() && n < kMantissaChars; ++i) number[n++] = fraction[i];
    const bool mantissaHasDigit = HasDigit(std::string_view(number, n));

    // 9. the exponent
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
    }

    // 10. and 11. the number text read as a double; no digit at all reads as 0
    if (!mantissaHasDigit) {
        value = 0;
        return;
    }
    if (hasExponent) {
        number[n++] = 'E';
        number[n++] = expSign;
        const auto r = std::to_chars(number + n, number + sizeof number, exponent);
        n = static_cast<std::size_t>(r.ptr - number);
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(number, number + n, v, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the double range. A number too small for a double is no fault:
        // it is 0, like the result of any other underflow.
        const bool tiny = intDigits.empty() || (hasExponent && expSign == '-' &&
                                                exponent > static_cast<int>(intDigits.size()));
        if (!tiny) {
            RunTimeFault(Fault::Overflow);
            return;
        }
        v = 0;
    }
    value = v;
}

} // namespace tav
