// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard map through the window: each row is one key as Qt delivers it
// from a US keyboard (key, modifiers, keypad or not) in one mode, pressed with
// "1 + 2" in expr and the caret at its end; the row states what expr, the
// caret, the answer display and the pending modifier show afterwards.
#include "calculator/app_state.h"
#include "tests/calculator/calculator_fixture.h"
#include "ui/beep.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace tav::testing {
namespace {

// kCalc and kGraph stand for the same constants that SharedState().Mode holds, so the mode column
// of a row can be compared with the shared state directly.
constexpr int kCalc = kCalculationMode;
constexpr int kGraph = kGraphMode;
// Caret positions count from 0, so -1 can't be a real one. The test replaces it with the length of
// the expected text: 5 for "1 + 2", 6 for "1 + 2π".
constexpr int kEnd = -1;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
// Qt sets this flag on keys of the numeric pad, and the map depends on it: Key_Plus with kPad
// types " + ", while Key_Plus with Shift evaluates.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// An aggregate filled by position. The last three fields have defaults, so a row may stop after
// text; a row that states ans or pending must spell out the fields before it, which is why kEnd
// and nullptr appear in such rows.
struct KeyRow {
    const char* name;
    // The key after Shift has acted on it, as Qt reports it: Shift+8 is Key_Asterisk, not Key_8.
    // The modifiers column still carries kShift for it.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int mode;
    // The whole text, not just what the key added. "1 + 20" is the 2 with a 0 typed straight after
    // it, and "" means that expr was emptied.
    const char* text;          // expr afterwards (UTF-8)
    int caret = kEnd;          // kEnd: at the end of the text
    // nullptr and "" differ: nullptr compares with the display as it was before the key, "" would
    // demand an empty display.
    const char* ans = nullptr; // nullptr: the display is unchanged
    const char* pending = "";  // "ARC", "HYP" or "" for none
};

// Keys that leave "1 + 2" and its caret alone.
#define UNCHANGED "1 + 2"

const KeyRow kKeys[] = {
    // Plain letters, with or without Shift.
    {"s_sin", Qt::Key_S, kNone, kCalc, "1 + 2sin "},
    {"shift_s_sin", Qt::Key_S, kShift, kCalc, "1 + 2sin "},
    {"c_cos", Qt::Key_C, kNone, kCalc, "1 + 2cos "},
    {"t_tan", Qt::Key_T, kNone, kCalc, "1 + 2tan "},
    {"l_log", Qt::Key_L, kNone, kCalc, "1 + 2log "},
    {"n_ln", Qt::Key_N, kNone, kCalc, "1 + 2ln "},
    {"p_pi", Qt::Key_P, kNone, kCalc, "1 + 2π"},
    {"r_root", Qt::Key_R, kNone, kCalc, "1 + 2√ "},
    {"f_factorial", Qt::Key_F, kNone, kCalc, "1 + 2!"},
    {"b_abs", Qt::Key_B, kNone, kCalc, "1 + 2abs "},
    {"i_int", Qt::Key_I, kNone, kCalc, "1 + 2int "},
    {"v_avogadro", Qt::Key_V, kNone, kCalc, "1 + 26.022 E23"},
    {"e_exponent", Qt::Key_E, kNone, kCalc, "1 + 2 E"},
    {"x_nothing_in_calculation_mode", Qt::Key_X, kNone, kCalc, UNCHANGED},
    {"x_in_graph_mode", Qt::Key_X, kNone, kGraph, "1 + 2x"},
    {"g_nothing_in_calculation_mode", Qt::Key_G, kNone, kCalc, UNCHANGED},
    {"a_not_in_the_map", Qt::Key_A, kNone, kCalc, UNCHANGED},
    {"z_not_in_the_map", Qt::Key_Z, kNone, kCalc, UNCHANGED},
    // Main keyboard digits; Shift matters only for 0, 6, 8 and 9.
    {"digit_0", Qt::Key_0, kNone, kCalc, "1 + 20"},
    {"digit_1", Qt::Key_1, kNone, kCalc, "1 + 21"},
    {"digit_2", Qt::Key_2, kNone, kCalc, "1 + 22"},
    {"digit_3", Qt::Key_3, kNone, kCalc, "1 + 23"},
    {"digit_4", Qt::Key_4, kNone, kCalc, "1 + 24"},
    {"digit_5", Qt::Key_5, kNone, kCalc, "1 + 25"},
    {"digit_6", Qt::Key_6, kNone, kCalc, "1 + 26"},
    {"digit_7", Qt::Key_7, kNone, kCalc, "1 + 27"},
    {"digit_8", Qt::Key_8, kNone, kCalc, "1 + 28"},
    {"digit_9", Qt::Key_9, kNone, kCalc, "1 + 29"},
    {"shift_0_close", Qt::Key_ParenRight, kShift, kCalc, "1 + 2)"},
    {"shift_1_one", Qt::Key_Exclam, kShift, kCalc, "1 + 21"},
    {"shift_2_two", Qt::Key_At, kShift, kCalc, "1 + 22"},
    {"shift_5_five", Qt::Key_Percent, kShift, kCalc, "1 + 25"},
    {"shift_6_power", Qt::Key_AsciiCircum, kShift, kCalc, "1 + 2^"},
    {"shift_7_seven", Qt::Key_Ampersand, kShift, kCalc, "1 + 27"},
    {"shift_8_times", Qt::Key_Asterisk, kShift, kCalc, "1 + 2 * "},
    {"shift_9_open", Qt::Key_ParenLeft, kShift, kCalc, "1 + 2("},
    // Keypad.
    {"keypad_0", Qt::Key_0, kPad, kCalc, "1 + 20"},
    {"keypad_1", Qt::Key_1, kPad, kCalc, "1 + 21"},
    {"keypad_3", Qt::Key_3, kPad, kCalc, "1 + 23"},
    {"keypad_6", Qt::Key_6, kPad, kCalc, "1 + 26"},
    {"keypad_8", Qt::Key_8, kPad, kCalc, "1 + 28"},
    {"keypad_9", Qt::Key_9, kPad, kCalc, "1 + 29"},
    {"keypad_decimal_point", Qt::Key_Period, kPad, kCalc, "1 + 2."},
    {"keypad_separator", Qt::Key_Comma, kPad, kCalc, "1 + 2."},
    {"keypad_minus", Qt::Key_Minus, kPad, kCalc, "1 + 2 - "},
    {"keypad_plus", Qt::Key_Plus, kPad, kCalc, "1 + 2 + "},
    {"keypad_multiply", Qt::Key_Asterisk, kPad, kCalc, "1 + 2 * "},
    {"keypad_divide", Qt::Key_Slash, kPad, kCalc, "1 + 2 / "},
    {"keypad_enter_evaluates", Qt::Key_Enter, kPad, kCalc, UNCHANGED, kEnd, " 3."},
    // Punctuation of the main keyboard.
    {"slash_divides", Qt::Key_Slash, kNone, kCalc, "1 + 2 / "},
    {"shift_slash_divides", Qt::Key_Question, kShift, kCalc, "1 + 2 / "},
    {"period_nothing", Qt::Key_Period, kNone, kCalc, UNCHANGED},
    {"minus_nothing", Qt::Key_Minus, kNone, kCalc, UNCHANGED},
    {"equals_evaluates", Qt::Key_Equal, kNone, kCalc, UNCHANGED, kEnd, " 3."},
    {"shift_equals_evaluates", Qt::Key_Plus, kShift, kCalc, UNCHANGED, kEnd, " 3."},
    {"equals_nothing_in_graph_mode", Qt::Key_Equal, kNone, kGraph, UNCHANGED},
    {"comma_nothing", Qt::Key_Comma, kNone, kCalc, UNCHANGED},
    {"space_nothing", Qt::Key_Space, kNone, kCalc, UNCHANGED},
    // Named keys.
    {"enter_evaluates", Qt::Key_Return, kNone, kCalc, UNCHANGED, kEnd, " 3."},
    {"up_power", Qt::Key_Up, kNone, kCalc, "1 + 2^"},
    {"left_one_token", Qt::Key_Left, kNone, kCalc, UNCHANGED, 4},
    {"right_at_the_end_stays", Qt::Key_Right, kNone, kCalc, UNCHANGED},
    {"delete_at_the_end_nothing", Qt::Key_Delete, kNone, kCalc, UNCHANGED},
    {"backspace_last_token", Qt::Key_Backspace, kNone, kCalc, "1 + "},
    {"home_nothing", Qt::Key_Home, kNone, kCalc, UNCHANGED},
    {"end_nothing", Qt::Key_End, kNone, kCalc, UNCHANGED},
    {"down_nothing", Qt::Key_Down, kNone, kCalc, UNCHANGED},
    {"tab_nothing", Qt::Key_Tab, kNone, kCalc, UNCHANGED},
    {"escape_nothing", Qt::Key_Escape, kNone, kCalc, UNCHANGED},
    {"insert_nothing", Qt::Key_Insert, kNone, kCalc, UNCHANGED},
    {"shift_insert_no_paste", Qt::Key_Insert, kShift, kCalc, UNCHANGED},
    {"f1_nothing", Qt::Key_F1, kNone, kCalc, UNCHANGED},
    // Ctrl table, whatever else is held.
    {"ctrl_h_hyp", Qt::Key_H, kCtrl, kCalc, UNCHANGED, kEnd, nullptr, "HYP"},
    {"ctrl_a_arc", Qt::Key_A, kCtrl, kCalc, UNCHANGED, kEnd, nullptr, "ARC"},
    {"ctrl_shift_h_hyp", Qt::Key_H, kCtrl | kShift, kCalc, UNCHANGED, kEnd, nullptr, "HYP"},
    {"ctrl_e_constant", Qt::Key_E, kCtrl, kCalc, "1 + 2e"},
    {"ctrl_alt_e_constant", Qt::Key_E, kCtrl | kAlt, kCalc, "1 + 2e"},
    {"ctrl_p_exponential", Qt::Key_P, kCtrl, kCalc, "1 + 2e^"},
    {"ctrl_t_ten_power", Qt::Key_T, kCtrl, kCalc, "1 + 210^"},
    {"ctrl_r_root_parenthesis", Qt::Key_R, kCtrl, kCalc, "1 + 2√("},
    {"ctrl_n_last_answer", Qt::Key_N, kCtrl, kCalc, "1 + 2 0"},
    {"ctrl_c_clears", Qt::Key_C, kCtrl, kCalc, ""},
    {"ctrl_c_clears_in_graph_mode", Qt::Key_C, kCtrl, kGraph, ""},
    {"ctrl_v_no_paste", Qt::Key_V, kCtrl, kCalc, UNCHANGED},
    {"ctrl_x_no_cut", Qt::Key_X, kCtrl, kCalc, UNCHANGED},
    {"ctrl_z_no_undo", Qt::Key_Z, kCtrl, kCalc, UNCHANGED},
    {"ctrl_s_not_sin", Qt::Key_S, kCtrl, kCalc, UNCHANGED},
    {"ctrl_9_nothing", Qt::Key_9, kCtrl, kCalc, UNCHANGED},
    // Alt table: only the digits 1 to 8 (the slots are empty here).
    {"alt_1_empty_slot", Qt::Key_1, kAlt, kCalc, UNCHANGED},
    {"alt_keypad_8_empty_slot", Qt::Key_8, kAlt | kPad, kCalc, UNCHANGED},
    {"alt_9_nothing", Qt::Key_9, kAlt, kCalc, UNCHANGED},
    {"alt_s_not_sin", Qt::Key_S, kAlt, kCalc, UNCHANGED},
    {"alt_x_not_x", Qt::Key_X, kAlt, kGraph, UNCHANGED},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of KeyRow. Without it a failure would print the bytes of the struct instead of the row's name.
void PrintTo(const KeyRow& row, std::ostream* os) {
    *os << row.name;
}

// The leading :: is needed: inside tav::testing a bare "testing" would name this namespace and not
// GoogleTest's.
class KeyboardMap : public CalculatorTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyboardMap, KeyActsAsTheTableSays) {
    const KeyRow& row = GetParam();
    // Something a paste could bring in.
    QGuiApplication::clipboard()->setText("99");
    // The mode comes before the typing because a mode switch empties expr. The other way round,
    // the graph rows would press their key on an empty text.
    if (row.mode == kGraph) Click("GraphMode");
    ASSERT_EQ(SharedState().Mode, row.mode);
    Type("1+2");
    ASSERT_EQ(ExprText(), "1 + 2");
    // Taken per run since it depends on the mode: the display holds "0." at start and is empty
    // after the switch to graph mode.
    const QString ansBefore = AnsText();
    // Reset after the setup, so that the count checked below belongs to the one key under test.
    ui::ResetBeepCount();

