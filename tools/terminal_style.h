// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt's colours: only on a terminal whose terminfo entry has colours,
// and none when NO_COLOR is set to anything but an empty text
// (no-color.org).
#pragma once

#include "tools/eval_session.h"

namespace tav {

// The style for output to the terminal at fd; plain when it has no colours.
SessionStyle TerminalStyle(int fd);

} // namespace tav
