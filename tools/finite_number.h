// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The value that x is given on the command line and at the prompt.
#pragma once

#include <string_view>

namespace tav {

// Reads the whole text as a finite number ("1.5", "-2e-3", "+4"); "nan",
// "inf" and values beyond the range of a double are refused.
bool ParseFinite(std::string_view text, double& value);

} // namespace tav
