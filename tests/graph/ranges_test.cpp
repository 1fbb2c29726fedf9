// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The range boxes as plain texts: spin buttons, the checks of a box, and the
// coordinate system they give.
#include "graph/plotting.h"
#include "graph/ranges.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Feeds range texts to Spin, CheckRangeBox and ScaleOf, and pixel widths to StepCountFor, and
// compares the results with tables of cases. X and Y replace one axis of DefaultRanges, so the
// other axis stays in order and cannot decide a case. Spin and CheckRangeBox change the texts in
// place and report whether they did, while ScaleOf turns texts into a coordinate system or gives
// none. Expected texts are exact, including the leading space of a rewritten number that is not
// negative.
RangeTexts X(const char* from, const char* to) {
    RangeTexts r = DefaultRanges();
    r.xFrom = from;
    r.xTo = to;
    return r;
}

RangeTexts Y(const char* from, const char* to) {
    RangeTexts r = DefaultRanges();
    r.yFrom = from;
    r.yTo = to;
    return r;
}

struct SpinCase {
    const char* name;
    RangeEnd end;
    bool up;
    RangeTexts before;
    RangeTexts after; // equal to before when the check refuses
};

class SpinTest : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinTest, MovesTheEndOrRefuses) {
    const SpinCase& c = GetParam();
    RangeTexts ranges = c.before;
    const bool changed = Spin(ranges, c.end, c.up);
    EXPECT_EQ(ranges, c.after);
    // The result must be true exactly when a text changed, so it is derived from the two columns
    // instead of being listed.
    EXPECT_EQ(changed, !(c.before == c.after));
}

// An end moves by 1, and only a move towards the other end is checked: 13 to 14 stays below 15,
// but 14 to 15 would meet it and is refused. A move outwards is kept even if the ends stay
// reversed, as 20 to 19 against 15 shows. The other end keeps its text, plus sign included.
const SpinCase kSpinCases[] = {
    {"XFromUpWithEnds13And15", RangeEnd::XFrom, true, X("13", "15"), X(" 14", "15")},
    {"XFromUpWithEnds14And15Refused", RangeEnd::XFrom, true, X(" 14", "15"), X(" 14", "15")},
    {"XFromDownFromInitial", RangeEnd::XFrom, false, X("-15", "+15"), X("-16", "+15")},
    {"XFromDownNeverChecked", RangeEnd::XFrom, false, X("20", "15"), X(" 19", "15")},
    {"XToUpNeverChecked", RangeEnd::XTo, true, X("-15", "+15"), X("-15", " 16")},
    {"XToDownWithEnds13And15", RangeEnd::XTo, false, X("13", "15"), X("13", " 14")},
    {"XToDownWithEnds14And15Refused", RangeEnd::XTo, false, X("14", "15"), X("14", "15")},
    {"YFromUpFromInitial", RangeEnd::YFrom, true, Y("-10", "+10"), Y("-9", "+10")},
    {"YFromUpWithEnds9And10Refused", RangeEnd::YFrom, true, Y("9", "10"), Y("9", "10")},
    {"YFromDownNeverChecked", RangeEnd::YFrom, false, Y("-10", "+10"), Y("-11", "+10")},
    {"YToUpNeverChecked", RangeEnd::YTo, true, Y("-10", "+10"), Y("-10", " 11")},
    {"YToDownFromInitial", RangeEnd::YTo, false, Y("-10", "+10"), Y("-10", " 9")},
    {"YToDownWithEnds9And10Refused", RangeEnd::YTo, false, Y("9", "10"), Y("9", "10")},
    {"TextWithoutNumberCountsAsZero", RangeEnd::XFrom, true, X("abc", "+15"), X(" 1", "+15")},
    {"PrefixBeforeJunkIsRead", RangeEnd::XTo, true, X("-15", "12.5kg"), X("-15", " 13.5")},
    {"FractionWrittenWithoutLeadingZero", RangeEnd::XFrom, true, X("-.5", "+15"), X(" .5", "+15")},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SpinTest, ::testing::ValuesIn(kSpinCases),
                         [](const auto& row) { return row.param.name; });

struct CheckCase {
    const char* name;
    RangeEnd end;
    RangeTexts before;
    RangeTexts after;
};

class BoxCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BoxCheckTest, RepairsTheOrderWithTheBoxOwnEnd) {
    const CheckCase& c = GetParam();
    RangeTexts ranges = c.before;
    const bool changed = CheckRangeBox(ranges, c.end);
    EXPECT_EQ(ranges, c.after);
    EXPECT_EQ(changed, !(c.before == c.after));
}

