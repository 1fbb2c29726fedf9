// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// DrawAxes and PlotFunction on a drawing area of the graph window's size,
// read back through the recorder and the backing image's pixels.
#include "engine/engine.h"
#include "graph/plotting.h"
#include "tests/graph/graph_test_support.h"
#include "tests/ui/support/drawing_probe.h"
#include "ui/drawing_area.h"
#include "ui/twips.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tav {
namespace {

using testing::kAxisRgb;
using testing::kPointRgb;
using testing::kWhiteRgb;
using ui::DrawingArea;
using Op = DrawingArea::DrawOp;

// Draws axes and function plots into a fresh drawing area, then checks the recorded draw
// operations and the resulting pixels. SetUp fixes x from -15 to 15 and y from 10 down to -10,
// then installs a recorder that appends to ops. Tests call Plot or DrawAxes, filter ops through Of
// or Points, and look up colours through PixelOf and Rgb. ops keeps growing within one test, so a
// test interested only in later operations clears it in between.
class PlottingTest : public testing::GraphTest {
protected:
    void SetUp() override {
        testing::GraphTest::SetUp();
        area = std::make_unique<DrawingArea>();
        area->setGeometry(ui::TwipsRect(0, 0, 7515, 4635)); // Gr's size
        // The arguments are left, top, width and height. The height is negative because y falls
        // from top to bottom: 10 + -20 gives the bottom edge -10.
        area->SetScale(-15, 10, 30, -20);
        area->SetRecorder([this](const Op& op) { ops.push_back(op); });
    }

    // Keeps the order of drawing, which the axes test relies on when it picks lines by index.
    std::vector<Op> Of(Op::Kind kind) const {
        std::vector<Op> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                     [kind](const Op& op) { return op.kind == kind; });
        return out;
    }
    std::vector<Op> Points() const { return Of(Op::Kind::Point); }

    // Returns the failure flag that PlotFunction sets. steps counts intervals, not samples, so the
    // default 499 gives up to 500 points.
    bool Plot(const std::string& expression, int steps = 499) {
        bool failed = false;
        PlotFunction(expression, *area, steps, failed);
        return failed;
    }

    // Pixel (column, row) of user point (x, y), and the colour of a pixel.
    QPoint PixelOf(double x, double y) const { return ui::testing::PixelOf(*area, x, y); }
    QRgb Rgb(QPoint p) const { return area->PixelColor(p.x(), p.y()).rgb(); }
    int CountPixels(QRgb rgb) const { return ui::testing::CountPixels(*area, rgb); }

    std::unique_ptr<DrawingArea> area;
    std::vector<Op> ops;
};

TEST_F(PlottingTest, XDrawsTheDiagonalOnlyInsideTheYRange) {
    EXPECT_FALSE(Plot("x"));
    const auto points = Points();
    ASSERT_FALSE(points.empty());
    const double h = 30.0 / 499;
    double low = 1e9, high = -1e9;
    for (const Op& p : points) {
        EXPECT_EQ(p.from.y(), p.from.x()) << "off the diagonal at x = " << p.from.x();
        EXPECT_LT(std::fabs(p.from.y()), 10.0);
        EXPECT_EQ(Rgb(PixelOf(p.from.x(), p.from.y())), kPointRgb);
        EXPECT_EQ(p.color.rgb(), kPointRgb);
        low = std::min(low, p.from.x());
        high = std::max(high, p.from.x());
    }
    // From just inside -10 to just inside 10: two thirds of the 500 samples.
    EXPECT_GT(low, -10.0);
    EXPECT_LT(low, -10.0 + h);
    EXPECT_LT(high, 10.0);
    EXPECT_GT(high, 10.0 - h);
    // Sample k lies at -15 + k * h with h about 0.0601, so k = 84 (-9.95) to k = 415 (9.95) are
    // inside: 332 points against the 333.3 computed here.
    EXPECT_NEAR(static_cast<double>(points.size()), 500.0 * 2 / 3, 2.0);
    // Nothing left of -10 or right of 10 in the image.
    const int left = PixelOf(-10, 0).x(), right = PixelOf(10, 0).x();
    // The recorder holds user coordinates, so stray pixels can only be found in the image. The
    // columns of -10 and 10 are allowed, since points just inside may round onto them.
    for (int y = 0; y < area->PixelHeight(); ++y)
        for (int x = 0; x < area->PixelWidth(); ++x)
            if (x < left || x > right) {
                ASSERT_NE(area->PixelColor(x, y).rgb(), kPointRgb);
            }
}

