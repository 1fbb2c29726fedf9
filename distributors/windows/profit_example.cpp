// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/profit_example.h"

#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"

#include <array>

namespace tav::scheme {

namespace {

struct Point {
    double x;
    double y;
};

// Three branches from a node down to x - 480, x and x + 480, `drop` lower.
void Branch(QWidget* tree, int& count, Point from, double drop) {
    // The count is taken by reference and goes up with each line, so the names stay unique over
    // several calls on the same tree.
    for (const double dx : {-480.0, 0.0, 480.0}) {
        ui::MakeLine(tree, QStringLiteral("Branch(%1)").arg(count++),
                     {from.x, from.y, from.x + dx, from.y + drop}, ui::kBlack);
    }
}

// Draws 3 lines from the apex, 3 from each of the 3 nodes and 3 more from one end point, 15 in
// all, named Branch(0) to Branch(14). The node at (1080, 660) shows where (600, 1140) comes from:
// 1080 - 480 and 660 + 480. Moving that node means changing the literal point too.
void DrawTree(QWidget* tree) {
    int count = 0;
    const Point apex{3000, 60};
    const std::array<Point, 3> level1 = {{{1080, 660}, {3000, 600}, {4800, 660}}};
    for (const Point& node : level1)
        ui::MakeLine(tree, QStringLiteral("Branch(%1)").arg(count++),
                     {apex.x, apex.y, node.x, node.y}, ui::kBlack);
    for (const Point& node : level1)
        Branch(tree, count, node, 480);
    // The leftmost new node, (600, 1140), branches once more, down to 1620.
    Branch(tree, count, {600, 1140}, 480);

    // Dotted lines stand for the levels not drawn. The first three hang 120 below the lowest
    // branch ends, which lie at x = 120, 600 and 1080 and y = 1620. Both loops share the counter,
    // giving Continues(0) to Continues(8).
    int dots = 0;
    for (const double x : {120.0, 600.0, 1080.0, 1620.0, 2100.0})
        ui::MakeLine(tree, QStringLiteral("Continues(%1)").arg(dots++), {x, 1740, x, 2220},
                     ui::kBlack, true);
    for (const double x : {1380.0, 1860.0, 2520.0, 3000.0})
        ui::MakeLine(tree, QStringLiteral("Continues(%1)").arg(dots++), {x, 1260, x, 1560},
                     ui::kBlack, true);
}

// The labels of the example, in the window font or the levels' font.
enum class TextFont { Window, Level };

// A QFont cannot be a compile-time constant, so an entry only says which font it wants and the
// constructor's write lambda picks the real one.
struct Text {
    const char* name;
    ui::TwipsBox box;
    const char* caption;
    QColor fore;
    TextFont font;
};

// The example and its levels, on the left of the tree.
constexpr Text kLevels[] = {
    {"Label",
     {300, 600, 8295, 675},
     "If only 3 other distributers take your copy with your name at position #10. And each "
     "one gives his copy, which will have your name at position #9, to other 3 "
     "distributers. And each one of them, gives it to other 3, .... and so on. Then:",
     ui::kBlack,
     TextFont::Window},
    {"Level(0)", {300, 1320, 1395, 255}, "  - You:", ui::kDarkBlue, TextFont::Level},
    {"Level(1)",
     {300, 1680, 2595, 435},
     "1- Other 3 distributers take your copy:",
     ui::kDarkBlue,
     TextFont::Level},
    {"Level(2)",
     {300, 2160, 2595, 435},
     "2- Other 3^2=9 distributers take their copy:",
     ui::kDarkBlue,
     TextFont::Level},
    {"Level(3)",
     {300, 2640, 2595, 435},
     "3- Other 3^3=27 distributers take their copy:",
     ui::kDarkBlue,
     TextFont::Level},
    {"Level(4)",
     {300, 3600, 2595, 675},
     "10- Other 3^10=59,049 persons get a copy with your name listed at position #1 !",
     ui::kDarkBlue,
     TextFont::Level},
};

// What it comes to, under the tree.
constexpr Text kSums[] = {
    {"Label1(0)",
     {300, 4380, 8415, 435},
     "In fact, many more than 59,049 persons get a copy with your name at position #1, "
     "because that copy stays available to anybody who takes it from the places where it "
     "was spread.",
     ui::kBlack,
     TextFont::Window},
    {"Label1(1)",
     {300, 4920, 8415, 255},
     "So, if each of these 59,049 persons sends you only $1 as your commision,",
     ui::kBlack,
     TextFont::Window},
    {"Label1(2)",
     {360, 5280, 8415, 255},
     "you will receive more than $59,049 !",
     ui::kBlack,
     TextFont::Window},
    {"Label1(3)",
     {300, 5580, 8475, 255},
     "And all that for entering your name once and spreading your copy.",
     ui::kBlack,
     TextFont::Window},
    {"Label1(4)",
     {300, 5940, 6435, 615},
     "  NOTE:  This is Just an Example. You shouldn't expect the same result. May be less "
     "and may be more ! But remember, The Wider You Spread, The More Money You Gain.",
     ui::kDarkRed,
     TextFont::Window},
};

} // namespace

ProfitExample::ProfitExample(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("ProfitExample"),
                   QStringLiteral("\" Disributer's Profits Example \""), Border::Fixed, 225, 390,
                   9135, 6675, ui::kWhite) {
    ui::Panel3D* panel =
        ui::MakePanel(Client(), QStringLiteral("Panel3D1"), {0, 0, 9135, 6675}, ui::kWhite);
    panel->SetCaption(QStringLiteral("A Distributer's Profit Example"));
    panel->SetCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    panel->SetCaptionColor(ui::kGreen);
    panel->setFont(ui::DesignFont(QStringLiteral("MS Sans Serif"), 18, true));
    ui::MakeLine(panel, QStringLiteral("Line4"), {240, 540, 8880, 540}, ui::kGrey);

    // Qt hands a widget's font down to its children, and the panel has just been given 18 point
    // bold for its caption. Each label and the button therefore gets a font of its own; without it
    // they would take the caption's size.
    const QFont windowFont = WindowFont();
    const QFont levelFont = ui::DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
    const auto write = [&](const Text& t) {
        ui::MakeLabel(panel, QString::fromLatin1(t.name), t.box, QString::fromLatin1(t.caption),
                      t.fore, ui::kWhite, t.font == TextFont::Window ? &windowFont : &levelFont);
    };
    // The level texts end at x = 300 + 2595 = 2895, which leaves room for the tree picture
    // starting at 3060. A wider text box would run under the picture.
    for (const Text& t : kLevels)
        write(t);
    // The levels left out between 3 and 10.
    ui::MakeLine(panel, QStringLiteral("Line3(3)"), {1140, 3060, 1140, 3540}, ui::kBlack, true);

    DrawTree(
        ui::MakePicture(panel, QStringLiteral("Picture1"), {3060, 1320, 5535, 2475}, ui::kWhite));

    for (const Text& t : kSums)
        write(t);

    ui::Button3D* ok = ui::MakeButton(panel, QStringLiteral("OKBotton"), {6900, 5940, 1875, 435},
                                      QStringLiteral("&Ok"));
    ok->setFont(windowFont);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The window is not shown yet; Qt remembers this choice and gives the button the focus once
    // the window becomes active.
    ok->setFocus();
}

} // namespace tav::scheme
