// Counts heap allocations made through operator new in this binary.
#pragma once

#include <cstddef>

namespace tav::bench {
std::size_t AllocationCount();
} // namespace tav::bench
