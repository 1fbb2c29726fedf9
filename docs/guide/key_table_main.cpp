// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the calculator's keyboard map as the tables of the user's guide.
//
//   tavcalc-key-table --markdown    # for docs/guide.md
//   tavcalc-key-table --man         # tbl(1) input for packaging/tavcalc.1
#include "docs/guide/key_guide.h"

#include <cstdio>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view format = argc == 2 ? argv[1] : "";
    if (format != "--markdown" && format != "--man") {
        std::cerr << "usage: tavcalc-key-table --markdown | --man\n";
        return 2;
    }
    try {
        const auto tables = tav::KeyGuide();
        std::cout << (format == "--markdown" ? tav::KeyGuideMarkdown(tables)
                                             : tav::KeyGuideRoff(tables));
    } catch (const tav::KeyGuideError& error) {
        std::cerr << "tavcalc-key-table: " << error.what() << "\n";
        return 1;
    }
    return std::cout.flush() ? 0 : 1;
}
