// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The stop that follows when the list file cannot be read: a beep, one
// message, and the program ends at once with every window closed and nothing
// written.
//
// Ending the program is a seam. The program's own end hides every window and
// leaves the process with std::_Exit(kDamagedCopyExitStatus): no event loop
// runs again, so no code after the failed read can write a file, and nothing
// is flushed or destroyed on the way out (the scheme's files are never held
// open between actions, so nothing is lost). A test puts its own end in with
// ScopedProgramEnd; that one returns, so every caller of StopDamagedCopy
// returns at once as well.
#pragma once

#include "ui/scoped_value.h"

#include <functional>

class QWidget;

namespace tav::scheme {

// The exit status of a program stopped because its copy is damaged.
inline constexpr int kDamagedCopyExitStatus = 1;

inline constexpr const char* kDamagedCopyText =
    "It was Detected That This Copy of the Program was DAMAGED! or it's incomplete!  Please, "
    "Try to Get A Correct Copy.  Thank You.";
inline constexpr const char* kDamagedCopyCaption = "Tav Calculator";

// Beeps, shows the message above `parent` and ends the program. Returns only
// while a test's end is in force.
void StopDamagedCopy(QWidget* parent);

// Hides every top-level window; a modal window's loop ends with it.
void CloseEveryWindow();

using ProgramEnd = std::function<void(int status)>;

// The program's own end: CloseEveryWindow, then std::_Exit(status).
[[noreturn]] void EndTheProcess(int status);

class ScopedProgramEnd {
public:
    explicit ScopedProgramEnd(ProgramEnd end);

private:
    ui::ScopedValue<ProgramEnd> end_;
};

} // namespace tav::scheme