TEST_F(PlottingTest, SamplesLieAtLeftEdgePlusWholeSteps) {
    area->SetScale(-15, 1000, 30, -2000); // every sample inside
    // 30 steps over a width of 30 make the step exactly 1, so positions need no tolerance; both
    // ends count, hence 31 points.
    EXPECT_FALSE(Plot("x", 30));
    const auto points = Points();
    ASSERT_EQ(points.size(), 31u);
    for (int k = 0; k <= 30; ++k)
        EXPECT_EQ(points[static_cast<std::size_t>(k)].from.x(), -15.0 + k) << "sample " << k;
    EXPECT_EQ(SharedEngine().XValue, 15.0); // the last sample position stays
}

struct TickCase {
    const char* name;
    bool marks;
    int xTicks;
    int yTicks;
};

class AxesTest : public PlottingTest, public ::testing::WithParamInterface<TickCase> {};

// The lines come in a fixed order: x axis, y axis, x ticks from left to right, y ticks from the
// bottom up. The index arithmetic below depends on it.
TEST_P(AxesTest, AxesAndOneTickPerWholeUnit) {
    const TickCase& c = GetParam();
    EXPECT_TRUE(DrawAxes(*area, c.marks));
    const auto lines = Of(Op::Kind::Line);
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 + c.xTicks + c.yTicks));
    EXPECT_EQ(lines[0].from, QPointF(-15, 0));
    EXPECT_EQ(lines[0].to, QPointF(15, 0));
    EXPECT_EQ(lines[1].from, QPointF(0, 10));
    EXPECT_EQ(lines[1].to, QPointF(0, -10));
    for (int i = 0; i < c.xTicks; ++i) {
        const Op& tick = lines[static_cast<std::size_t>(2 + i)];
        EXPECT_EQ(tick.from, QPointF(-15 + i, 0));
        EXPECT_FLOAT_EQ(static_cast<float>(tick.to.y()),
                        0.2f); // a hundredth of the y range, upwards
    }
    for (int i = 0; i < c.yTicks; ++i) {
        const Op& tick = lines[static_cast<std::size_t>(2 + c.xTicks + i)];
        EXPECT_EQ(tick.from, QPointF(0, -10 + i));
        EXPECT_FLOAT_EQ(static_cast<float>(tick.to.x()),
                        30.0f / 175); // 1/175 of the x range, to the right
    }
    for (const Op& line : lines)
        EXPECT_EQ(line.color.rgb(), kAxisRgb);

    // In the image: the tick at x = 5 rises above the x axis, the space
    // between two ticks does not; likewise to the right of the y axis.
    const QPoint axisAt5 = PixelOf(5, 0), between = PixelOf(5.5, 0);
    EXPECT_EQ(Rgb(axisAt5), kAxisRgb);
    // Two pixels up is clear of the axis line itself, so the colour there comes from the tick
    // alone.
    EXPECT_EQ(Rgb(axisAt5 - QPoint(0, 2)), c.marks ? kAxisRgb : kWhiteRgb);
    EXPECT_EQ(Rgb(between - QPoint(0, 2)), kWhiteRgb);
    const QPoint yAxisAt5 = PixelOf(0, 5);
    EXPECT_EQ(Rgb(yAxisAt5 + QPoint(1, 0)), c.marks ? kAxisRgb : kWhiteRgb);
    EXPECT_EQ(Rgb(PixelOf(0, 5.5) + QPoint(1, 0)), kWhiteRgb);
}

// Whole numbers from -15 to 15 make 31 x ticks and from -10 to 10 make 21 y ticks. With marks off,
// DrawAxes still reports success.
INSTANTIATE_TEST_SUITE_P(Plotting, AxesTest,
                         ::testing::Values(TickCase{"MarksOn", true, 31, 21},
                                           TickCase{"MarksOff", false, 0, 0}),
                         [](const auto& row) { return row.param.name; });

struct SpanCase {
    const char* name;
    float L, T, W, H;
    bool fits;
    int xTicks, yTicks;
};

class TickSpanTest : public PlottingTest, public ::testing::WithParamInterface<SpanCase> {};

// A span that does not fit costs only its own axis the ticks. The other axis keeps them and both
// axis lines are still drawn, but the result turns false.
TEST_P(TickSpanTest, TicksOnlyWithin16BitBounds) {
    const SpanCase& c = GetParam();
    area->SetScale(c.L, c.T, c.W, c.H);
    EXPECT_EQ(DrawAxes(*area, true), c.fits);
    EXPECT_EQ(Of(Op::Kind::Line).size(), static_cast<size_t>(2 + c.xTicks + c.yTicks));
}

