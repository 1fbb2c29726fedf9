// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed fixture files (written by fixtures/make_fixtures.py).
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tav {

inline std::string FixtureBytes(const std::string& name) {
    std::ifstream in(std::string(TAVCALC_DIST_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tav