    Press(row.key, row.modifiers);

    // π and √ take several bytes in UTF-8 but one QChar each. The conversion is needed for the
    // comparison and for text.size() to be a caret position.
    const QString text = QString::fromUtf8(row.text);
    EXPECT_EQ(ExprText(), text);
    EXPECT_EQ(Caret(), row.caret == kEnd ? text.size() : row.caret);
    EXPECT_EQ(AnsText(), row.ans ? QString::fromUtf8(row.ans) : ansBefore);
    QString pending;
    // Both flags are read, so a row with "ARC" also requires that HYP is hidden; the two together
    // would give "ARCHYP". isHidden() looks at the flag's own state and doesn't depend on its
    // parents being shown.
    if (!Find("arcFlag")->isHidden()) pending += "ARC";
    if (!Find("hypFlag")->isHidden()) pending += "HYP";
    EXPECT_EQ(pending, row.pending);
    // Holds for the rows that change nothing, too: a key without a meaning is ignored silently.
    EXPECT_EQ(ui::BeepCount(), 0);
    // Matters most for Tab, which Qt would otherwise use to move the focus to the next widget.
    EXPECT_TRUE(Expr()->hasFocus()) << "the focus stays on expr";
}

INSTANTIATE_TEST_SUITE_P(Calculator, KeyboardMap, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyRow>& row) {
                             // GoogleTest accepts letters, digits and underscores here and
                             // requires the names to be unique, so a new row needs a name of its
                             // own in that form.
                             return std::string(row.param.name);
                         });

class KeyPreview : public CalculatorTest {};

TEST_F(KeyPreview, KeysForAButtonWithTheFocusAlsoGoThroughTheMap) {
    // A click leaves the focus on expr; even a button that takes the focus
    // some other way types nothing itself.
    auto* seven = Find("EntryKey(11)");
    // setFocus() puts the focus on the "7" button without a click, since a click would hand it
    // straight back to expr. If Space then reached the button, expr would read "7".
    seven->setFocus();
    Press(Qt::Key_Space); // would click a focused button
    EXPECT_EQ(ExprText(), "");
    Press(Qt::Key_4);
    EXPECT_EQ(ExprText(), "4");
    EXPECT_TRUE(Expr()->hasFocus());
}

TEST_F(KeyPreview, ButtonClickReturnsTheFocusToExpr) {
    Click("EntryKey(11)");
    EXPECT_EQ(ExprText(), "7");
    EXPECT_TRUE(Expr()->hasFocus());
    // The keypad flag is needed for an operator here; the plus of the main keyboard would evaluate
    // the 7.
    Press(Qt::Key_Plus, kPad);
    EXPECT_EQ(ExprText(), "7 + ");
}

} // namespace
} // namespace tav::testing