// The limits -32768 and 32767 are inclusive: 32757 + 10 = 32767 passes with 11 ticks, 32758 + 10 =
// 32768 does not. A left end of -32768.5 is floored to -32769 and fails, where truncation towards
// zero would have let it through.
INSTANTIATE_TEST_SUITE_P(
    Plotting, TickSpanTest,
    ::testing::Values(SpanCase{"RightEndAtLimit", 32757, 10, 10, -20, true, 11, 21},
                      SpanCase{"RightEndPastLimit", 32758, 10, 10, -20, false, 0, 21},
                      SpanCase{"LeftEndAtLimit", -32768, 10, 10, -20, true, 11, 21},
                      SpanCase{"LeftEndPastLimit", -32769, 10, 10, -20, false, 0, 21},
                      SpanCase{"FractionalLeftEndFloorsPastLimit", -32768.5f, 10, 10, -20, false, 0,
                               21},
                      SpanCase{"TopPastLimit", -15, 40010, 30, -20, false, 31, 0},
                      SpanCase{"FarAway", 1e30f, 1e30f, 1e25f, -1e25f, false, 0, 0}),
    [](const auto& row) { return row.param.name; });

TEST_F(PlottingTest, ReciprocalSkipsOnlyTheSampleAtZero) {
    // A value error at one sample is skipped without failing the plot, unlike the input errors
    // tested further down.
    EXPECT_FALSE(Plot("1/x", 30)); // h = 1: the samples -15, ..., 0, ..., 15
    const auto points = Points();
    ASSERT_EQ(points.size(), 30u); // all 31 lie inside but the one at 0
    EXPECT_TRUE(
        std::none_of(points.begin(), points.end(), [](const Op& p) { return p.from.x() == 0; }));
    // The expected y is a single-precision quotient, hence 1.0f; the double -1.0 / 15 is a
    // different number.
    EXPECT_EQ(points.front().from, QPointF(-15, -1.0f / 15));
    EXPECT_EQ(points.back().from, QPointF(15, 1.0f / 15));
}

TEST_F(PlottingTest, RootDrawsOnlyTheRightHalf) {
    // "\xFB" "x" would be the single unknown name of root sign and x.
    EXPECT_FALSE(Plot("\xFB"
                      "(x)"));
    const auto points = Points();
    // No sample falls on 0 itself: k = 249 lies at about -0.03 and k = 250 at about 0.03.
    ASSERT_EQ(points.size(), 250u); // the samples k = 250..499 lie right of 0
    for (const Op& p : points) {
        EXPECT_GT(p.from.x(), 0.0);
        EXPECT_FLOAT_EQ(static_cast<float>(p.from.y()), static_cast<float>(std::sqrt(p.from.x())));
    }
    const int middle = PixelOf(0, 0).x();
    for (int y = 0; y < area->PixelHeight(); ++y)
        for (int x = 0; x < middle; ++x)
            ASSERT_NE(area->PixelColor(x, y).rgb(), kPointRgb);
}

TEST_F(PlottingTest, InputErrorBlanksTheAreaAtTheFirstSample) {
    DrawAxes(*area, true);
    // The axes are there to give the plot something to wipe; their operations are dropped so that
    // ops holds the plot's alone.
    ops.clear();
    EXPECT_TRUE(Plot("2x"));
    EXPECT_EQ(SharedEngine().ErrCode, kSyntaxError);
    EXPECT_EQ(SharedEngine().XValue, -15.0); // stopped at the first sample
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Op::Kind::Clear);
    EXPECT_EQ(CountPixels(kWhiteRgb), area->PixelWidth() * area->PixelHeight());
}

TEST_F(PlottingTest, InputErrorAfterGoodSamplesStillAborts) {
    // sin of a huge argument is an input error (code 20), here only right of 1.
    EXPECT_TRUE(Plot("sin(x^30)"));
    // The expression parses, so this error arises while a sample is evaluated. It ends the plot
    // just as a syntax error does.
    EXPECT_EQ(SharedEngine().ErrCode, kLargeTrigArgument);
    EXPECT_EQ(Of(Op::Kind::Clear).size(), 1u);
    EXPECT_EQ(CountPixels(kPointRgb), 0);
}

struct ValueCase {
    const char* name;
    const char* expression;
    float T, H;
    bool drawn;
};

class PlotValueTest : public PlottingTest, public ::testing::WithParamInterface<ValueCase> {};

