// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer display at the pixel, at the scale the suite runs at: each of
// the engine's twenty messages and the widest answers show whole. Every glyph
// pixel that the text has (drawn again on its own) shows in the display, none
// touches the display's left edge (the outline Ans_Border) or the line of the
// indicator strip Shape4, and a negative answer starts with its minus sign.
#include "engine/error_codes.h"
#include "tests/calculator/calculator_fixture.h"
#include "tests/windows/drawn_text.h"

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

namespace tav::testing {
namespace {

// The glyph pixels of a rendering on white, as coverage like a DrawnText's ink.
QImage InkOnWhite(const QImage& rendered) {
    QImage ink(rendered.size(), QImage::Format_Alpha8);
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            ink.scanLine(y)[x] = static_cast<uchar>(255 - qGray(rendered.pixel(x, y)));
    return ink;
}

bool IsInk(const QImage& alpha, int x, int y) {
    return alpha.rect().contains(x, y) && alpha.constScanLine(y)[x] >= kInkCoverage;
}

class AnswerDisplayInk : public CalculatorTest {
protected:
    QWidget* Ans() { return Find("Ans"); }

    // Everything the display's text is checked for; `negative`: starts with "-".
    void ExpectShownWhole(bool negative) {
        QWidget* ans = Ans();
        const QString text = ans->property("text").toString();
        SCOPED_TRACE("the display showing \"" + text.toStdString() + "\"");
        const std::vector<DrawnText> drawn = DrawnTexts(*ans);
        ASSERT_EQ(drawn.size(), 1u);
        const DrawnText& line = drawn.front();
        EXPECT_EQ(line.text, text) << "the whole text is drawn";
        const PixelFrame frame = FrameOf(*ans);
        const QImage shown = InkOnWhite(ans->grab().toImage());

        // Every glyph pixel shows: nothing is clipped by the display.
        int missing = 0;
        for (int y = 0; y < line.ink.height(); ++y)
            for (int x = 0; x < line.ink.width(); ++x)
                if (line.ink.constScanLine(y)[x] >= kInkCoverage &&
                    !IsInk(shown, x - frame.margin, y - frame.margin))
                    ++missing;
        EXPECT_EQ(missing, 0) << "glyph pixels cut; ink at " << line.inkBounds.x() << ", "
                              << line.inkBounds.y() << " size " << line.inkBounds.width() << " x "
                              << line.inkBounds.height();

        // Nor is anything covered or touched by the left edge or the strip.
        const QImage edge = PaintedPixels(*Find("Ans_Border"), *ans);
        const QImage strip = PaintedPixels(*Find("Shape4"), *ans);
        const int leftEdge = frame.margin + static_cast<int>(std::ceil(frame.ratio));
        int touching = 0;
        for (int y = 0; y < line.ink.height(); ++y)
            for (int x = 0; x < line.ink.width(); ++x) {
                if (line.ink.constScanLine(y)[x] < kInkCoverage) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (!strip.rect().contains(nx, ny)) continue;
                        const bool onEdge = nx < leftEdge && edge.constScanLine(ny)[nx] > 0;
                        if (onEdge || strip.constScanLine(ny)[nx] > 0) ++touching;
                    }
            }
        EXPECT_EQ(touching, 0) << "ink touches the left edge or the strip";

        if (negative) ExpectMinusFirst(shown, frame);
    }

    // The leftmost glyph pixels on the display are a bar across the middle
    // of the line.
    void ExpectMinusFirst(const QImage& shown, const PixelFrame& frame) {
        QRect ink;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (IsInk(shown, x, y)) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        const int quarter = ink.height() / 4;
        const int firstColumns = static_cast<int>(std::ceil(2 * frame.ratio));
        int offTheBar = 0;
        for (int x = ink.left(); x < ink.left() + firstColumns; ++x)
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                if (IsInk(shown, x, y) && (y <= ink.top() + quarter || y >= ink.bottom() - quarter))
                    ++offTheBar;
        EXPECT_EQ(offTheBar, 0) << "the first glyph shown is not the minus sign";
    }
};

class Messages : public AnswerDisplayInk, public ::testing::WithParamInterface<int> {};

TEST_P(Messages, ShowWhole) {
    const std::string_view message = ErrorMessage(GetParam());
    ASSERT_FALSE(message.empty());
    // The way the graph window reports a failed plot: the same as an error of "=".
    Window().ShowPlotError(message, 0);
    ExpectShownWhole(false);
}

INSTANTIATE_TEST_SUITE_P(Engine, Messages,
                         ::testing::Range(int{kFirstErrorCode}, int{kLastErrorCode} + 1),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return "code_" + std::to_string(row.param);
                         });

struct AnswerCase {
    const char* name;
    const char* keys; // as CalculatorTest::Type takes them, ending with "="
    const char* shown;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class Answers : public AnswerDisplayInk, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, ShowWhole) {
    const AnswerCase& c = GetParam();
    Type(c.keys);
    ASSERT_EQ(Ans()->property("text").toString(), c.shown);
    ExpectShownWhole(c.shown[0] == '-');
}

const AnswerCase kAnswers[] = {
    {"small", "2+3=", " 5."},
    {"small_negative", "-3=", "-3."},
    {"exponent_with_its_point", "1.5E20=", " 1.5E+20"},
    {"large", "170f=", " 7.25741561530799E+306"},
    {"widest_negative", "-170f=", "-7.25741561530799E+306"},
    {"widest_negative_small", "-1/7/10^100=", "-1.42857142857143E-101"},
};

INSTANTIATE_TEST_SUITE_P(Calculator, Answers, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<AnswerCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace tav::testing
