// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of the calculator window against the design's tables: name,
// container, place (twips, 15 to a pixel), caption, font, colours, and the
// visibility and enabling at start.
#include "tests/calculator/calculator_fixture.h"
#include "ui/button3d.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"

#include <QLineEdit>
#include <QMenuBar>

namespace tav::testing {
namespace {

// One control as it should be at start. The fields are filled by position, and the font macros
// below cover three of them at once (font, points, bold), so reordering the fields means changing
// the macros and the rows together.
struct ControlRow {
    const char* name;
    // "window" is a marker that the test compares as a string. Other values are the object name of
    // the direct parent, not of a container further up.
    const char* container;        // "window": the client area below the menu bar
    // Relative to the container, as QWidget::geometry() is relative to the parent. EntryKey(11)
    // has left 180, its panel 3900, Calc_Panel 60 and Panel3D1 0, so it lies 12 + 260 + 4 + 0 =
    // 276 pixels from the left of the client area.
    int left, top, width, height; // twips
    // "" and nullptr differ: expr has a caption that is empty, while a shape or a plain panel must
    // report that it has none.
    const char* caption;          // UTF-8; nullptr for a control without one
    const char* font;             // design name; nullptr: the control draws no text
    double points;
    bool bold;
    // For a shape this is the outline. A nullptr here or in back skips the check instead of
    // demanding that there be no colour.
    const char* fore; // caption, text or outline colour; nullptr: not stated
    const char* back; // background or fill; nullptr: not stated
    bool visible = true;
    bool enabled = true;
};

// The colours are compared as strings with QColor::name(), which returns "#rrggbb" in lower case.
// "#C0C0C0" would not match, though it is the same colour.
constexpr const char* kBlack = "#000000";
constexpr const char* kWhite = "#ffffff";
constexpr const char* kLightGrey = "#c0c0c0";
constexpr const char* kGrey = "#808080";
constexpr const char* kDarkBlue = "#000080";
// The design's number runs blue, green, red from the left and the string runs red, green, blue, so
// 80 80 00 turns into 00 80 80.
constexpr const char* kTeal = "#008080"; // &H00808000&: blue 128, green 128
constexpr const char* kGreen = "#008000";
constexpr const char* kDarkRed = "#800000";
// kHidden and kDisabled are both false and differ just by the column they stand in. A control that
// is visible but disabled needs an explicit true first, as EntryKey(28) has.
constexpr bool kHidden = false;
constexpr bool kDisabled = false;

// Window font: "Arial" 8.25 points bold.
#define WINDOW_FONT "Arial", 8.25, true
// Expands to three initialisers, family, points and bold, which one constant could not supply.
#define TERMINAL "Terminal", 9, false
#define TERMINAL_BOLD "Terminal", 9, true
#define FLAG_FONT "Small Fonts", 6, true
#define HELP_FONT "Small Fonts", 6, false
// With a null font the test skips all three font checks, so the 0 and false are placeholders that
// are not compared.
#define NO_FONT nullptr, 0, false

// The order of the rows says nothing about stacking, which has its own tests below. Captions keep
// the & of their access key because the raw text is compared. The number in a name such as
// EntryKey(11) is an index and not the digit on the key: 11 is "7" and 6 is "4". Some controls
// share a rectangle, such as StartGraph and Exe, and the visible column then tells which of them
// shows at start.
const ControlRow kControls[] = {
    // Containers.
    {"Panel3D1", "window", 0, 0, 7095, 4455, nullptr, NO_FONT, nullptr, kLightGrey},
    {"DisplayPanel", "Panel3D1", 1500, 540, 5475, 615, nullptr, NO_FONT, nullptr, kLightGrey},
    {"Calc_Panel", "Panel3D1", 60, 2100, 6975, 2295, nullptr, NO_FONT, nullptr, kLightGrey},
    {"FunctionsPanel", "Calc_Panel", 60, 60, 3795, 2175, nullptr, NO_FONT, nullptr, kLightGrey},
    {"KeypadPanel", "Calc_Panel", 3900, 60, 3015, 2175, nullptr, NO_FONT, nullptr, kLightGrey},
    {"EditPanel", "Panel3D1", 3960, 1320, 3075, 735, " Edit", WINDOW_FONT, kBlack, kLightGrey},
    {"ModePanel", "Panel3D1", 60, 1320, 3855, 735, " Mode", WINDOW_FONT, kBlack, kLightGrey},
    {"Graph_Mode_Monitor_Panel", "Panel3D1", 60, 60, 6975, 1215, nullptr, NO_FONT, nullptr,
     kLightGrey, kHidden},
    {"Calc_Mode_Monitor_Panel", "Panel3D1", 60, 60, 6975, 1215, nullptr, NO_FONT, nullptr,
     kLightGrey},
    // Entry and display.
    {"expr", "Panel3D1", 180, 180, 6750, 315, "", TERMINAL, kBlack, kWhite},
    {"About", "Panel3D1", 180, 540, 1215, 615, "Tav Calc ", "Times New Roman", 13.5, true,
     kLightGrey, nullptr},
    {"arcFlag", "DisplayPanel", 2640, 420, 330, 150, "ARC", FLAG_FONT, kBlack, kWhite, kHidden},
    {"hypFlag", "DisplayPanel", 2280, 420, 300, 150, "HYP", FLAG_FONT, kBlack, kWhite, kHidden},
    {"Ans_Border", "DisplayPanel", 0, 0, 5415, 375, nullptr, NO_FONT, kBlack, nullptr},
    {"Deg", "DisplayPanel", 120, 420, 315, 150, "DEG", FLAG_FONT, kBlack, kWhite},
    {"Rad", "DisplayPanel", 480, 420, 330, 150, "RAD", FLAG_FONT, kBlack, kWhite, kHidden},
    {"CalcLabel", "DisplayPanel", 1080, 420, 405, 150, "CALC", FLAG_FONT, kBlack, kWhite},
    {"GraphLabel", "DisplayPanel", 1500, 420, 510, 150, "GRAPH", FLAG_FONT, kBlack, kWhite,
     kHidden},
    {"Shape4", "DisplayPanel", 0, 360, 5415, 255, nullptr, NO_FONT, kBlack, kWhite},
    // The answer font replaces the design's "Times New Roman" at start.
    {"Ans", "DisplayPanel", 0, 0, 5415, 375, "0.", "TZ_DIG", 16.5, true, kBlack, kWhite},
    {"VerticalVarLabel", "Graph_Mode_Monitor_Panel", 120, 180, 315, 195, "Y=", TERMINAL, kBlack,
     kLightGrey},
    // Function keys.
    {"HypTrig", "FunctionsPanel", 120, 180, 675, 315, "hyp", WINDOW_FONT, kGreen, nullptr},
    {"ArcTrig", "FunctionsPanel", 840, 180, 675, 315, "arc", WINDOW_FONT, kGreen, nullptr},
    {"Trig(0)", "FunctionsPanel", 1560, 180, 675, 315, "sin", WINDOW_FONT, kBlack, nullptr},
    {"Trig(1)", "FunctionsPanel", 2280, 180, 675, 315, "cos", WINDOW_FONT, kBlack, nullptr},
    {"Trig(2)", "FunctionsPanel", 3000, 180, 675, 315, "tan", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(26)", "FunctionsPanel", 120, 660, 675, 315, "log", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(27)", "FunctionsPanel", 840, 660, 675, 315, "ln", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(25)", "FunctionsPanel", 1560, 660, 675, 315, "e", TERMINAL, kBlack, nullptr},
    {"EntryKey(19)", "FunctionsPanel", 2280, 660, 675, 315, "e^", TERMINAL, kBlack, nullptr},
    {"EntryKey(28)", "FunctionsPanel", 3000, 660, 675, 315, "x", TERMINAL, kDarkRed, nullptr, true,
     kDisabled},
    {"EntryKey(24)", "FunctionsPanel", 120, 1140, 675, 315, "^", TERMINAL, kBlack, nullptr},
    {"EntryKey(4)", "FunctionsPanel", 840, 1140, 675, 315, "√", TERMINAL_BOLD, kBlack, nullptr},
    {"EntryKey(23)", "FunctionsPanel", 1560, 1140, 675, 315, "!", TERMINAL, kBlack, nullptr},
    {"EntryKey(18)", "FunctionsPanel", 2280, 1140, 675, 315, "abs", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(29)", "FunctionsPanel", 3000, 1140, 675, 315, "int", WINDOW_FONT, kBlack, nullptr},
    {"TenExpoKey", "FunctionsPanel", 120, 1620, 675, 315, "10^", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(20)", "FunctionsPanel", 840, 1620, 675, 315, "√(", TERMINAL_BOLD, kBlack, nullptr},
    {"EntryKey(3)", "FunctionsPanel", 1560, 1620, 675, 315, "π", TERMINAL, kBlack, nullptr},
    {"AvoKey", "FunctionsPanel", 2280, 1620, 675, 315, "Avog", WINDOW_FONT, kBlack, nullptr},
    {"LastAnsBtn", "FunctionsPanel", 3000, 1620, 675, 315, "Ans", WINDOW_FONT, kTeal, nullptr},
    {"Shape8", "FunctionsPanel", 60, 120, 3675, 1995, nullptr, NO_FONT, kGrey, nullptr},
    // Keypad.
    {"EntryKey(11)", "KeypadPanel", 180, 180, 495, 435, "7", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(10)", "KeypadPanel", 720, 180, 495, 435, "8", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(9)", "KeypadPanel", 1260, 180, 495, 435, "9", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(21)", "KeypadPanel", 1860, 180, 495, 435, "(", TERMINAL, kBlack, nullptr},
    {"EntryKey(22)", "KeypadPanel", 2400, 180, 495, 435, ")", TERMINAL, kBlack, nullptr},
    {"EntryKey(6)", "KeypadPanel", 180, 660, 495, 435, "4", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(7)", "KeypadPanel", 720, 660, 495, 435, "5", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(12)", "KeypadPanel", 1260, 660, 495, 435, "6", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(16)", "KeypadPanel", 1860, 660, 495, 435, "*", TERMINAL, kBlack, nullptr},
    {"EntryKey(15)", "KeypadPanel", 2400, 660, 495, 435, "/", TERMINAL, kBlack, nullptr},
    {"EntryKey(1)", "KeypadPanel", 180, 1140, 495, 435, "1", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(2)", "KeypadPanel", 720, 1140, 495, 435, "2", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(5)", "KeypadPanel", 1260, 1140, 495, 435, "3", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(13)", "KeypadPanel", 1860, 1140, 495, 435, "+", TERMINAL, kBlack, nullptr},
    {"EntryKey(17)", "KeypadPanel", 2400, 1140, 495, 435, "-", TERMINAL, kBlack, nullptr},
    {"EntryKey(0)", "KeypadPanel", 180, 1620, 495, 435, "0", WINDOW_FONT, kBlack, nullptr},
    {"EntryKey(8)", "KeypadPanel", 720, 1620, 495, 435, "·", "System", 9.75, true, kBlack, nullptr},
    {"EntryKey(14)", "KeypadPanel", 1260, 1620, 495, 435, "E", WINDOW_FONT, kBlack, nullptr},
    {"Shape1", "KeypadPanel", 120, 120, 1695, 1995, nullptr, NO_FONT, kGrey, nullptr},
    {"Shape5", "KeypadPanel", 1800, 120, 1155, 1515, nullptr, NO_FONT, kGrey, nullptr},
    // Execute keys.
    {"StartGraph", "Calc_Panel", 5760, 1740, 1035, 375, "&Graph Scr", WINDOW_FONT, kDarkBlue,
     nullptr, kHidden},
    {"Exe", "Calc_Panel", 5760, 1740, 1035, 375, "=", "Arial", 12, true, kDarkBlue, nullptr},
    // Edit keys.
    {"Clr", "EditPanel", 120, 300, 615, 315, "C", WINDOW_FONT, kBlack, nullptr},
    {"Del", "EditPanel", 840, 300, 615, 315, "Del", WINDOW_FONT, kBlack, nullptr},
    {"LeftArrow", "EditPanel", 1560, 300, 675, 315, "<", TERMINAL, kBlack, nullptr},
    {"RightArrow", "EditPanel", 2280, 300, 675, 315, ">", TERMINAL, kBlack, nullptr},
    {"Shape6", "EditPanel", 60, 240, 2955, 435, nullptr, NO_FONT, kGrey, nullptr},
    {"Shape7", "EditPanel", 0, 0, 3075, 735, nullptr, NO_FONT, kGrey, nullptr},
    // Mode keys.
    {"DegMode", "ModePanel", 180, 300, 675, 315, "&Deg", WINDOW_FONT, kBlack, nullptr},
    {"RadMode", "ModePanel", 900, 300, 675, 315, "&Rad", WINDOW_FONT, kBlack, nullptr},
    {"CalcMode", "ModePanel", 1680, 300, 975, 315, "&CALC", WINDOW_FONT, kBlack, nullptr},
    {"GraphMode", "ModePanel", 2700, 300, 975, 315, "&GRAPH", WINDOW_FONT, kBlack, nullptr},
    {"Shape2", "ModePanel", 120, 240, 1515, 435, nullptr, NO_FONT, kGrey, nullptr},
    {"Shape3", "ModePanel", 1620, 240, 2115, 435, nullptr, NO_FONT, kGrey, nullptr},
    // Key-help labels.
    {"KeyHelpLabel(0)", "FunctionsPanel", 120, 480, 360, 150, "Ctrl- H", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(1)", "FunctionsPanel", 840, 480, 375, 150, "Ctrl- A", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(2)", "FunctionsPanel", 1560, 480, 75, 150, "S", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(3)", "FunctionsPanel", 2280, 480, 90, 150, "C", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(4)", "FunctionsPanel", 3000, 480, 75, 150, "T", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(5)", "ModePanel", 3540, 60, 165, 150, "Alt", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(6)", "FunctionsPanel", 1560, 1920, 75, 150, "P", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(7)", "FunctionsPanel", 120, 960, 60, 150, "L", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(8)", "FunctionsPanel", 1560, 960, 360, 150, "Ctrl- E", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(9)", "FunctionsPanel", 840, 960, 90, 150, "N", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(10)", "FunctionsPanel", 2280, 960, 360, 150, "Ctrl- P", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(11)", "FunctionsPanel", 3000, 960, 90, 150, "X", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(12)", "FunctionsPanel", 840, 1440, 90, 150, "R", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(13)", "FunctionsPanel", 120, 1440, 495, 150, "UP Arow", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(14)", "FunctionsPanel", 2280, 1440, 90, 150, "B", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(15)", "FunctionsPanel", 3000, 1440, 30, 150, "I", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(16)", "EditPanel", 180, 600, 435, 150, "Ctrl- C", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(17)", "FunctionsPanel", 3000, 1920, 375, 150, "Ctrl- N", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(18)", "FunctionsPanel", 120, 1920, 360, 150, "Ctrl- T", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(19)", "FunctionsPanel", 1560, 1440, 195, 150, "F", HELP_FONT, kBlack,
     kLightGrey},
    {"KeyHelpLabel(20)", "FunctionsPanel", 2280, 1920, 90, 150, "V", HELP_FONT, kBlack, kLightGrey},
    {"KeyHelpLabel(21)", "FunctionsPanel", 840, 1920, 375, 150, "Ctrl- R", HELP_FONT, kBlack,
     kLightGrey},
};

// Stands beside ControlRow so that GoogleTest's lookup finds it; a failure then names the control.
void PrintTo(const ControlRow& row, std::ostream* os) {
    *os << row.name;
}

// What the control shows as its caption, and its colours, by kind.
struct Seen {
    // Stays false for a shape, for a panel whose caption is empty and for a widget of a kind that
    // Look does not know.
    bool hasCaption = false;
    QString caption;
    // A default QColor is invalid, and its name() is "#000000" like that of black. Look gives no
    // background for a button, so the button rows leave back at nullptr.
    QColor fore, back;
};

// Brings the different accessors of the five kinds into one form, so that the test can compare a
// row without knowing the kind. The first cast that succeeds decides; if none does, the defaults
// remain.
Seen Look(QWidget* w) {
    Seen s;
    if (auto* b = qobject_cast<ui::Button3D*>(w)) {
        // An empty button text would still count as a caption, unlike an empty panel caption.
        s = {true, b->text(), b->CaptionColor(), {}};
    } else if (auto* l = qobject_cast<ui::DesignLabel*>(w)) {
        s = {true, l->text(), l->ForeColor(), l->BackColor()};
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A line edit has no colour accessors of its own. Its palette holds them: Text for the
        // characters and Base for the field behind them.
        s = {true, e->text(), e->palette().color(QPalette::Text),
             e->palette().color(QPalette::Base)};
    } else if (auto* p = qobject_cast<ui::Panel3D*>(w)) {
        // A panel counts as having a caption when the string is not empty, which matches the
        // nullptr rows of the plain panels. The leading space in " Edit" and " Mode" is part of
        // the caption.
        s = {!p->Caption().isEmpty(), p->Caption(), p->CaptionColor(), p->BackColor()};
    } else if (auto* r = qobject_cast<ui::ShapeRect*>(w)) {
        // The outline goes to fore and the fill to back, the same reading as in the table.
        s = {false, {}, r->BorderColor(), r->FillColor()};
    }
    return s;
}

// The test body changes nothing in the window before it looks, so the visible and enabled columns
// describe the state at start.
class ControlTable : public CalculatorTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(ControlTable, MatchesTheDesign) {
    const ControlRow& row = GetParam();
    QWidget* control = Find(row.name);
    // Stops the test here, since everything after it dereferences the control.
    ASSERT_NE(control, nullptr);

    // The outermost panel has the central widget as its parent and is checked by pointer; the
    // controls inside are checked by their parent's name.
    if (QLatin1String(row.container) == QLatin1String("window")) {
        EXPECT_EQ(control->parentWidget(), Window().centralWidget());
    } else {
        EXPECT_EQ(control->parentWidget()->objectName(), row.container);
    }

    // Checked before the division below, because integer division would hide a bad value: 100
    // twips would silently become 6 pixels. The assertion ends the test, so the geometry isn't
    // compared with rounded numbers.
    for (const int twips : {row.left, row.top, row.width, row.height})
        ASSERT_EQ(twips % 15, 0) << "the design's twips are whole pixels";
    // For Exe, 5760, 1740, 1035 and 375 twips give x 384, y 116, width 69 and height 25.
    EXPECT_EQ(control->geometry(),
              QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));

    const Seen seen = Look(control);
    // Works both ways: a missing caption fails, and so does a caption on a control that should
    // have none.
    EXPECT_EQ(seen.hasCaption, row.caption != nullptr);
    // Captions such as "√(", "π" and "·" are not ASCII, hence the conversion from UTF-8 before the
    // comparison.
    if (row.caption) {
        EXPECT_EQ(seen.caption, QString::fromUtf8(row.caption));
    }
    if (row.font) {
        // family() returns the family that was asked for, not the one the system found, so this
        // holds on a machine without the font.
        EXPECT_EQ(control->font().family(), row.font);
        // The font has to be set in pixels. QFont reports a pixelSize() of -1 when its size was
        // given in points, so such a font fails here even if it looks the same.
        EXPECT_EQ(control->font().pixelSize(), ui::DesignPixelSize(row.points));
        EXPECT_EQ(control->font().bold(), row.bold);
    }
    if (row.fore) {
        EXPECT_EQ(seen.fore.name(), row.fore);
    }
    if (row.back) {
        EXPECT_EQ(seen.back.name(), row.back);
    }
    // isHidden() reads the control's own state. VerticalVarLabel is listed as visible although its
    // panel is hidden at start; isVisible() would be false for it.
    EXPECT_EQ(!control->isHidden(), row.visible);
    // Unlike the check above this one includes the parents: disabling a panel would make the rows
    // of the controls inside it fail as well.
    EXPECT_EQ(control->isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(Calculator, ControlTable, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlRow>& row) {
                             QString name = QString::fromLatin1(row.param.name);
                             // Parentheses are not allowed in a test name, so "EntryKey(26)"
                             // becomes "EntryKey_26". The index has to stay, as it is what keeps
                             // the names apart.
                             name.replace('(', '_').remove(')');
                             return name.toStdString();
                         });

// Holds what a single row can't express: completeness of the table, the window itself, stacking
// and focus.
class CalculatorLayout : public CalculatorTest {};

// The other direction of the table test. That one finds each listed control in the window; this
// one finds each design control of the window in the list, so a control added without a row fails.
TEST_F(CalculatorLayout, EveryNamedControlIsInTheTable) {
    QStringList listed;
    for (const ControlRow& row : kControls)
        listed << QString::fromLatin1(row.name);
    // Class names without their namespace. Widgets of other classes, for example ones that Qt
    // creates itself, are passed over; a new kind of design control has to be added here to be
    // covered.
    const QStringList designKinds = {"Button3D", "DesignLabel", "Panel3D", "ShapeRect", "EntryBox"};
    // findChildren searches all levels, so the controls inside nested panels are included.
    for (QWidget* w : Window().centralWidget()->findChildren<QWidget*>()) {
        // className() includes the namespaces. section("::", -1) keeps the part after the last
        // "::", which leaves a name such as "Button3D".
        const QString kind = QString::fromLatin1(w->metaObject()->className()).section("::", -1);
        if (!designKinds.contains(kind)) continue;
        EXPECT_TRUE(listed.contains(w->objectName()))
            << kind.toStdString() << " \"" << w->objectName().toStdString() << "\" is not listed";
    }
    // A set drops repeated names, so its size falls below that of the list when a name occurs
    // twice.
    EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size())
        << "a control is listed twice";
}

TEST_F(CalculatorLayout, WindowHasTheDesignCaptionBorderAndClientArea) {
    CalculatorWindow& w = Window();
    EXPECT_EQ(w.objectName(), "calculator");
    EXPECT_EQ(w.windowTitle(), "T a v  Calculator");
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // 473 by 297 pixels, the same size as Panel3D1, which therefore fills the client area.
    EXPECT_EQ(w.centralWidget()->size(), QSize(7095 / 15, 4455 / 15));
    // Fixed size, with the menu bar above the client area: nothing is cut off.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // The client area starts right where the menu bar ends. Together with the next check this
    // leaves no room for anything else in the height of the window.
    EXPECT_EQ(w.centralWidget()->y(), w.menuBar()->height());
    EXPECT_EQ(w.height(), w.menuBar()->height() + 4455 / 15);
    // 1440 and 1485 twips put the window at x 96 and y 99.
    EXPECT_EQ(w.pos(), QPoint(1440 / 15, 1485 / 15));
}

// Both monitor panels cover the rectangle from 60, 60 to 7035, 1275 twips, and expr, About and
// DisplayPanel lie wholly inside it. They are siblings, so a monitor panel in front would hide
// them.
TEST_F(CalculatorLayout, MonitorPanelsLieBehindTheEntryAboutAndDisplay) {
    QWidget* panel = Find("Panel3D1");
    // Qt paints siblings in the order of this list, so a higher index lies further in front.
    // raise() moves a widget to the end of it.
    const QObjectList& order = panel->children(); // back to front
    // indexOf() gives -1 for a widget that is not a direct child. That the parents are right is
    // checked by the table test.
    const auto at = [&](const char* name) { return order.indexOf(Find(name)); };
    for (const char* front : {"expr", "About", "DisplayPanel"}) {
        EXPECT_LT(at("Graph_Mode_Monitor_Panel"), at(front)) << front;
        EXPECT_LT(at("Calc_Mode_Monitor_Panel"), at(front)) << front;
    }
}

// The order decides what can be seen. Ans_Border and Ans have the same rectangle, so the outline
// has to be in front, and the white Shape4 would cover the indicators that lie within it.
TEST_F(CalculatorLayout, DisplayControlsLieFrontToBackAsDesigned) {
    const QObjectList& order = Find("DisplayPanel")->children(); // back to front
    const char* frontToBack[] = {"arcFlag",   "hypFlag",    "Ans_Border", "Deg", "Rad",
                                 "CalcLabel", "GraphLabel", "Shape4",     "Ans"};
    // Comparing neighbours is enough to fix the whole order. The bound is i + 1 because the body
    // reads the next entry too.
    for (std::size_t i = 0; i + 1 < std::size(frontToBack); ++i)
        EXPECT_GT(order.indexOf(Find(frontToBack[i])), order.indexOf(Find(frontToBack[i + 1])))
            << frontToBack[i] << " in front of " << frontToBack[i + 1];
}

// The two keys have exactly the same rectangle, and it lies within that of KeypadPanel, a sibling
// of theirs. Their order in the list therefore decides which one is seen when both are shown.
TEST_F(CalculatorLayout, GraphScreenKeyLiesInFrontOfTheExecuteKey) {
    const QObjectList& order = Find("Calc_Panel")->children();
    EXPECT_GT(order.indexOf(Find("StartGraph")), order.indexOf(Find("Exe")));
    // Both over the keypad panel, so that neither is hidden behind it.
    EXPECT_GT(order.indexOf(Find("Exe")), order.indexOf(Find("KeypadPanel")));
}

TEST_F(CalculatorLayout, ExprIsFirstInTheTabOrderAndHasTheFocus) {
    EXPECT_TRUE(Expr()->hasFocus());
    // The focus chain also holds widgets that Tab passes over, such as panels and labels. The loop
    // skips those whose policy lacks the TabFocus bit, so the first one left is where Tab would
    // start.
    QWidget* first = Window().centralWidget()->nextInFocusChain();
    while (first && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    EXPECT_EQ(first, Expr());
}

} // namespace
} // namespace tav::testing
