// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's life: refuse a second instance, show the about window, create
// the calculator window hidden and save the design geometry of expr, set
// degrees and calculation mode, then show the calculator window until it is
// closed. Closing it, or File > Exit, ends the program.
#pragma once

namespace tav::ui {
class SingleInstanceGuard;
}

namespace tav {

class CalculatorWindow;

inline constexpr const char* kAlreadyRunningText = " The Tav Calculator is already turned ON ! ";

// The whole life of the program; `guard` answers whether another instance
// runs (it must live as long as the program). Returns the exit status, 0.
int StartUp(ui::SingleInstanceGuard& guard);

// The calculator window, created hidden with its design layout on first use.
CalculatorWindow& Calculator();
// The calculator window if it exists (it is destroyed when it is closed).
CalculatorWindow* ExistingCalculator();

// SavedEntryWidth and SavedEntryLeft from expr as laid out (creates the
// calculator window when it does not exist yet).
void SaveEntryGeometry();

// Degrees, then calculation mode.
void InitCalculator();

} // namespace tav
