// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph/plotting.h"

#include "engine/engine.h"
#include "graph/single_fault_box.h"
#include "ui/drawing_area.h"

#include <cmath>
#include <optional>

namespace tav {
namespace {

struct TickSpan {
    int first, last;
};

// The whole numbers from the integer part of `from` to that of `to`, or
// nothing when either bound does not fit a 16-bit counter.
std::optional<TickSpan> TickSpanOf(float from, float to) {
    const double first = std::floor(static_cast<double>(from));
    const double last = std::floor(static_cast<double>(to));
    const auto fits = [](double v) { return v >= -32768.0 && v <= 32767.0; };
    if (!fits(first) || !fits(last)) return {};
    return TickSpan{static_cast<int>(first), static_cast<int>(last)};
}

} // namespace

bool DrawAxes(ui::DrawingArea& Gr, bool marks) {
    const float L = Gr.ScaleLeft(), T = Gr.ScaleTop();
    const float W = Gr.ScaleWidth(), H = Gr.ScaleHeight();
    const float right = L + W, bottom = T + H;
    Gr.Line(L, 0, right, 0, kAxisColor);
    Gr.Line(0, T, 0, bottom, kAxisColor);
    if (!marks) return true;

    const float tx = W / 175;
    const float ty = H / 100; // negative: x-axis ticks point up
    bool fits = true;
    if (const auto span = TickSpanOf(L, right)) {
        for (int i = span->first; i <= span->last; ++i)
            Gr.Line(static_cast<float>(i), 0, static_cast<float>(i), -ty, kAxisColor);
    } else {
        fits = false;
    }
    if (const auto span = TickSpanOf(bottom, T)) {
        for (int i = span->first; i <= span->last; ++i)
            Gr.Line(0, static_cast<float>(i), tx, static_cast<float>(i), kAxisColor);
    } else {
        fits = false;
    }
    return fits;
}

void PlotFunction(std::string_view expression, ui::DrawingArea& Gr, int StepCount,
                  bool& PlotFailed) {
    PlotFailed = false;
    if (StepCount < 1) return;
    Engine& engine = SharedEngine();
    SingleFaultBox oneBox(engine);

    const float L = Gr.ScaleLeft(), T = Gr.ScaleTop();
    const float W = Gr.ScaleWidth(), H = Gr.ScaleHeight();
    const float bottom = T + H;
    const float h = W / static_cast<float>(StepCount);
    int plotted = 0; // modulo RefreshInterval

    // Counting the samples, instead of adding h to x, ends the loop even where
    // adding h no longer changes a single-precision x.
    for (int k = 0; k <= StepCount; ++k) {
        const float x = L + static_cast<float>(k) * h;
        engine.XValue = x;
        const double y = engine.Evaluate(expression);
        if (!engine.ErrFlag) {
            if (std::fabs(y) <= MaxPlotValue) {
                const float ys = static_cast<float>(y);
                if (bottom < ys && ys < T) {
                    Gr.Point(x, ys, kPointColor);
                    plotted = (plotted + 1) % RefreshInterval;
                    if (plotted == 0) Gr.Refresh();
                }
            }
            PlotFailed = false;
        } else if (IsInputError(engine.ErrCode)) {
            PlotFailed = true;
            Gr.Clear();
            return;
        }
    }
}

int StepCountFor(int pixelWidth, bool rough) {
    if (!rough) return pixelWidth;
    int half = pixelWidth / 2;
    if (pixelWidth % 2 != 0 && half % 2 != 0) ++half; // n + 1/2 goes to the even one
    return half;
}

} // namespace tav
