// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string is an expression text. Besides the
// sanitizers' checks, the outcome must be well formed.
#include "engine/engine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static tav::Engine engine;
    for (int mode : {tav::kDegrees, tav::kRadians}) {
        engine.AngleMode = mode;
        engine.XValue = size % 7 - 3.5;
        const double v = engine.Evaluate(text);
        if (engine.ErrFlag) {
            if (v != 0 || engine.ErrCode < tav::kFirstErrorCode ||
                engine.ErrCode > tav::kLastErrorCode)
                std::abort();
            if (engine.ErrPos < 0 || static_cast<std::size_t>(engine.ErrPos) > size + 1)
                std::abort();
            if (engine.ErrMsg != tav::ErrorMessage(engine.ErrCode)) std::abort();
        } else if (!std::isfinite(v)) {
            std::abort(); // every fault must have become an error
        }
        // The same text gives the same outcome again.
        const int code = engine.ErrFlag ? engine.ErrCode : 0;
        const double again = engine.Evaluate(text);
        if ((engine.ErrFlag ? engine.ErrCode : 0) != code) std::abort();
        if (!engine.ErrFlag && std::memcmp(&again, &v, sizeof v) != 0) std::abort();
    }
    return 0;
}
