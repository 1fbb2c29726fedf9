// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The control factory: every control is named after its design name, placed
// in twips on its parent, stacked in front of those made before it, and what
// each kind is given.
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/line_shape.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// `name` serves twice: as the suffix of the test's name and as the object name that the test
// expects. It must therefore equal the name that `make` passes to the factory.
struct MadeCase {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    QRect place; // in logical pixels
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure, rather than the raw bytes of the struct.
void PrintTo(const MadeCase& c, std::ostream* out) {
    *out << c.name;
}

class MadeControl : public ::testing::TestWithParam<MadeCase> {
protected:
    // Controls made on this widget are its children, so it deletes them when the fixture goes; the
    // tests never delete one themselves.
    QWidget parent;
};

TEST_P(MadeControl, IsNamedAndPlacedOnItsParent) {
    QWidget* control = GetParam().make(&parent);
    EXPECT_EQ(control->objectName(), QString::fromLatin1(GetParam().name));
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_EQ(control->geometry(), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MadeControl,
    ::testing::Values(
        MadeCase{"Panel",
                 [](QWidget* p) {
                     // The braces hold left, top, width and height in twips, at 15 twips to a
                     // pixel: 60 / 15 = 4, 7755 / 15 = 517 and 5835 / 15 = 389. A new case needs
                     // its expected QRect worked out in the same way.
                     return MakePanel(p, "Panel", {60, 0, 7755, 5835}, kTeal);
                 },
                 QRect(4, 0, 517, 389)},
        MadeCase{"Button",
                 [](QWidget* p) {
                     return MakeButton(p, "Button", {120, 4920, 1095, 375}, "&S");
                 },
                 QRect(8, 328, 73, 25)},
        MadeCase{"CommandButton",
                 [](QWidget* p) {
                     return MakeCommandButton(p, "CommandButton", {180, 120, 1935, 375}, "W");
                 },
                 QRect(12, 8, 129, 25)},
        MadeCase{"Label",
                 [](QWidget* p) {
                     return MakeLabel(p, "Label", {120, 120, 810, 195}, "X", kBlack, kWhite);
                 },
                 QRect(8, 8, 54, 13)},
        MadeCase{"Rect",
                 [](QWidget* p) {
                     return MakeRect(p, "Rect", {0, 360, 5415, 255}, kBlack);
                 },
                 QRect(0, 24, 361, 17)},
        MadeCase{"Picture",
                 [](QWidget* p) {
                     return MakePicture(p, "Picture", {1920, 2520, 3375, 1095}, kWhite);
                 },
                 QRect(128, 168, 225, 73)},
        MadeCase{"AnyControl",
                 [](QWidget* p) {
                     return MakeControl<Check3D>(p, "AnyControl", {6480, 4920, 1095, 375}, "&M");
                 },
                 QRect(432, 328, 73, 25)},
        MadeCase{"AnyControlNamedForAScreenReader",
                 [](QWidget* p) {
                     // The AccessibleText comes straight after the place and is used by the
                     // factory itself; what follows it, here the orientation, goes on to the
                     // control's constructor.
                     return MakeControl<QScrollBar>(p, "AnyControlNamedForAScreenReader",
                                                    {6060, 60, 255, 2655}, AccessibleText{"Scroll"},
                                                    Qt::Vertical);
                 },
                 QRect(404, 4, 17, 177)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ControlFactory, ALaterControlLiesInFront) {
    QWidget parent;
    parent.resize(200, 100);
    QWidget* back = MakePanel(&parent, "Back", {0, 0, 1500, 750}, kWhite);
    // In pixels this button covers 20 to 59 across and 20 to 39 down, wholly within the panel's
    // 100 by 50. The point (30, 30) below lies in both controls and must find the button; (80, 40)
    // lies in the panel alone.
    QWidget* front = MakeButton(&parent, "Front", {300, 300, 600, 300}, "F");
    parent.show();
    EXPECT_EQ(parent.childAt(Twips(450), Twips(450)), front);
    EXPECT_EQ(parent.childAt(Twips(1200), Twips(600)), back);
    // Qt stacks siblings in the order of children(), the last one in front. The exact indices also
    // show that the factory puts no helper object of its own on the parent.
    EXPECT_EQ(parent.children().indexOf(back), 0);
    EXPECT_EQ(parent.children().indexOf(front), 1);
}

TEST(ControlFactory, TheConstructorTakesTheArgumentsBeforeTheParent) {
    QWidget parent;
    auto* scroll = MakeControl<QScrollBar>(&parent, "Scroll", {0, 0, 255, 2655}, Qt::Vertical);
    EXPECT_EQ(scroll->orientation(), Qt::Vertical);
    auto* button = MakeControl<Button3D>(&parent, "Ok", {0, 0, 1215, 435}, "&OK");
    // text() keeps the ampersand that marks the access key; it is left out only when the caption
    // is drawn.
    EXPECT_EQ(button->text(), "&OK");
}

TEST(ControlFactory, AccessibleTextNamesDescribesAndGivesARole) {
    QWidget parent;
    QWidget* named = MakeControl<QWidget>(&parent, "Plain", {0, 0, 150, 150},
                                          AccessibleText{"The list", "Arrow keys scroll it"});
    EXPECT_EQ(named->accessibleName(), "The list");
    EXPECT_EQ(named->accessibleDescription(), "Arrow keys scroll it");

    // An empty description can be given to reach the role behind it. QWidget has no property for a
    // role, so the test must read it from the accessible interface.
    QWidget* withRole = MakeControl<QWidget>(&parent, "Area", {0, 0, 150, 150},
                                             AccessibleText{"Graph", {}, QAccessible::Graphic});
    EXPECT_EQ(withRole->accessibleName(), "Graph");
    EXPECT_TRUE(withRole->accessibleDescription().isEmpty());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(withRole);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_EQ(iface->text(QAccessible::Name), "Graph");
}

TEST(ControlFactory, EachKindGetsWhatTheDesignStates) {
    QWidget parent;
    // The parent's font is set before any child is made, and it differs from Terminal, so the two
    // labels below can tell a font of their own from an inherited one.
    parent.setFont(DesignFont("MS Sans Serif", 8.25, true));

    EXPECT_EQ(MakePanel(&parent, "P", {0, 0, 150, 150}, kTeal)->BackColor(), kTeal);

    EXPECT_FALSE(MakeCommandButton(&parent, "C", {0, 0, 150, 150}, "C")->autoDefault());

    const QFont terminal = DesignFont("Terminal", 9);
    DesignLabel* own = MakeLabel(&parent, "L1", {0, 0, 150, 150}, "a", kDarkRed, kWhite, &terminal);
    EXPECT_EQ(own->text(), "a");
    EXPECT_EQ(own->ForeColor(), kDarkRed);
    EXPECT_EQ(own->BackColor(), kWhite);
    EXPECT_EQ(own->font(), terminal);
    DesignLabel* inherited = MakeLabel(&parent, "L2", {0, 0, 150, 150}, "b", kBlack, kWhite);
    EXPECT_EQ(inherited->font(), parent.font());

    // A line takes its two end points, not a place with width and height as the other kinds do.
    // The third number is the right end's x: 9120 / 15 = 608, so the line runs from (8, 44) to
    // (608, 44).
    LineShape* dotted = MakeLine(&parent, "Line", {120, 660, 9120, 660}, kCyan, true);
    EXPECT_EQ(dotted->Line(), QLine(Twips(120), Twips(660), Twips(9120), Twips(660)));
    EXPECT_EQ(dotted->Color(), kCyan);
    EXPECT_TRUE(dotted->Dotted());
    EXPECT_FALSE(MakeLine(&parent, "Solid", {0, 0, 150, 150}, kBlack)->Dotted());

    ShapeRect* outline = MakeRect(&parent, "Outline", {0, 0, 150, 150}, kGrey);
    EXPECT_EQ(outline->BorderColor(), kGrey);
    // Leaving out the fill colour is what makes a rectangle a bare outline; there is no separate
    // switch in the call.
    EXPECT_FALSE(outline->Filled());
    ShapeRect* filled = MakeRect(&parent, "Filled", {0, 0, 150, 150}, kBlack, kWhite);
    EXPECT_EQ(filled->FillColor(), kWhite);

    QWidget* picture = MakePicture(&parent, "Pic", {0, 0, 150, 150}, kLightGreen);
    // Both checks are needed: a child widget paints its palette's Window colour only when
    // autoFillBackground is on, so the colour alone would not show.
    EXPECT_TRUE(picture->autoFillBackground());
    EXPECT_EQ(picture->palette().color(QPalette::Window), kLightGreen);
}

TEST(ControlFactory, AControlWithoutAPlaceIsNamedOnly) {
    QWidget parent;
    // The expected value is taken from a temporary plain child rather than written as numbers,
    // since Qt chooses the geometry of a widget that nobody placed. The temporary leaves the
    // parent at the end of this statement.
    const QRect unplaced = QWidget(&parent).geometry();
    auto* item = MakeNamed<DesignLabel>(&parent, "Item(1)");
    EXPECT_EQ(item->objectName(), "Item(1)");
    EXPECT_EQ(item->parentWidget(), &parent);
    EXPECT_EQ(item->geometry(), unplaced);
}

} // namespace
} // namespace tav::ui
