// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/eval_cli.h"
#include "tools/terminal_face.h"

#include <iostream>

// Passes the standard streams, the terminal check's result and RunTerminalFace to RunEvalCli,
// whose result becomes the exit status.
int main(int argc, char** argv) {
    // Has to come before the first input or output on the standard streams.
    std::ios::sync_with_stdio(false);
    const tav::InteractiveFace prompt{tav::InputAndOutputAreATerminal(), tav::RunTerminalFace};
    return tav::RunEvalCli(argc, argv, std::cin, std::cout, std::cerr, prompt);
}
