// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Number literals against their number text: the mantissa's first 15
// characters, zeros for the integer digits beyond them, and the exponent,
// read by the standard library's correctly rounded conversion.
#include "engine/engine.h"

#include <charconv>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace tav {
namespace {

// The number text ParseNumber is to read the literal as, built here without
// it: leading zeros dropped, the first 15 mantissa characters (the point
// counting as one), zeros for integer digits beyond the 15th, the exponent.
std::string NumberTextOf(const std::string& intPart, const std::string& fraction,
                         const std::string& exponent) {
    std::string digits = intPart;
    while (!digits.empty() && digits.front() == '0')
        digits.erase(0, 1);
    std::string mantissa = (digits + fraction).substr(0, 15);
    if (digits.size() > 15) mantissa += std::string(digits.size() - 15, '0');
    if (mantissa.find_first_of("123456789") == std::string::npos) return "0";
    return mantissa + exponent;
}

TEST(Literals, ReadAsTheirNumberText) {
    std::mt19937 random(20261220);
    auto digits = [&](int most) {
        std::string s;
        const int n = std::uniform_int_distribution<int>(0, most)(random);
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + random() % 10);
        return s;
    };
    Engine engine;
    int read = 0, overflows = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string intPart =
            (random() % 4 == 0 ? std::string(random() % 4, '0') : "") + digits(30);
        const std::string fraction = random() % 2 ? "." + digits(25) : "";
        std::string exponent;
        if (random() % 2) {
            const int e = std::uniform_int_distribution<int>(-300, 300)(random);
            exponent = "E" + std::string(e < 0 ? "-" : (random() % 2 ? "+" : "")) +
                       std::to_string(std::abs(e));
        }
        const std::string literal = intPart + fraction + exponent;
        if (intPart.empty() && (fraction.empty() || fraction == ".")) continue; // not a number
        const double v = engine.Evaluate(literal);
        const std::string text = NumberTextOf(intPart, fraction, exponent);
        double expected = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (r.ec == std::errc::result_out_of_range) { // beyond the double range
            ASSERT_EQ(engine.ErrCode, kOverflow) << literal;
            ASSERT_EQ(engine.ErrPos, static_cast<int>(literal.size())) << literal;
            ++overflows;
            continue;
        }
        ASSERT_FALSE(engine.ErrFlag) << literal << ": " << engine.ErrMsg;
        ASSERT_EQ(v, expected) << literal << " read as " << text;
        ++read;
    }
    EXPECT_GT(read, 10000);
    EXPECT_GT(overflows, 0);
}

} // namespace
} // namespace tav
