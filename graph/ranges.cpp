// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph/ranges.h"

#include "engine/number_text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tav {
namespace {

double ValueOf(const std::string& text) {
    return NumericPrefix(text);
}

void Write(std::string& text, double value) {
    text = NumberText(value);
}

// The ends of the axis that `end` belongs to.
struct Axis {
    std::string& low;
    std::string& high;
};

Axis AxisOf(RangeTexts& r, RangeEnd end) {
    if (end == RangeEnd::XFrom || end == RangeEnd::XTo) return {r.xFrom, r.xTo};
    return {r.yFrom, r.yTo};
}

bool IsLow(RangeEnd end) {
    return end == RangeEnd::XFrom || end == RangeEnd::YFrom;
}

// A double that single precision holds without overflowing, stored as single.
std::optional<float> Single(double v) {
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return {};
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) return {}; // rounds up past the largest single
    return f;
}

} // namespace

RangeTexts DefaultRanges() {
    return {"-15", "+15", "-10", "+10"};
}

const std::string& TextOf(const RangeTexts& r, RangeEnd end) {
    switch (end) {
    case RangeEnd::XFrom: return r.xFrom;
    case RangeEnd::XTo: return r.xTo;
    case RangeEnd::YFrom: return r.yFrom;
    case RangeEnd::YTo: return r.yTo;
    }
    return r.xFrom;
}

std::string& TextOf(RangeTexts& r, RangeEnd end) {
    return const_cast<std::string&>(TextOf(std::as_const(r), end));
}

// Moving an end away from the other end needs no check; moving it towards
// the other end (the low end up, the high end down) is allowed while the ends
// stay at least 1 apart.
bool Spin(RangeTexts& r, RangeEnd end, bool up) {
    const Axis axis = AxisOf(r, end);
    const double low = ValueOf(axis.low), high = ValueOf(axis.high);
    const bool towards = IsLow(end) == up;
    if (towards && !(low <= high - 2)) return false;
    const double value = IsLow(end) ? low : high;
    Write(TextOf(r, end), up ? value + 1 : value - 1);
    return true;
}

bool CheckRangeBox(RangeTexts& r, RangeEnd end) {
    Axis axis = AxisOf(r, end);
    const double low = ValueOf(axis.low), high = ValueOf(axis.high);
    if (!(high <= low)) return false;
    if (IsLow(end))
        Write(axis.low, high - 1);
    else
        Write(axis.high, low + 1);
    return true;
}

std::optional<PlotScale> ScaleOf(const RangeTexts& r) {
    const auto L = Single(ValueOf(r.xFrom));
    const auto T = Single(ValueOf(r.yTo));
    if (!L || !T) return {};
    const auto W = Single(ValueOf(r.xTo) - *L);
    const auto H = Single(-(ValueOf(r.yTo) - ValueOf(r.yFrom)));
    if (!W || !H) return {};
    // Zero is unusable; so is a sign that single precision turned round (the
    // picture would come out mirrored against the boxes).
    if (!(*W > 0) || !(*H < 0)) return {};
    return PlotScale{*L, *T, *W, *H};
}

} // namespace tav
