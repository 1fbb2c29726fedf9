// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/terminal_style.h"

#include <cstdlib>
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace tav {
namespace {

// A capability's string, or empty when the terminal lacks it.
std::string Capability(const char* name) {
    char* value = ::tigetstr(name);
    // terminfo marks a missing capability with 0 and one that is no string with -1.
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
    return value;
}

} // namespace

SessionStyle TerminalStyle(int fd) {
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor != nullptr && noColor[0] != '\0') return {};
    if (::isatty(fd) == 0) return {};
    int status = 0;
    if (::setupterm(nullptr, fd, &status) != OK) return {};
    SessionStyle style;
    const std::string foreground = Capability("setaf");
    const std::string reset = Capability("sgr0");
    const std::string bold = Capability("bold");
    if (::tigetnum("colors") >= 8 && !foreground.empty() && !reset.empty()) {
        style.error = ::tiparm(foreground.c_str(), COLOR_RED);
        style.error = bold + style.error;
        style.answer = bold;
        style.reset = reset;
    }
    ::del_curterm(cur_term);
    return style;
}

} // namespace tav
