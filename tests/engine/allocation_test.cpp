// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A short text evaluates without touching the heap once the engine is warm.
#include "bench/alloc_counter.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(Allocation, NonePerEvaluationOfAShortText) {
    const char* texts[] = {"2+3*4",
                           "(1 + 2) * (3 + 4) / 5",
                           "sin (x) ^ 2 + cos (x) * 3",
                           "\xFB(abs (x)) * log (x * x + 1)",
                           "2 + )",
                           "5/0",
                           "1E300*1E300"};
    Engine engine;
    for (const char* t : texts)
        engine.Evaluate(t); // warm the buffers
    const std::size_t before = bench::AllocationCount();
    for (int round = 0; round < 100; ++round)
        for (const char* t : texts) {
            engine.XValue = round;
            engine.Evaluate(t);
        }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
}

} // namespace
} // namespace tav
