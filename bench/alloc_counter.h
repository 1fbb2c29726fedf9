// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts heap allocations made through operator new in this binary.
#pragma once

#include <cstddef>

namespace tav::bench {
std::size_t AllocationCount();
} // namespace tav::bench
