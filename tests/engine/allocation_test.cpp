// A short text evaluates without touching the heap once the engine is warm.
#include "engine.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the match;
// GCC cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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
    const long before = allocations.load();
    for (int round = 0; round < 100; ++round)
        for (const char* t : texts) {
            engine.XValue = round;
            engine.Evaluate(t);
        }
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
} // namespace tav
