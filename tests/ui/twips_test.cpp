// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Twips to pixels, and client areas of the design's size below a menu bar.
#include "ui/twips.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// Pins the conversion of twips to pixels, 15 twips to a pixel, and the window sizes built on it. A
// table covers the rounding, where halves go away from zero; the ClientArea tests build real
// windows and compare their geometry with the converted sizes, with and without a menu bar. They
// read the geometry only once the window is exposed, when its layout has been applied.
struct RoundCase {
    const char* name;
    double twips;
    int pixels;
};

class TwipsRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(TwipsRounding, RoundsToTheNearestPixel) {
    EXPECT_EQ(Twips(GetParam().twips), GetParam().pixels);
}

// 22 / 15 is 1.47 and gives 1, 23 / 15 is 1.53 and gives 2. The last row is a font size: a point
// is 20 twips, so 8.25 points are 165 twips or 11 pixels.
const RoundCase kRoundCases[] = {
    {"Zero", 0, 0},
    {"JustBelowHalf", 7, 0},
    {"ExactHalfGoesUp", 7.5, 1},
    {"OnePixel", 15, 1},
    {"JustBelowOneAndAHalf", 22, 1},
    {"JustAboveOneAndAHalf", 23, 2},
    {"GraphInside", 7485, 499},
    {"CalculatorWidth", 7095, 473},
    {"NegativeHalfAwayFromZero", -7.5, -1},
    {"Negative", -15, -1},
    {"Fraction", 8.25 * 20, 11},
};

INSTANTIATE_TEST_SUITE_P(Table, TwipsRounding, ::testing::ValuesIn(kRoundCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Twips, RectAndPlacementConvertEachValue) {
    // Position and size are converted one by one: 1500 / 15 = 100, 540 / 15 = 36, 5475 / 15 = 365,
    // 615 / 15 = 41.
    EXPECT_EQ(TwipsRect(1500, 540, 5475, 615), QRect(100, 36, 365, 41));
    QWidget parent;
    auto* child = new QWidget(&parent);
    PlaceTwips(child, 120, 4920, 1095, 375);
    EXPECT_EQ(child->geometry(), QRect(8, 328, 73, 25));
    EXPECT_EQ(PixelsToTwips(499), 7485);
}

// The calculator's keypad reaches 4395 twips down in a 4455-twips client area.
TEST(ClientArea, MainWindowGetsItsMenuBarAboveTheStatedArea) {
    QMainWindow window;
    QWidget* area = SetClientAreaTwips(&window, 7095, 4455);
    auto* lowest = new QPushButton("E", area);
    // 4000 twips round to 267 pixels and 395 to 26, so the button ends at 293 of the area's 297.
    PlaceTwips(lowest, 60, 4000, 6975, 395); // ends where the key panel ends

    // The menu bar comes after the area: the layout makes room for it anyway.
    window.menuBar()->addMenu("&File");
    window.menuBar()->addMenu("&Help");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const int bar = window.menuBar()->height();
    // A bar of no height would let the sums below hold without showing that room was made for it.
    EXPECT_GT(bar, 10);
    EXPECT_EQ(area->size(), QSize(473, 297));
    EXPECT_EQ(area->geometry().top(), bar);
    EXPECT_EQ(window.size(), QSize(473, 297 + bar));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window is fixed-size";
    // bottomRight() is the last pixel inside the button, so contains() holds only if the whole
    // lower edge is within the window.
    EXPECT_TRUE(window.rect().contains(lowest->mapTo(&window, lowest->rect().bottomRight())));
}

TEST(ClientArea, DialogWithoutMenuIsExactlyTheArea) {
    QDialog dialog;
    QWidget* area = SetClientAreaTwips(&dialog, 7875, 5895);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), QSize(525, 393));
    EXPECT_EQ(area->geometry(), QRect(0, 0, 525, 393));
}

TEST(ClientArea, PlainWindowTakesAGivenMenuBar) {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    bar->addMenu("&File");
    QWidget* area = SetClientAreaTwips(&window, 6855, 6315, bar);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(area->size(), QSize(457, 421));
    EXPECT_EQ(area->y(), bar->height());
    EXPECT_EQ(window.height(), 421 + bar->height());
}

TEST(ClientArea, SecondCallResizesTheSameArea) {
    QDialog dialog;
    QWidget* first = SetClientAreaTwips(&dialog, 1500, 1500);
    // The dialog must grow from 100 to 200 pixels in width, so a size limit left over from the
    // first call would show here.
    QWidget* second = SetClientAreaTwips(&dialog, 3000, 1500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(first, second);
    EXPECT_EQ(dialog.size(), QSize(200, 100));
}

} // namespace
} // namespace tav::ui
