// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tav {

std::string NumberText(double v) {
    if (v == 0) return " 0"; // also -0
    char digits[40];
    // General form with precision 15 works like printf's %.15g: 0.1 + 0.2 comes out as "0.3", and
    // exponents below -4 or from 15 up switch to the "e" form. The longest result is well under 40
    // characters, so r.ec is not consulted.
    const auto r =
        std::to_chars(digits, digits + sizeof digits, std::fabs(v), std::chars_format::general, 15);
    std::string_view body(digits, static_cast<std::size_t>(r.ptr - digits));
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.remove_prefix(1); // ".25"
    std::string text;
    text.reserve(body.size() + 1);
    text.push_back(v < 0 ? '-' : ' ');
    for (char c : body)
        text.push_back(c == 'e' ? 'E' : c);
    return text;
}

std::string AnswerText(double v) {
    std::string text = NumberText(v);
    if (text.find('.') == std::string::npos) text.push_back('.');
    return text;
}

std::string ErrorText(std::string_view message) {
    std::string text(message);
    text.push_back(' ');
    return text;
}

double NumericPrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // Carries the bounds check for the digit loops below, so k may be text.size().
    auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    bool negative = false;
    // from_chars takes no leading "+", so the sign is consumed here and applied to the result at
    // the end.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t numberStart = i;
    bool anyDigit = false;
    while (digit(i))
        ++i, anyDigit = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit(i))
            ++i, anyDigit = true;
    }
    // Text such as "-", "." or "abc" ends here, so from_chars gets at least one digit.
    if (!anyDigit) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        // The exponent counts only if a digit follows it: "2E+3" gives 2000, while "2E+" leaves i
        // at the "E" and gives 2.
        if (digit(k)) {
            while (digit(k))
                ++k;
            i = k;
        }
    }
    double v = 0;
    const auto [end, ec] =
        std::from_chars(text.data() + numberStart, text.data() + i, v, std::chars_format::general);
    (void)end;
    // from_chars leaves v unchanged when out of range, so the value is chosen here: "1E-400" gives
    // 0, "1E400" infinity.
    if (ec == std::errc::result_out_of_range) {
        // Tell an overflow from an underflow by the exponent's sign.
        const std::string_view number = text.substr(numberStart, i - numberStart);
        const std::size_t e = number.find_first_of("Ee");
        const bool tiny =
            e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        v = tiny ? 0 : std::numeric_limits<double>::infinity();
    }
    // Negating last also covers the special values: "-1E400" gives minus infinity and "-0" gives
    // -0, which NumberText shows as " 0".
    return negative ? -v : v;
}

} // namespace tav
