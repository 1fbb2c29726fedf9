// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The application-wide values that the calculator window, the graph window and
// the engine share. AngleMode and XValue live in the engine (SharedEngine());
// the rest is here. ResetSharedState() puts everything back to the values
// before start-up, so that a test starts fresh.
#pragma once

namespace tav {

struct AppState {
    int Mode = 0;                 // 1 calculation, 2 graph (kCalculationMode, kGraphMode)
    float SavedEntryWidth = 0.0f; // twips: the design width of expr, saved at start-up
    float SavedEntryLeft = 0.0f;  // twips: the design left edge of expr
};

AppState& SharedState();

// Mode and the saved geometry to 0, and the shared engine as it is before
// start-up (ResetSharedEngine).
void ResetSharedState();

} // namespace tav
