// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Token-wise editing through the window: the keys and buttons insert, move
// and delete whole tokens; the token limit; the clipboard slot keys; and the
// ways text could get into expr other than by the tokens.
#include "auxwin/clipboard_slots.h"
#include "tests/calculator/calculator_fixture.h"
#include "ui/beep.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace tav::testing {
namespace {

// Drives the calculator window with clicks, key presses and mouse placement, then compares the
// expression text, the caret and the token list. An edit acts on whole tokens: a caret inside a
// name counts as standing at that name, and a refused insertion beeps. The fixtures build on
// CalculatorTest and differ in their starting state, such as a nearly full token list or a
// clipboard holding foreign text. The clipboard slot tests store the display first, clear the
// expression and then insert the slot, so the order of the presses matters.
class TokenEntry : public CalculatorTest {};

TEST_F(TokenEntry, KeysOnePlusTwoMakeThreeTokens) {
    Click("EntryKey(1)");
    Click("EntryKey(13)");
    Click("EntryKey(2)");
    EXPECT_EQ(ExprText(), "1 + 2");
    const TokenList& t = Window().Tokens();
    // Tokens are numbered from 1 but their starts are character offsets from 0. The plus key types
    // " + " as one token, so the starts are 0, 1 and 4 and the lengths 1, 3 and 1.
    ASSERT_EQ(t.TokCount(), 3);
    EXPECT_EQ(t.TokStart(1), 0);
    EXPECT_EQ(t.TokStart(2), 1);
    EXPECT_EQ(t.TokStart(3), 4);
    EXPECT_EQ(t.TokLen(1), 1);
    EXPECT_EQ(t.TokLen(2), 3);
    EXPECT_EQ(t.TokLen(3), 1);
    EXPECT_EQ(Caret(), 5);
}

TEST_F(TokenEntry, BackspaceRemovesTheTokenBeforeTheCaret) {
    Type("1+2");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(ExprText(), "1 + ");
    EXPECT_EQ(Caret(), 4);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(ExprText(), "1");
}

TEST_F(TokenEntry, BackspaceAtTheStartRemovesTheFirstToken) {
    Type("1+2");
    PlaceCaretWithTheMouse(0);
    // With no token before the caret, Backspace takes the one after it: "1" goes and the caret
    // stays at 0.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(ExprText(), " + 2");
    EXPECT_EQ(Caret(), 0);
}

TEST_F(TokenEntry, ArrowsStepByTokensAndStopAtTheEnds) {
    Type("12");
    // The caret starts at 2 behind "12"; the repeated last value is the press that finds no
    // further token and must leave the caret alone.
    const int lefts[] = {1, 0, 0};
    for (const int expected : lefts) {
        Click("LeftArrow");
        EXPECT_EQ(Caret(), expected);
    }
    const int rights[] = {1, 2, 2};
    for (const int expected : rights) {
        Press(Qt::Key_Right);
        EXPECT_EQ(Caret(), expected);
    }
}

TEST_F(TokenEntry, CaretInsideANameInsertsBeforeTheWholeName) {
    Type("s30");
    ASSERT_EQ(ExprText(), "sin 30");
    // Offset 2 lies within "sin " (0 to 4), so the 5 goes in at the token's start, offset 0, and
    // the caret ends behind it at 1.
    PlaceCaretWithTheMouse(2);
    Press(Qt::Key_5);
    EXPECT_EQ(ExprText(), "5sin 30");
    EXPECT_EQ(Caret(), 1);
}

TEST_F(TokenEntry, DelRemovesTheWholeTokenUnderTheCaretAndNothingAtTheEnd) {
    Type("s30");
    // Typing left the caret at the end, where there is no token to delete.
    Click("Del");
    EXPECT_EQ(ExprText(), "sin 30");
    PlaceCaretWithTheMouse(1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(ExprText(), "30");
    EXPECT_EQ(Caret(), 0);
}

TEST_F(TokenEntry, RightFromInsideATokenSkipsItsRest) {
    Type("s30");
    PlaceCaretWithTheMouse(1);
    // The token "sin " has four characters including its blank, so the next boundary after offset
    // 1 is 4.
    Click("RightArrow");
    EXPECT_EQ(Caret(), 4);
}

TEST_F(TokenEntry, MovesAndDeletionsWithoutTokensDoNothing) {
    for (const char* key : {"Del", "LeftArrow", "RightArrow", "Clr"})
        Click(key);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(ExprText(), "");
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(ui::BeepCount(), 0);
}

TEST_F(TokenEntry, ClearKeepsTheModifierAndTheDisplay) {
    Type("2*3=");
    Click("ArcTrig");
    Click("Clr");
    EXPECT_EQ(ExprText(), "");
    EXPECT_FALSE(Find("arcFlag")->isHidden());
    EXPECT_EQ(AnsText(), " 6.");
    // The inserted answer is " 6" while the display reads " 6.": the point belongs to the display,
    // not to the last answer.
    Click("LastAnsBtn");
    EXPECT_EQ(ExprText(), " 6");
}

struct TrigCase {
    const char* name;
    std::vector<const char*> buttons;
    const char* text;
};

void PrintTo(const TrigCase& c, std::ostream* os) {
    *os << c.name;
}

class TrigModifiers : public CalculatorTest, public ::testing::WithParamInterface<TrigCase> {};

// The buttons are clicked in the row's order. A trig button consumes the pending modifier, so both
// flags must be hidden afterwards, also in rows that never set one.
TEST_P(TrigModifiers, InsertTheNameAndUseTheModifierUp) {
    for (const char* button : GetParam().buttons)
        Click(button);
    EXPECT_EQ(ExprText(), GetParam().text);
    EXPECT_TRUE(Find("arcFlag")->isHidden());
    EXPECT_TRUE(Find("hypFlag")->isHidden());
}

// The modifiers exclude each other and a second click switches one off. A pending one outlasts
// other entry keys: ArcTrig, 1, tan gives "1arctan ".
const TrigCase kTrig[] = {
    {"sin", {"Trig(0)"}, "sin "},
    {"arc_sin", {"ArcTrig", "Trig(0)"}, "arcsin "},
    {"arc_cos", {"ArcTrig", "Trig(1)"}, "arccos "},
    {"arc_tan", {"ArcTrig", "Trig(2)"}, "arctan "},
    {"hyp_sin", {"HypTrig", "Trig(0)"}, "sinh "},
    {"hyp_tan", {"HypTrig", "Trig(2)"}, "tanh "},
    {"arc_then_hyp_cancels_arc", {"ArcTrig", "HypTrig", "Trig(1)"}, "cosh "},
    {"hyp_then_arc_cancels_hyp", {"HypTrig", "ArcTrig", "Trig(1)"}, "arccos "},
    {"arc_twice_cancels_it", {"ArcTrig", "ArcTrig", "Trig(0)"}, "sin "},
    {"modifier_waits_through_other_keys", {"ArcTrig", "EntryKey(1)", "Trig(2)"}, "1arctan "},
};

INSTANTIATE_TEST_SUITE_P(Calculator, TrigModifiers, ::testing::ValuesIn(kTrig),
                         [](const ::testing::TestParamInfo<TrigCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(TokenEntry, ModifierIsShownWhilePendingAndOnlyOneAtATime) {
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(Find("arcFlag")->isHidden());
    Press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(Find("arcFlag")->isHidden());
    EXPECT_FALSE(Find("hypFlag")->isHidden());
}

TEST_F(TokenEntry, AvogadroGoesInAsEightTokensAtTheCaret) {
    Type("1+2");
    PlaceCaretWithTheMouse(4);
    Click("AvoKey");
    EXPECT_EQ(ExprText(), "1 + 6.022 E232");
    // The keys 6 . 0 2 2 E 2 3 are stored as single tokens. They add nine characters at offset 4,
    // so the caret ends at 13, and the final 2 of the text is the one typed before.
    EXPECT_EQ(Window().Tokens().TokCount(), 3 + 8);
    EXPECT_EQ(Caret(), 13);
}

TEST_F(TokenEntry, TenPowerGoesInAsThreeTokens) {
    Click("TenExpoKey");
    EXPECT_EQ(ExprText(), "10^");
    EXPECT_EQ(Window().Tokens().TokCount(), 3);
}

TEST_F(TokenEntry, XKeyCannotBePressedInCalculationMode) {
    Click("EntryKey(28)");
    EXPECT_EQ(ExprText(), "");
}

class TokenLimit : public CalculatorTest {
protected:
    // Makes one token for each press of 1 and then clears the beep count, so that a test counts
    // just its own refusals. It returns void because the ASSERT macros require that.
    void Fill(int tokens) {
        for (int i = 0; i < tokens; ++i)
            Press(Qt::Key_1);
        ASSERT_EQ(Window().Tokens().TokCount(), tokens);
        ui::ResetBeepCount();
    }
};

TEST_F(TokenLimit, The1500thTokenIsRefusedWithABeep) {
    // 1499 tokens is the most the list takes; the next one must change neither the text nor the
    // caret.
    Fill(1499);
    const QString full = ExprText();
    Press(Qt::Key_2);
    EXPECT_EQ(ExprText(), full);
    EXPECT_EQ(Caret(), 1499);
    EXPECT_EQ(ui::BeepCount(), 1);
    EXPECT_TRUE(Expr()->hasFocus());

    // After Del the next insertion works again.
    Press(Qt::Key_Left);
    // Removing the last 1 leaves 1498 tokens, so the 2 fits again as number 1499 and the beep
    // count stays at 1.
    Press(Qt::Key_Delete);
    Press(Qt::Key_2);
    EXPECT_EQ(Window().Tokens().TokCount(), 1499);
    EXPECT_EQ(ExprText().right(2), "12");
    EXPECT_EQ(ui::BeepCount(), 1);
}

TEST_F(TokenLimit, The1499thTokenStillFits) {
    Fill(1498);
    Press(Qt::Key_2);
    EXPECT_EQ(Window().Tokens().TokCount(), 1499);
    EXPECT_EQ(ui::BeepCount(), 0);
}

TEST_F(TokenLimit, AvogadroBeepsForEachTokenThatDoesNotFit) {
    // Four places are left: 6, point, 0 and 2 go in, and the remaining 2, E, 2 and 3 beep once
    // each. The insertion is not all or nothing.
    Fill(1495);
    Click("AvoKey");
    EXPECT_TRUE(ExprText().endsWith("6.02")) << "the four that fit went in";
    EXPECT_EQ(ui::BeepCount(), 4);
}

TEST_F(TokenLimit, TenPowerBeepsForEachTokenThatDoesNotFit) {
    Fill(1498);
    Press(Qt::Key_T, Qt::ControlModifier);
    // The 1 of "10^" takes the last place behind the filled 1s, hence "11"; the 0 and the power
    // sign are refused.
    EXPECT_TRUE(ExprText().endsWith("11"));
    EXPECT_EQ(ui::BeepCount(), 2);
}

TEST_F(TokenLimit, LongTokensAreNotCutShortByTheTextBox) {
    // The longest message 740 times is longer than a text box takes by
    // default (32767 characters).
    Type("s1E12=");
    const QString message = "Very Large Trig Func arguments not supported ";
    ASSERT_EQ(AnsText(), message);
    Press(Qt::Key_1, Qt::ControlModifier);
    // Ctrl+C clears the expression here instead of copying, and leaves slot 1 as it was.
    Press(Qt::Key_C, Qt::ControlModifier);
    for (int i = 0; i < 740; ++i)
        Press(Qt::Key_1, Qt::AltModifier);
    // The message has 45 characters, so 740 copies make 33300, above 32767, with far fewer tokens
    // than the limit.
    EXPECT_EQ(ExprText().size(), 740 * message.size());
    EXPECT_EQ(Caret(), ExprText().size());
    EXPECT_EQ(Window().Tokens().TokCount(), 740);
}

class ClipboardKeys : public CalculatorTest {};

TEST_F(ClipboardKeys, CtrlDigitStoresTheDisplayAndAltDigitInsertsIt) {
    Type("2+3=");
    Press(Qt::Key_1, Qt::ControlModifier);
    // A slot keeps the display text with its point, " 5.", where the Ans key would insert " 5".
    EXPECT_EQ(ClipFetch(1), " 5.");
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(ExprText(), " 5.");
    EXPECT_EQ(Window().Tokens().TokCount(), 1);
}

TEST_F(ClipboardKeys, CtrlThreeOverAnErrorStoresTheMessageAndAltThreeInsertsItAsOneToken) {
    Type("2+)=");
    ASSERT_EQ(AnsText(), "Missing a Factor or Term ");
    Press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(ClipFetch(3), "Missing a Factor or Term ");

    Click("Clr");
    Type("7");
    Press(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(ExprText(), "7Missing a Factor or Term ");
    EXPECT_EQ(Window().Tokens().TokCount(), 2);
    Press(Qt::Key_Left);
    // One step left passes the whole message and stops behind the 7, although the message contains
    // blanks.
    EXPECT_EQ(Caret(), 1) << "the message is one token";
}

TEST_F(ClipboardKeys, KeypadDigitsAddressTheSameSlots) {
    Type("6*7=");
    Press(Qt::Key_8, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(ClipFetch(8), " 42.");
    // Slot 1 must stay empty, which shows that the keypad digit was not mapped to another slot's
    // store.
    EXPECT_EQ(ClipFetch(1), "");
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_8, Qt::AltModifier);
    EXPECT_EQ(ExprText(), " 42.");
}

TEST_F(ClipboardKeys, StoringAgainKeepsOnlyTheLastText) {
    Type("1+1=");
    Press(Qt::Key_3, Qt::ControlModifier);
    Type("=");
    Click("Clr");
    Type("2*5=");
    Press(Qt::Key_3, Qt::ControlModifier);
    // Storing replaces the slot's text: the earlier " 2." is gone, not joined with the new one.
    EXPECT_EQ(ClipFetch(3), " 10.");
}

TEST_F(ClipboardKeys, AnEmptySlotInsertsNothingAndDoesNotBeep) {
    Type("1");
    Press(Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(ExprText(), "1");
    EXPECT_EQ(Window().Tokens().TokCount(), 1);
    EXPECT_EQ(ui::BeepCount(), 0);
}

// Text may enter expr only through the tokens.
class BlockedText : public CalculatorTest {
protected:
    // The base SetUp comes first because Type needs its window. The clipboard text "99" occurs
    // nowhere in "1 + 2", so a paste that gets through is visible.
    void SetUp() override {
        CalculatorTest::SetUp();
        Type("1+2");
        QGuiApplication::clipboard()->setText("99");
    }
    // Checks the text box and the token list separately, since foreign text could change one
    // without the other.
    void ExpectUnchanged() {
        EXPECT_EQ(ExprText(), "1 + 2");
        EXPECT_EQ(Window().Tokens().text(), "1 + 2");
    }
};

TEST_F(BlockedText, PasteKeys) {
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    ExpectUnchanged();
}

TEST_F(BlockedText, ContextMenuOffersNoPaste) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                           Expr()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Expr(), &menu);
    // sendEvent returns after the event was handled, so a menu opened by it would already be the
    // active popup.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ExpectUnchanged();
}

TEST_F(BlockedText, MiddleClickDoesNotPasteTheSelection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "no selection on this platform; the X11 run covers it";
    clipboard->setText("99", QClipboard::Selection);
    QTest::mouseClick(Expr(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    ExpectUnchanged();
}

TEST_F(BlockedText, DropIsRefused) {
    QMimeData data;
    data.setText("99");
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Expr(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The drop is sent although the drag was refused on entry, so the drop handler is tested on
    // its own.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Expr(), &drop);
    ExpectUnchanged();
}

TEST_F(BlockedText, InputMethodTextIsDropped) {
    EXPECT_FALSE(Expr()->testAttribute(Qt::WA_InputMethodEnabled));
    // Sent directly, the event reaches the box even with input methods switched off, so the
    // handler itself must discard the text.
    QInputMethodEvent commit;
    commit.setCommitString("99");
    QApplication::sendEvent(Expr(), &commit);
    ExpectUnchanged();
}

TEST_F(BlockedText, AnEditThatBypassesTheTokensIsUndone) {
    Expr()->insert("99"); // what any user edit of the text box comes down to
    ExpectUnchanged();
    // The next key still lands at the end, so undoing the edit also left a usable caret.
    Press(Qt::Key_4);
    EXPECT_EQ(ExprText(), "1 + 24");
}

TEST_F(BlockedText, TheMousePlacesTheCaretForTheNextKey) {
    PlaceCaretWithTheMouse(1);
    Press(Qt::Key_7);
    EXPECT_EQ(ExprText(), "17 + 2");
}

TEST_F(BlockedText, AMouseSelectionIsNotReplacedByTyping) {
    // Selecting all puts the caret at the end, so the 7 is appended and the selection is dropped
    // rather than overwritten.
    Expr()->selectAll();
    Press(Qt::Key_7);
    EXPECT_EQ(ExprText(), "1 + 27");
    EXPECT_FALSE(Expr()->hasSelectedText());
}

} // namespace
} // namespace tav::testing
