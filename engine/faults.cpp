// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Run-time faults of the floating-point arithmetic, checked where each
// operation happens: an overflow becomes code 15 with the cursor stepped back,
// any other fault code 19 with its description handed to the notifier.
#include "engine/engine.h"

#include <cmath>

namespace tav {
namespace {

std::string_view Describe(bool divisionByZero) {
    return divisionByZero ? "Division by zero" : "Invalid floating-point operation";
}

} // namespace

void Engine::RunTimeFault(Fault fault) {
    if (fault == Fault::Overflow) {
        scan_.UngetChar();
        ReportError(kOverflow);
        return;
    }
    ReportError(kGeneralError);
    if (notifier_) notifier_(Describe(fault == Fault::DivisionByZero));
}

void Engine::TrapFault(double result) {
    RunTimeFault(std::isinf(result) ? Fault::Overflow : Fault::Invalid);
}

bool Engine::TrappedPower(double base, double exponent, double result) {
    if (std::isfinite(result)) return false;
    if (base == 0 && exponent < 0) {
        RunTimeFault(Fault::DivisionByZero); // 0 raised to a negative power
        return true;
    }
    return Trapped(result);
}

} // namespace tav
