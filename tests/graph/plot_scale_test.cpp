// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs with QT_SCALE_FACTOR=1.25 and with 1.5: a plot's points all come out
// as the same square of device pixels, wherever they fall.
#include "graph/plotting.h"
#include "tests/graph/graph_test_support.h"
#include "ui/drawing_area.h"
#include "ui/twips.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace tav {
namespace {

using testing::kPointRgb;

struct Patch {
    QRect bounds;
    int pixels = 0;
};

// The 4-connected patches of pixels in the point colour.
std::vector<Patch> PointPatches(const QImage& image) {
    std::vector<Patch> patches;
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>(y * image.width() + x);
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || image.pixel(x, y) != kPointRgb) continue;
            Patch patch;
            std::vector<QPoint> todo{{x, y}};
            seen[index(x, y)] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                patch.bounds |= QRect(p, QSize(1, 1));
                ++patch.pixels;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= image.width() || n.y() >= image.height())
                        continue;
                    if (seen[index(n.x(), n.y())] || image.pixel(n) != kPointRgb) continue;
                    seen[index(n.x(), n.y())] = true;
                    todo.push_back(n);
                }
            }
            patches.push_back(patch);
        }
    return patches;
}

class PlotAtFractionalScale : public testing::GraphTest {};

TEST_F(PlotAtFractionalScale, EveryPointIsTheSameSquareOfDevicePixels) {
    QWidget window;
    auto* area = new ui::DrawingArea(&window);
    ui::PlaceTwips(area, 0, 0, 7515, 4635); // Gr's size
    window.resize(area->size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = area->devicePixelRatioF();
    ASSERT_TRUE(ratio == 1.25 || ratio == 1.5) << "run with QT_SCALE_FACTOR=1.25 or 1.5";

    // A steep line in the rough draft: every second column, about six rows
    // between neighbours, so no two points touch.
    area->SetScale(-15, 10, 30, -20);
    int points = 0;
    area->SetRecorder([&](const ui::DrawingArea::DrawOp& op) {
        if (op.kind == ui::DrawingArea::DrawOp::Kind::Point) ++points;
    });
    bool failed = true;
    PlotFunction("x * 3", *area, StepCountFor(area->PixelWidth(), true), failed);
    ASSERT_FALSE(failed);
    ASSERT_GT(points, 20);

    const int side = static_cast<int>(std::ceil(ratio)); // 2: no gap between neighbours
    std::map<std::pair<int, int>, int> sizes;            // width x height: how many
    for (const Patch& patch : PointPatches(area->Image())) {
        ++sizes[{patch.bounds.width(), patch.bounds.height()}];
        EXPECT_EQ(patch.pixels, patch.bounds.width() * patch.bounds.height());
    }
    const std::map<std::pair<int, int>, int> expected = {{{side, side}, points}};
    EXPECT_EQ(sizes, expected) << "patches of device pixels by width and height";
}

} // namespace
} // namespace tav
