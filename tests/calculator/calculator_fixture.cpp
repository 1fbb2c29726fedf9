// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/calculator/calculator_fixture.h"

#include "auxwin/about_window.h"
#include "auxwin/clipboard_slots.h"
#include "calculator/app_state.h"
#include "calculator/start_up.h"
#include "engine/engine.h"
#include "ui/design_label.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tav::testing {
namespace {

// The key a click at the middle of the control `under` reaches.
QWidget* KeyAt(const QWidget& window, const char* under) {
    // geometry() and childAt() both use the parent's coordinates. childAt() returns the topmost
    // visible child at the point, so a sibling lying over the control is returned in its place,
    // and a hidden one is passed over.
    QWidget* w = ui::testing::Find(&window, under);
    return w->parentWidget()->childAt(w->geometry().center());
}

} // namespace

void FreshProgramTest::SetUp() {
    ResetSharedState();
    DestroyCalcClipBoard();
    DestroyAboutProgram();
}

void FreshProgramTest::TearDown() {
    // The window may already be gone; deleting a null pointer does nothing.
    delete ExistingCalculator();
    ui::testing::UiTest::TearDown();
}

void CalculatorTest::SetUp() {
    FreshProgramTest::SetUp();
    SaveEntryGeometry();
    InitCalculator();
    // window_ only borrows the calculator. The base class's TearDown finds it again through
    // ExistingCalculator and deletes it.
    window_ = ExistingCalculator();
    // A fatal failure in SetUp makes the test framework skip the test body, so tests may use
    // window_ without checking it.
    ASSERT_NE(window_, nullptr);
    window_->show();
    // Showing and activating finish through the event queue. Without both waits there might be no
    // focus widget yet, and the first key of a test would have nowhere to go.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    // Typing goes to whatever has the focus, so a test that types relies on expr having it from
    // the start.
    ASSERT_EQ(QApplication::focusWidget(), Expr());
}

QLineEdit* CalculatorTest::Expr() const {
    return window_->findChild<QLineEdit*>("expr");
}

QString CalculatorTest::ExprText() const {
    return Expr()->text();
}

int CalculatorTest::Caret() const {
    return Expr()->cursorPosition();
}

QString CalculatorTest::AnsText() const {
    return window_->findChild<ui::DesignLabel*>("Ans")->text();
}

QString CalculatorTest::AnsFamily() const {
    return window_->findChild<ui::DesignLabel*>("Ans")->font().family();
}

void CalculatorTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The focus is looked up anew for each key, since the key before may have moved it. A failure
    // here leaves only Press; Type carries on with its next character.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
}