// The edited box gives way and lands 1 from the other end: 20 against +15 becomes 14, and -20
// against a left end of -15 becomes -14. Text in order stays as typed, so junk, read as 0, is left
// alone above -10.
const CheckCase kCheckCases[] = {
    {"XFromTypedBeyondRightEnd", RangeEnd::XFrom, X("20", "+15"), X(" 14", "+15")},
    {"XFromEqualToRightEnd", RangeEnd::XFrom, X("15", "+15"), X(" 14", "+15")},
    {"XFromInOrderKeepsItsText", RangeEnd::XFrom, X("14.9", "+15"), X("14.9", "+15")},
    {"XToTypedBelowLeftEnd", RangeEnd::XTo, X("-15", "-20"), X("-15", "-14")},
    {"XToEqualToLeftEnd", RangeEnd::XTo, X("3", "3"), X("3", " 4")},
    {"YFromTypedAboveTop", RangeEnd::YFrom, Y("20", "+10"), Y(" 9", "+10")},
    {"YToTypedBelowBottom", RangeEnd::YTo, Y("-10", "-20"), Y("-10", "-9")},
    {"YToInOrderKeepsItsText", RangeEnd::YTo, Y("-10", "junk"), Y("-10", "junk")},
    {"NoNumberIsZeroAndRepaired", RangeEnd::XFrom, X("abc", "-3"), X("-4", "-3")},
    {"OtherAxisIsNotLookedAt", RangeEnd::XFrom, RangeTexts{"-15", "+15", "9", "1"},
     RangeTexts{"-15", "+15", "9", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Ranges, BoxCheckTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& row) { return row.param.name; });

TEST(ScaleOf, DefaultRangesGiveTheInitialSystem) {
    const auto scale = ScaleOf(DefaultRanges());
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->L, -15.0f);
    EXPECT_EQ(scale->T, 10.0f);
    EXPECT_EQ(scale->W, 30.0f);
    // The height runs down from the top end: -10 - 10 = -20.
    EXPECT_EQ(scale->H, -20.0f);
}

TEST(ScaleOf, FarFromZeroIsStillUsable) {
    const auto scale = ScaleOf(RangeTexts{"1E8", "100000001", "-1", "1"});
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->L, 1E8f);
    // 100000001 would round to 1E8 in single precision and make the width 0, so the ends must be
    // subtracted before they are narrowed.
    EXPECT_EQ(scale->W, 1.0f);
}

struct UnusableCase {
    const char* name;
    RangeTexts ranges;
};

class UnusableScaleTest : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableScaleTest, GivesNoScale) {
    EXPECT_FALSE(ScaleOf(GetParam().ranges));
}

// Single precision ends near 3.4E38, so 1E39 fails by itself and -3E38 to 3E38 fails through its
// width of 6E38. In the last case 16777219 lies midway between two singles and rounds to 16777220,
// past the right end, although the typed ends are in order.
const UnusableCase kUnusable[] = {
    {"EqualXEnds", X("5", "5")},
    {"EqualYEnds", Y("2", "2")},
    {"BothWithoutNumber", X("abc", "def")},
    {"RightEndBeyondSingle", X("-15", "1E39")},
    {"LeftEndBeyondSingle", X("-1E39", "15")},
    {"WidthBeyondSingle", X("-3E38", "3E38")},
    {"HeightBeyondSingle", Y("-3E38", "3E38")},
    {"BeyondDouble", X("-15", "1E400")},
    {"XEndsReversed", X("15", "-15")},
    {"YEndsReversed", Y("10", "-10")},
    {"SingleRoundsLeftEndPastRightEnd", X("16777219", "16777219.5")},
};

INSTANTIATE_TEST_SUITE_P(Ranges, UnusableScaleTest, ::testing::ValuesIn(kUnusable),
                         [](const auto& row) { return row.param.name; });

TEST(ScaleOf, LargestSingleRangeIsUsable) {
    EXPECT_TRUE(ScaleOf(X("-1.5E38", "1.5E38")));
    // Each end fits single precision, but the width of 3.6E38 does not; the 3E38 above does.
    EXPECT_FALSE(ScaleOf(X("-1.8E38", "1.8E38")));
}

struct StepCase {
    const char* name;
    int pixelWidth;
    bool rough;
    int steps;
};

class StepCountTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCountTest, OnePerPixelOrHalfRoundedToEven) {
    const StepCase& c = GetParam();
    EXPECT_EQ(StepCountFor(c.pixelWidth, c.rough), c.steps);
}

const StepCase kSteps[] = {
    {"FineIsThePixelWidth", 499, false, 499},       {"Rough499HalfGoesUpToEven", 499, true, 250},
    {"Rough497HalfGoesDownToEven", 497, true, 248}, {"Rough498IsExact", 498, true, 249},
    {"Rough1HalfGoesDownToZero", 1, true, 0},       {"Rough3HalfGoesUpToTwo", 3, true, 2},
};

INSTANTIATE_TEST_SUITE_P(Plotting, StepCountTest, ::testing::ValuesIn(kSteps),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace tav
