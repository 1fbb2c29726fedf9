// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design details that a look at the windows would miss: the tree of the
// example window, the welcome window's arrow over its bars and the focus
// order of the explanation window.
#include "distributors/windows/how_make_money.h"
#include "distributors/windows/profit_example.h"
#include "distributors/windows/reg_describe.h"
#include "distributors/windows/reg_menu.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "ui/line_shape.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <set>
#include <tuple>

namespace tav::scheme::testing {
namespace {

using Segment = std::tuple<int, int, int, int, bool>; // x1, y1, x2, y2 in pixels; dotted

// Finds the parts of the windows by object name and compares their lines, rectangles and focus
// with expected values. Expected positions are written in twips and converted to pixels one
// coordinate at a time. The first test compares whole sets of lines, the second samples points
// along the arrow, and the third needs an active window before it can ask for the focus.
Segment Twips(double x1, double y1, double x2, double y2, bool dotted) {
    return {ui::Twips(x1), ui::Twips(y1), ui::Twips(x2), ui::Twips(y2), dotted};
}

class WindowDesignTest : public SchemeTest {};

TEST_F(WindowDesignTest, TheExampleTreeIsDrawnAsDescribed) {
    RegMenu menu(nullptr);
    ProfitExample example(&menu);
    QWidget* tree = Find<QWidget>(&example, "Picture1");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->geometry(), ui::TwipsRect(3060, 1320, 5535, 2475));
    // A multiset ignores the order of drawing but still notices a line drawn twice. The ends are
    // not interchangeable: a line drawn from bottom to top differs from the same line drawn
    // downwards.
    std::multiset<Segment> drawn;
    for (const ui::LineShape* line : tree->findChildren<ui::LineShape*>()) {
        EXPECT_EQ(line->Color(), QColor(Qt::black));
        drawn.insert({line->Line().x1(), line->Line().y1(), line->Line().x2(), line->Line().y2(),
                      line->Dotted()});
    }
    std::multiset<Segment> described;
    // The top at (3000, 60) leads to three nodes, each with three branches. The node (1080, 660)
    // gives ends at x 600, 1080 and 1560, all at y 1140; the first of them starts the next fan.
    // With that fan there are 15 solid lines, and 9 dotted ones follow.
    for (const auto& [x, y] : {std::pair{1080.0, 660.0}, {3000.0, 600.0}, {4800.0, 660.0}}) {
        described.insert(Twips(3000, 60, x, y, false));
        for (const double dx : {-480.0, 0.0, 480.0})
            described.insert(Twips(x, y, x + dx, y + 480, false));
    }
    for (const double dx : {-480.0, 0.0, 480.0})
        described.insert(Twips(600, 1140, 600 + dx, 1620, false));
    for (const double x : {120.0, 600.0, 1080.0, 1620.0, 2100.0})
        described.insert(Twips(x, 1740, x, 2220, true));
    for (const double x : {1380.0, 1860.0, 2520.0, 3000.0})
        described.insert(Twips(x, 1260, x, 1560, true));
    EXPECT_EQ(drawn, described);

    // The set above holds no such segment, so this line has to lie outside Picture1 and is looked
    // up from the window itself.
    const ui::LineShape* between = Find<ui::LineShape>(&example, "Line3(3)");
    ASSERT_NE(between, nullptr);
    EXPECT_TRUE(between->Dotted());
    EXPECT_EQ(between->Line(),
              QLine(ui::Twips(1140), ui::Twips(3060), ui::Twips(1140), ui::Twips(3540)));
}

TEST_F(WindowDesignTest, TheWelcomeArrowRunsClearOfTheBars) {
    RegDescribe welcome(nullptr);
    const QWidget* picture = Find<QWidget>(&welcome, "Picture1");
    ASSERT_NE(picture, nullptr);
    const QList<ui::ShapeRect*> bars =
        picture->findChildren<ui::ShapeRect*>(QRegularExpression(QStringLiteral("^Bar\\(\\d\\)$")));
    // Without a fixed count, renamed bars would leave the inner loop empty and the test would pass
    // without comparing anything.
    ASSERT_EQ(bars.size(), 4);
    int strokes = 0;
    for (const ui::LineShape* arrow : picture->findChildren<ui::LineShape*>(
             QRegularExpression(QStringLiteral("^Arrow\\(\\d\\)$")))) {
        ++strokes;
        const QLineF line = arrow->Line();
        // Checks 101 points from one end to the other. Each bar is grown by a pixel on every side,
        // so a stroke that merely touches a bar fails as well.
        for (int step = 0; step <= 100; ++step) {
            const QPointF at = line.pointAt(step / 100.0);
            for (const ui::ShapeRect* bar : bars)
                EXPECT_FALSE(QRectF(bar->geometry()).adjusted(-1, -1, 1, 1).contains(at))
                    << arrow->objectName() << " reaches " << bar->objectName() << " at " << at.x()
                    << ", " << at.y();
        }
    }
    EXPECT_EQ(strokes, 3) << "the shaft and the two strokes of the head";
}

TEST_F(WindowDesignTest, TheExplanationWindowOpensOnOk) {
    RegMenu menu(nullptr);
    HowMakeMoney how(&menu);
    how.show();
    QApplication::setActiveWindow(&how);
    // focusWidget() can be null while no window is active, so the wait has to succeed before the
    // pointer is used below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&how));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "OKBtn");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ExampleOfProfitBtn");
}

} // namespace
} // namespace tav::scheme::testing
