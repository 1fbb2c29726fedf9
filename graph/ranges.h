// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The ranges of the graph window as plain code: the four range texts are the
// source of truth, read with the numeric-prefix conversion on every use and
// written back in the default number-to-text form. The window runs these on
// its boxes; nothing here knows about widgets.
#pragma once

#include <optional>
#include <string>

namespace tav {

// The texts of xRange_from, xRange_to, yRange_from and yRange_to.
struct RangeTexts {
    std::string xFrom, xTo, yFrom, yTo;
    bool operator==(const RangeTexts&) const = default;
};

// What a fresh window and "&Default" show.
RangeTexts DefaultRanges();

enum class RangeEnd { XFrom, XTo, YFrom, YTo };

// Every end, in the order of the enumeration: a RangeEnd converted to size_t
// indexes arrays of this size.
inline constexpr RangeEnd kRangeEnds[] = {RangeEnd::XFrom, RangeEnd::XTo, RangeEnd::YFrom,
                                          RangeEnd::YTo};

// The text of one end, to read or to change.
const std::string& TextOf(const RangeTexts& ranges, RangeEnd end);
std::string& TextOf(RangeTexts& ranges, RangeEnd end);

// A spin button's arrow: up adds 1 to the end, down takes 1 from it. Returns
// true when the value changed (and was written back); a failed check changes
// nothing.
bool Spin(RangeTexts& ranges, RangeEnd end, bool up);

// The check that applying or leaving a box runs: it repairs the order of the
// ends by moving the box's own end. Returns true when it wrote a new value.
bool CheckRangeBox(RangeTexts& ranges, RangeEnd end);

// The coordinate system of the drawing area, single precision: left edge L,
// top edge T, width W (positive) and height H (negative, y grows upwards).
struct PlotScale {
    float L, T, W, H;
};

// The scale the texts describe, or nothing when it is unusable: a zero
// width or height, a value beyond single precision, or ends that single
// precision puts in the wrong order.
std::optional<PlotScale> ScaleOf(const RangeTexts& ranges);

} // namespace tav
