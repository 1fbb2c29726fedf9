// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on the graph window's drawing area: the axes with their tick marks,
// and the sampled function. Both work in the area's user coordinates (left L,
// top T, width W, height H with H negative), which the window sets from its
// range boxes.
#pragma once

#include <QColor>

#include <string_view>

namespace tav::ui {
class DrawingArea;
}

namespace tav {

// A result whose magnitude exceeds this is not plotted.
inline constexpr double MaxPlotValue = 3E+38;
// The area is refreshed after every RefreshInterval-th plotted point.
inline constexpr int RefreshInterval = 10;

// Axes and ticks in colour 0; plotted points in colour 1 (which looks black).
inline constexpr QColor kAxisColor = QColor(0, 0, 0);
inline constexpr QColor kPointColor = QColor(1, 0, 0);

// The axes through 0, drawn even when they fall outside, and with `marks` a
// tick at every whole unit of each range. The tick counters are 16-bit: a
// range whose whole units leave -32768..32767 gets no ticks, and the result
// is false (the window treats that as an unusable range).
bool DrawAxes(ui::DrawingArea& Gr, bool marks);

// Samples y = f(x) at x = L + k*h, k = 0..StepCount, h = W / StepCount, with
// the shared engine's XValue, and sets a point wherever the value lies
// strictly inside the y range. An input error of the expression clears the
// area and sets PlotFailed; value errors only drop their sample. A run-time
// fault's box (code 19) is shown for the first faulty sample only.
void PlotFunction(std::string_view expression, ui::DrawingArea& Gr, int StepCount,
                  bool& PlotFailed);

// The number of sampling intervals for a drawing area `pixelWidth` wide: one
// per pixel, or for a rough draft half as many (an exact half goes to the
// even neighbour: 499 gives 250).
int StepCountFor(int pixelWidth, bool rough);

} // namespace tav
