// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseNumber and its common case, a short whole number, in a header so that
// the parser reads such a number in place; number_reader.cpp reads every
// other literal.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <string_view>

namespace tav {

// Only the first 15 characters of a mantissa count, the point included.
inline constexpr std::size_t kMantissaChars = 15;

// Most literals are short whole numbers: 1 to 15 digits without a leading zero,
// and neither a digit, a point nor an exponent marker after them. They read
// the same as by the general steps, without the bookkeeping.
inline void Engine::ParseNumber(double& value) {
    const std::string_view text = scan_.ExprText;
    const std::size_t start = static_cast<std::size_t>(scan_.NextIndex());
    if (start < text.size() && text[start] >= '1' && text[start] <= '9') {
        std::size_t p = start;
        std::uint64_t whole = 0;
        for (; p < text.size() && Scanner::IsDigit(text[p]) && p - start < kMantissaChars; ++p)
            whole = whole * 10 + static_cast<unsigned>(text[p] - '0');
        if (p >= text.size() || (!Scanner::IsDigit(text[p]) && text[p] != '.' && text[p] != 'E')) {
            scan_.SetNextIndex(static_cast<int>(p));
            value = static_cast<double>(whole);
            return;
        }
    }
    ParseLiteral(value);
}

} // namespace tav