void CalculatorTest::Type(const char* keys) {
    for (const char* k = keys; *k; ++k) {
        const char c = *k;
        if (c >= '0' && c <= '9') {
            // For example, '7' is Key_0 + 7, which is Key_7, sent without the keypad modifier.
            Press(static_cast<Qt::Key>(Qt::Key_0 + (c - '0')));
            continue;
        }
        switch (c) {
        case ' ': break;
        case '+': Press(Qt::Key_Plus, Qt::KeypadModifier); break;
        case '-': Press(Qt::Key_Minus, Qt::KeypadModifier); break;
        case '*': Press(Qt::Key_Asterisk, Qt::KeypadModifier); break;
        case '/': Press(Qt::Key_Slash); break;
        case '.': Press(Qt::Key_Period, Qt::KeypadModifier); break;
        case '(': Press(Qt::Key_ParenLeft, Qt::ShiftModifier); break;
        case ')': Press(Qt::Key_ParenRight, Qt::ShiftModifier); break;
        case '^': Press(Qt::Key_AsciiCircum, Qt::ShiftModifier); break;
        case 'E': Press(Qt::Key_E); break;
        // Both forms of E are handled before the default branch, so a plain 'e' means Ctrl+E and
        // never the bare letter key.
        case 'e': Press(Qt::Key_E, Qt::ControlModifier); break;
        case '=': Press(Qt::Key_Return); break;
        case '<': Press(Qt::Key_Left); break;
        case '>': Press(Qt::Key_Right); break;
        case '#': Press(Qt::Key_Backspace); break;
        default:
            // The remaining small letters are mapped by their distance from 'a': 's' is Key_A +
            // 18, which is Key_S. Any other character fails the test and drops the rest of the
            // string.
            ASSERT_TRUE(c >= 'a' && c <= 'z') << "no key for '" << c << "'";
            Press(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')));
            break;
        }
    }
}

void CalculatorTest::WaitForFocusOnExpr() {
    // Waits at most two seconds. A timeout is recorded as a failure, but the calling test
    // continues.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Expr()->hasFocus(); }, 2000))
        << "expr did not get the keyboard focus back";
}

void CalculatorTest::Click(const QString& name) {
    QWidget* control = Find(name);
    ASSERT_NE(control, nullptr);
    // The click is delivered to the named control itself, at its centre, even if another control
    // lies over it.
    QTest::mouseClick(control, Qt::LeftButton);
}

void CalculatorTest::PlaceCaretWithTheMouse(int offset) {
    // Where the mouse must click for the caret to land before `offset`.
    QLineEdit* e = Expr();
    // The caret is put at the offset just to ask where it is drawn there. It is then moved to the
    // end, so that for any earlier offset the click itself has to bring it back.
    e->setCursorPosition(offset);
    const QPoint at = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    e->setCursorPosition(static_cast<int>(e->text().size()));
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(Caret(), offset);
}

bool Shown(const QWidget& window, const char* name) {
    // isVisibleTo() leaves aside whether the window itself is shown, so this also works on a
    // window that is not on screen.
    return ui::testing::Find(&window, name)->isVisibleTo(&window);
}

void ExpectSavedEntryGeometry() {
    // Both values are whole numbers that a float holds exactly, so comparing for equality is
    // sound.
    EXPECT_EQ(SharedState().SavedEntryWidth, 6750.0f);
    EXPECT_EQ(SharedState().SavedEntryLeft, 180.0f);
}

void ExpectStartState(CalculatorWindow& window) {
    EXPECT_EQ(SharedState().Mode, kCalculationMode);
    EXPECT_EQ(SharedEngine().AngleMode, kDegrees);
    ExpectSavedEntryGeometry();
    auto* expr = ui::testing::Find<QLineEdit>(&window, "expr");
    EXPECT_EQ(expr->text(), "");
    // This is the window's own focus child, which is set even while the window is not active,
    // unlike QApplication::focusWidget().
    EXPECT_EQ(window.focusWidget(), expr);
    auto* ans = ui::testing::Find<ui::DesignLabel>(&window, "Ans");
    EXPECT_EQ(ans->text(), "0.");
    EXPECT_EQ(ans->font().family(), "TZ_DIG");
    EXPECT_EQ(window.LastAnswer(), 0.0);
    for (const char* shown : {"Deg", "Exe"})
        EXPECT_TRUE(Shown(window, shown)) << shown;
    // isHidden() asks about the control itself, so one that is merely inside a hidden container
    // does not pass.
    for (const char* hidden : {"Rad", "GraphLabel", "arcFlag", "hypFlag", "StartGraph"})
        EXPECT_TRUE(ui::testing::Find(&window, hidden)->isHidden()) << hidden;
    ExpectModeLayout(window, kCalculationMode);
}

void ExpectModeLayout(CalculatorWindow& window, int mode) {
    const bool graph = mode == kGraphMode;
    // In graph mode 6435 twips wide from 495: the right edge stays at 6930.
    EXPECT_EQ(ui::testing::Find(&window, "expr")->geometry(),
              graph ? QRect(495 / 15, 180 / 15, 6435 / 15, 315 / 15)
                    : QRect(180 / 15, 180 / 15, 6750 / 15, 315 / 15));
    for (const char* name :
         {"GraphLabel", "StartGraph", "Graph_Mode_Monitor_Panel", "VerticalVarLabel"})
        EXPECT_EQ(Shown(window, name), graph) << name;
    for (const char* name : {"CalcLabel", "Calc_Mode_Monitor_Panel"})
        EXPECT_EQ(Shown(window, name), !graph) << name;
    QWidget* startGraph = ui::testing::Find(&window, "StartGraph");
    QWidget* exe = ui::testing::Find(&window, "Exe");
    // The two buttons share one rectangle, so which of them a click reaches depends on whether
    // StartGraph is shown. In graph mode the hit test at the centre of Exe must find StartGraph;
    // in calculation mode StartGraph is hidden and Exe is found.
    EXPECT_EQ(startGraph->geometry(), exe->geometry());
    EXPECT_EQ(KeyAt(window, "Exe"), graph ? startGraph : exe)
        << (graph ? "Graph Scr covers =" : "= is not covered");
    // This key stays in place in both modes and is only enabled or disabled.
    EXPECT_EQ(ui::testing::Find(&window, "EntryKey(28)")->isEnabled(), graph);
}

} // namespace tav::testing
