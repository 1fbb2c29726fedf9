// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// tavcalc-eval's prompt at a terminal: GNU Readline for line editing, the
// history and completion of names, tools/eval_session.h for what each line
// prints, the history kept in a file (tools/history_file.h), and colours
// where the terminal has them and NO_COLOR does not ask for none.
#pragma once

namespace tav {

class Engine;

// True when standard input and output are both a terminal.
bool InputAndOutputAreATerminal();

// Runs the prompt on standard input and output until Ctrl+D or :quit;
// returns the exit status (0, or 1 when the output could not be written).
int RunTerminalFace(Engine& engine);

} // namespace tav
