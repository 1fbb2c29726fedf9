// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs with QT_SCALE_FACTOR=2: the drawing area keeps logical measures while
// its image has twice the pixels.
#include "ui/colors.h"
#include "ui/drawing_area.h"
#include "ui/twips.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

TEST(HighDpi, DrawingAreaIsLogicalOutsideAndSharpInside) {
    QWidget window;
    auto* area = new DrawingArea(&window);
    PlaceTwips(area, 120, 180, 7515, 4635);
    window.resize(540, 340);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(area->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";

    EXPECT_EQ(area->PixelWidth(), 499);
    EXPECT_EQ(area->PixelHeight(), 307);
    const QImage& image = area->Image();
    EXPECT_EQ(image.size(), QSize(998, 614));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);

    ASSERT_TRUE(area->SetScale(0, 0, 499, 307)); // one unit per logical pixel
    area->Point(10.5f, 20.5f, VbColor(1));
    area->Line(0, 100.5f, 499, 100.5f, kBlack);
    area->Refresh();
    const QImage& drawn = area->Image();
    // The point fills the 2 x 2 device pixels of its logical pixel, nothing more.
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(QColor(drawn.pixel(20 + dx, 40 + dy)), VbColor(1));
    EXPECT_EQ(QColor(drawn.pixel(19, 40)), kWhite);
    EXPECT_EQ(QColor(drawn.pixel(22, 40)), kWhite);
    EXPECT_EQ(area->PixelColor(10, 20), VbColor(1));
    // A line is one logical pixel thick: two device rows, with hard edges.
    EXPECT_EQ(QColor(drawn.pixel(300, 199)), kWhite);
    EXPECT_EQ(QColor(drawn.pixel(300, 200)), kBlack);
    EXPECT_EQ(QColor(drawn.pixel(300, 201)), kBlack);
    EXPECT_EQ(QColor(drawn.pixel(300, 202)), kWhite);

    // On screen too, at device resolution.
    const QImage shown = area->grab().toImage();
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(QColor(shown.pixel(22, 42)), VbColor(1)); // +1 logical pixel of border
    EXPECT_EQ(QColor(shown.pixel(600, 202)), kBlack);
    EXPECT_EQ(QColor(shown.pixel(600, 204)), kWhite);
}

} // namespace
} // namespace tav::ui
