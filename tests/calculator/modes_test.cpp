// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Degrees and radians, calculation and graph mode: the indicators, the keys
// and the layout that change with them, the graph window they reach, and the
// access keys of the mode buttons acting at once.
#include "calculator/app_state.h"
#include "engine/engine.h"
#include "graph/show_graph_window.h"
#include "tests/calculator/calculator_fixture.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace tav::testing {
namespace {

// Base of the other fixtures in this file, so that the graph window and access key tests can use
// Shown as well.
class Modes : public CalculatorTest {
protected:
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function and takes no window.
    bool Shown(const char* name) { return testing::Shown(Window(), name); }
};

TEST_F(Modes, StartIsDegreesAndCalculationMode) {
    ExpectStartState(Window());
}

// The "=" matters: it leaves a text, tokens and an answer, so each of the checks for emptiness has
// something to detect.
TEST_F(Modes, GraphModeNarrowsExprAndShowsTheGraphKeys) {
    Type("1+2=");
    Click("GraphMode");
    EXPECT_EQ(SharedState().Mode, kGraphMode);
    EXPECT_EQ(ExprText(), "");
    // The token list is kept beside the text and has to be emptied with it, or later editing would
    // work on tokens that are no longer shown.
    EXPECT_EQ(Window().Tokens().TokCount(), 0);
    EXPECT_EQ(AnsText(), "");
    ExpectModeLayout(Window(), kGraphMode);
    EXPECT_TRUE(Expr()->hasFocus());
}

TEST_F(Modes, GraphModeKeepsTheDisplayFont) {
    // An expression with an error puts its message on the display in Arial. The switch to graph
    // mode empties the display but leaves that font; going back to calculation mode is what
    // restores "TZ_DIG".
    Type("2+)=");
    Click("GraphMode");
    EXPECT_EQ(AnsFamily(), "Arial");
}

TEST_F(Modes, CalculationModeRestoresTheLayoutAndTheDisplay) {
    Click("GraphMode");
    Type("x");
    Click("CalcMode");
    EXPECT_EQ(SharedState().Mode, kCalculationMode);
    EXPECT_EQ(ExprText(), "");
    EXPECT_EQ(AnsText(), "0.");
    EXPECT_EQ(AnsFamily(), "TZ_DIG");
    ExpectModeLayout(Window(), kCalculationMode);
}

// A click on the mode that is already on is not skipped: it clears the entry and resets the
// display like a real change.
TEST_F(Modes, ActiveModeButtonRunsTheWholeSwitchAgain) {
    Type("6*7=");
    Click("CalcMode");
    EXPECT_EQ(ExprText(), "");
    EXPECT_EQ(AnsText(), "0.");
    Click("GraphMode");
    Type("x");
    Click("GraphMode");
    EXPECT_EQ(ExprText(), "");
}

TEST_F(Modes, AngleKeysOnlyMoveTheIndicator) {
    Type("6*7=");
    Click("RadMode");
    EXPECT_EQ(SharedEngine().AngleMode, kRadians);
    EXPECT_TRUE(Shown("Rad"));
    EXPECT_FALSE(Shown("Deg"));
    // The answer and the expression stay as they were; changing the angle unit evaluates nothing
    // again.
    EXPECT_EQ(AnsText(), " 42.");
    EXPECT_EQ(ExprText(), "6 * 7");
    Click("DegMode");
    EXPECT_EQ(SharedEngine().AngleMode, kDegrees);
    EXPECT_TRUE(Shown("Deg"));
    EXPECT_FALSE(Shown("Rad"));
    EXPECT_TRUE(Expr()->hasFocus());
}

TEST_F(Modes, ModeSwitchKeepsTheAngleModeAndThePendingModifier) {
    Click("RadMode");
    Click("ArcTrig");
    Click("GraphMode");
    EXPECT_EQ(SharedEngine().AngleMode, kRadians);
    EXPECT_FALSE(Find("arcFlag")->isHidden());
    Click("CalcMode");
    EXPECT_FALSE(Find("arcFlag")->isHidden());
    EXPECT_TRUE(Shown("Rad"));
}

TEST_F(Modes, OtherValuesChangeNothing) {
    // Numbers that are not modes must be ignored, not mapped to a default.
    for (const int value : {0, 3, -1}) {
        Window().SetMode(value);
        Window().SetAngleMode(value);
    }
    EXPECT_EQ(SharedState().Mode, kCalculationMode);
    EXPECT_EQ(SharedEngine().AngleMode, kDegrees);
    EXPECT_TRUE(Shown("CalcLabel"));
    EXPECT_TRUE(Shown("Deg"));
}

// What the graph window was shown with, and leaving it with "&Edit".
class GraphWindowFromTheCalculator : public Modes {
protected:
    // The action has to be queued before open() runs, since it is what leaves the dialog again. It
    // clicks "&Edit" and records whether the dialog was the graph window.
    void ExpectGraphWindowFrom(const std::function<void()>& open) {
        bool shown = false;
        ui::QueueModalAction([&](QDialog* graph) {
            shown = graph->objectName() == "GW";
            graph->findChild<QPushButton*>("EditBtn")->click();
        });
        open();
        EXPECT_TRUE(shown);
        // Zero means that the action was used up. One left over would run in the next dialog and
        // confuse a later check.
        EXPECT_EQ(ui::PendingModalActions(), 0);
        // Lets the focus arrive before returning, so that the next key of a test starts from expr.
        WaitForFocusOnExpr();
    }
};

// All six ways run one after the other in the same window. That also shows that leaving with
// "&Edit" keeps the mode and the expression, since each way needs both.
TEST_F(GraphWindowFromTheCalculator, EnterGAndGraphScreenOpenIt) {
    Click("GraphMode");
    Type("x");
    ExpectGraphWindowFrom([&] { Press(Qt::Key_Return); });
    ExpectGraphWindowFrom([&] { Press(Qt::Key_Enter, Qt::KeypadModifier); });
    ExpectGraphWindowFrom([&] { Press(Qt::Key_G); });
    ExpectGraphWindowFrom([&] { Press(Qt::Key_G, Qt::ShiftModifier); });
    ExpectGraphWindowFrom([&] { Click("StartGraph"); });
    // Both mode key and graph key show G; Alt+G is "&Graph Scr" here.
    ExpectGraphWindowFrom([&] { Press(Qt::Key_G, Qt::AltModifier); });
    EXPECT_EQ(SharedState().Mode, kGraphMode);
    EXPECT_EQ(ExprText(), "x") << "the expression was not cleared";
}

TEST_F(GraphWindowFromTheCalculator, EqualsDoesNothingInGraphMode) {
    Click("GraphMode");
    Type("x");
    Press(Qt::Key_Equal);
    EXPECT_TRUE(ui::ShownModals().empty());
    EXPECT_EQ(AnsText(), "");
}

TEST_F(GraphWindowFromTheCalculator, GoodPlotEmptiesTheDisplay) {
    Type("2+)=");
    Click("GraphMode");
    Type("x");
    Window().ShowPlotError("Syntax Error", 1); // a display that is not empty
    // Both clicks belong to one action because there is one dialog: the first plots, the second
    // leaves.
    ui::QueueModalAction([](QDialog* graph) {
        graph->findChild<QPushButton*>("StartBtn")->click();
        graph->findChild<QPushButton*>("EditBtn")->click();
    });
    Press(Qt::Key_Return);
    WaitForFocusOnExpr();
    EXPECT_EQ(AnsText(), "");
    EXPECT_EQ(ExprText(), "x");
}

TEST_F(GraphWindowFromTheCalculator, FailedPlotShowsTheErrorWithTheCaretAtIt) {
    Click("GraphMode");
    // Shown as "x + ) * 2", where the ")" is at index 4. Caret 5 is therefore right behind it, and
    // Backspace removes it, leaving the two spaces of "x +  * 2".
    Type("x+)*2");
    ui::QueueModalAction(
        [](QDialog* graph) { graph->findChild<QPushButton*>("StartBtn")->click(); });
    Press(Qt::Key_Return);
    WaitForFocusOnExpr();
    EXPECT_TRUE(GraphWindowExists()) << "hidden, not destroyed";
    EXPECT_EQ(AnsText(), "Missing a Factor or Term ");
    EXPECT_EQ(AnsFamily(), "Arial");
    EXPECT_EQ(Caret(), 5);
    // A selection would be replaced by the next key instead of edited at the caret.
    EXPECT_FALSE(Expr()->hasSelectedText());
    // The next key edits at the fault.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(ExprText(), "x +  * 2");
}

TEST_F(GraphWindowFromTheCalculator, CalculationModeDestroysTheGraphWindow) {
    Click("GraphMode");
    ExpectGraphWindowFrom([&] { Press(Qt::Key_G); });
    // Without this the check after the switch could pass because there had been no graph window at
    // all.
    ASSERT_TRUE(GraphWindowExists());
    Click("CalcMode");
    EXPECT_FALSE(GraphWindowExists());
}

TEST_F(GraphWindowFromTheCalculator, CalculationModeKeysDoNotOpenIt) {
    Type("1");
    Press(Qt::Key_G);
    Press(Qt::Key_Return);
    EXPECT_TRUE(ui::ShownModals().empty());
    EXPECT_EQ(AnsText(), " 1.");
}

// Access keys act before the next key is read.
class AccessKeys : public Modes {};

// X does nothing in calculation mode. Were the switch to come late, X would be lost and the
// clearing after it would leave "" instead of "x".
TEST_F(AccessKeys, GraphModeIsOnBeforeTheNextKey) {
    Type("1+2");
    Press(Qt::Key_G, Qt::AltModifier);
    Press(Qt::Key_X);
    EXPECT_EQ(SharedState().Mode, kGraphMode);
    EXPECT_EQ(ExprText(), "x") << "X met graph mode, and the switch cleared before it";
    EXPECT_TRUE(Expr()->hasFocus());
}

TEST_F(AccessKeys, ModeKeys) {
    Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(SharedEngine().AngleMode, kRadians);
    Press(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(SharedEngine().AngleMode, kDegrees);
    // Leaves calculation mode first, as it is the mode at start and Alt+C would otherwise have
    // nothing to show.
    Press(Qt::Key_G, Qt::AltModifier);
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(SharedState().Mode, kCalculationMode);
    Type("5");
    EXPECT_EQ(ExprText(), "5");
    EXPECT_TRUE(Expr()->hasFocus());
}

// Alt+G has two meanings: the mode key in calculation mode and "&Graph Scr" in graph mode. After
// the way back it must mean the mode key again; had it kept the other meaning, a graph window
// would have opened.
TEST_F(AccessKeys, GraphModeGivesTheGraphModeKeyItsAccessKeyBack) {
    Press(Qt::Key_G, Qt::AltModifier);
    Press(Qt::Key_C, Qt::AltModifier);
    Press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(SharedState().Mode, kGraphMode);
    EXPECT_TRUE(ui::ShownModals().empty());
}

TEST_F(AccessKeys, MenuTitlesOpenTheirMenus) {
    const struct {
        Qt::Key key;
        const char* menu;
    } menus[] = {{Qt::Key_F, "FileMenu"}, {Qt::Key_H, "HelpMenu"}, {Qt::Key_A, "AboutMenu"}};
    for (const auto& m : menus) {
        Press(m.key, Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr) << m.menu;
        EXPECT_EQ(popup->objectName(), m.menu);
        // Closed before the next round, because an open popup receives the keys itself and would
        // still be the active one.
        popup->close();
    }
    EXPECT_EQ(ExprText(), "");
}

TEST_F(AccessKeys, ExitFromTheFileMenuClosesTheWindow) {
    // A QPointer turns null when its object is deleted, so it can be asked after the window is
    // gone.
    QPointer<CalculatorWindow> window(&Window());
    // Makes closing delete the window, which gives the test something to observe.
    Window().setAttribute(Qt::WA_DeleteOnClose);
    Press(Qt::Key_F, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_X);
    // The deletion is posted as an event that waits for an event loop. Sending it here carries it
    // out before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace tav::testing
