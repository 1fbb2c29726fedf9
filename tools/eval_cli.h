// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line evaluator: each argument, or each line of the input when
// there are none, evaluated and printed as one tab-separated line; or, for a
// person at a terminal, a prompt (tools/terminal_face.h).
#pragma once

#include <functional>
#include <iosfwd>

namespace tav {

class Engine;

// The prompt, for RunEvalCli to choose: it is used when the command line
// holds no expression and the input and output are a terminal, or when
// --interactive asks for it. run gets the engine set up by the options and
// returns the exit status.
struct InteractiveFace {
    bool atTerminal = false;
    std::function<int(Engine& engine)> run;
};

// Returns the exit status: 0 when every input was read and every result
// written (an expression's error is a result), 1 when the input could not be
// read or the output not written (with a message on err, except for a reader
// that went away), 2 for a bad command line.
int RunEvalCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, const InteractiveFace& interactive = {});

} // namespace tav