// Each expression is constant or fails at every x, so all 500 samples share one fate and the count
// is 500 or 0. Plot reports no failure either way.
TEST_P(PlotValueTest, OnlyValuesStrictlyInsideAndNotTooLarge) {
    const ValueCase& c = GetParam();
    area->SetScale(-15, c.T, 30, c.H);
    EXPECT_FALSE(Plot(c.expression));
    EXPECT_EQ(Points().size(), c.drawn ? 500u : 0u);
}

// The two large cases have a y range from 3.3e38 down to 0, which holds both values, so 3.1E38 can
// only be dropped by the separate size limit. The argument of ln(-1-x*x) is at most -1.
INSTANTIATE_TEST_SUITE_P(
    Plotting, PlotValueTest,
    ::testing::Values(ValueCase{"EqualToTopNotDrawn", "10", 10, -20, false},
                      ValueCase{"JustBelowTopDrawn", "9.999", 10, -20, true},
                      ValueCase{"EqualToBottomNotDrawn", "-10", 10, -20, false},
                      ValueCase{"JustAboveBottomDrawn", "-9.999", 10, -20, true},
                      ValueCase{"AtMaxPlotValueDrawn", "3E38", 3.3e38f, -3.3e38f, true},
                      ValueCase{"AboveMaxPlotValueSkipped", "3.1E38", 3.3e38f, -3.3e38f, false},
                      ValueCase{"ValueErrorEverywhereSkipped", "ln(-1-x*x)", 10, -20, false}),
    [](const auto& row) { return row.param.name; });

TEST_F(PlottingTest, TheLoopEndsFarFromZero) {
    // Adding h = 1/499 no longer changes a single-precision x near 1E8.
    area->SetScale(1E8f, 1E8f + 10, 1, -20);
    EXPECT_FALSE(Plot("x"));
    const auto points = Points();
    // Neighbouring single-precision numbers near 1E8 are 8 apart, so x stands still and never
    // reaches the right edge. The loop must therefore count steps, and it draws all 500 points on
    // one spot.
    ASSERT_EQ(points.size(), 500u);
    for (const Op& p : points)
        ASSERT_EQ(p.from.x(), static_cast<double>(1E8f));
}

struct RefreshCase {
    const char* name;
    const char* expression;
    int refreshes;
};

class RefreshTest : public PlottingTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshTest, AfterEveryTenthPlottedPoint) {
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
    // Paint events left over from showing the area are handled before the counter goes in,
    // otherwise they would count as refreshes of the plot.
    QCoreApplication::processEvents();
    ui::testing::PaintCounter counter; // the area's refreshes during the plot
    area->installEventFilter(&counter);
    EXPECT_FALSE(Plot(GetParam().expression));
    area->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints, GetParam().refreshes);
}

// Plotted points count towards the ten, skipped samples do not: 500 points give 50 refreshes, the
// 332 points of x give 33 with 2 left over, and fewer than ten give none.
INSTANTIATE_TEST_SUITE_P(Plotting, RefreshTest,
                         ::testing::Values(RefreshCase{"AllFiveHundredInside", "x*0", 50},
                                           RefreshCase{"TwoThirdsInside", "x", 33},
                                           RefreshCase{"ThreeInside", "x*100", 0}),
                         [](const auto& row) { return row.param.name; });

TEST_F(PlottingTest, OneFaultBoxPerPlot) {
    std::vector<std::string> boxes;
    SharedEngine().SetFaultNotifier([&](std::string_view d) { boxes.emplace_back(d); });
    // 250 samples fault, yet one box appears and the plot carries on into its right half. The
    // limit is per plot, so the second run below adds a box of its own.
    EXPECT_FALSE(Plot("0^x")); // faults at every sample left of 0
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Division by zero");
    EXPECT_EQ(Points().size(), 250u); // 0^x = 0 right of 0
    EXPECT_FALSE(Plot("0^x"));
    EXPECT_EQ(boxes.size(), 2u);
    // The notifier is the calculator's again once the plot is over.
    SharedEngine().Evaluate("0^-1");
    EXPECT_EQ(boxes.size(), 3u);
}

// With no steps there is no step width to divide out. The plot ends without failure and without
// even a Clear; StepCountFor gives 0 for a rough plot one pixel wide.
TEST_F(PlottingTest, NoStepsDrawNothing) {
    EXPECT_FALSE(Plot("x", 0));
    EXPECT_TRUE(ops.empty());
}

} // namespace
} // namespace tav
