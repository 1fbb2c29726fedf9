// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the list file that a new copy ships with: ten placeholder positions.
// Used by the build; takes the folder to write TAVCALC.DDF into.
#include "distributors/list_file.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tavcalc-make-list FOLDER\n";
        return 2;
    }
    const tav::Outcome done = tav::ResetList(tav::DistFolder{&tav::RealFileSystem(), argv[1]});
    if (!done) {
        std::cerr << "tavcalc-make-list: cannot write " << argv[1] << "/" << tav::ListFileName
                  << ": " << done.reason << '\n';
        return 1;
    }
    return 0;
}
