// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard map as one table: key code, modifiers and mode to the action.
#include "calculator/entry/key_map.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tav {
namespace {

// Runs rows of key, modifiers and mode through MapKey and compares the returned command and
// argument. No window or engine takes part, so a failing row points at the mapping itself. Small
// constexpr helpers build the keys and the expected actions, which keeps a row on one line. Rows
// that expect Nothing matter as much as the others: they pin down keys that must stay without
// effect in a mode.
struct KeyCase {
    const char* name;
    // Letters and main keyboard digits are given by their character, letters in upper case; Shift
    // is a separate flag and does not change the code.
    ui::VirtualKey key;
    // Decides the meaning of X, G, Enter and the equals key in the rows below; Ctrl+C clears in
    // both modes.
    int mode;
    KeyAction action;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const KeyCase& row, std::ostream* os) {
    *os << row.name;
}

constexpr int kCalc = kCalculationMode;
constexpr int kGraph = kGraphMode;
// Modifiers that are not named keep their defaults. Designated initializers must follow the order
// in which the members are declared, so a reordered VirtualKey would stop these helpers from
// compiling.
constexpr ui::VirtualKey Plain(int code) {
    return {.code = code};
}
constexpr ui::VirtualKey Shift(int code) {
    return {.code = code, .shift = true};
}
constexpr ui::VirtualKey Ctrl(int code) {
    return {.code = code, .ctrl = true};
}
constexpr ui::VirtualKey Alt(int code) {
    return {.code = code, .alt = true};
}
// Serves the row on precedence: with both modifiers held, 3 must store to slot 3 as with Ctrl, not
// fetch as with Alt.
constexpr ui::VirtualKey CtrlAlt(int code) {
    return {.code = code, .ctrl = true, .alt = true};
}
// Takes the index of an entry key, not the digit on it: the digit 3 is Entry(5) and the digit 6 is
// Entry(12).
constexpr KeyAction Entry(int i) {
    return {KeyCommand::EntryKey, i};
}
// The argument is a slot number for the clipboard commands and 0, 1 or 2 for sin, cos and tan. It
// is compared for the other commands too, so those must return 0.
constexpr KeyAction Do(KeyCommand c, int arg = 0) {
    return {c, arg};
}
// The default KeyAction stands for a key without effect; MapKey must return its command and its
// argument alike.
constexpr KeyAction Nothing{};

class KeyMapTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTable, RunsTheAction) {
    const KeyCase& c = GetParam();
    const KeyAction got = MapKey(c.key, c.mode);
    // Command and argument are checked apart, so a failure tells a wrong command from a right one
    // with the wrong key or slot.
    EXPECT_EQ(got.command, c.action.command);
    EXPECT_EQ(got.arg, c.action.arg);
}

// Ctrl gives letters a second meaning: E alone types the exponent (14), Ctrl+E the constant e
// (25). Slots run from 1 to 8, so 9 and 0 do nothing with Ctrl. Shift changes the main keyboard's
// 0, 6, 8 and 9 but not the 1, and the keypad's 8 ignores it: Shift+8 is times (16), Shift with
// keypad 8 still types 8 (10). In graph mode Enter shows the graph while the equals key does
// nothing.
const KeyCase kKeys[] = {
    // Ctrl table
    {"ctrl_h_hyp", Ctrl('H'), kCalc, Do(KeyCommand::HypTrig)},
    {"ctrl_a_arc", Ctrl('A'), kCalc, Do(KeyCommand::ArcTrig)},
    {"ctrl_e_e", Ctrl('E'), kCalc, Entry(25)},
    {"ctrl_p_e_power", Ctrl('P'), kCalc, Entry(19)},
    {"ctrl_t_ten_power", Ctrl('T'), kCalc, Do(KeyCommand::TenExpo)},
    {"ctrl_r_root_parenthesis", Ctrl('R'), kCalc, Entry(20)},
    {"ctrl_n_last_answer", Ctrl('N'), kCalc, Do(KeyCommand::LastAnswer)},
    {"ctrl_c_clears", Ctrl('C'), kCalc, Do(KeyCommand::Clear)},
    {"ctrl_c_clears_in_graph_mode", Ctrl('C'), kGraph, Do(KeyCommand::Clear)},
    {"ctrl_1_stores", Ctrl('1'), kCalc, Do(KeyCommand::ClipStore, 1)},
    {"ctrl_8_stores", Ctrl('8'), kCalc, Do(KeyCommand::ClipStore, 8)},
    {"ctrl_keypad_3_stores", Ctrl(ui::vk::Numpad0 + 3), kCalc, Do(KeyCommand::ClipStore, 3)},
    {"ctrl_9_nothing", Ctrl('9'), kCalc, Nothing},
    {"ctrl_0_nothing", Ctrl('0'), kCalc, Nothing},
    {"ctrl_s_nothing", Ctrl('S'), kCalc, Nothing},
    {"ctrl_wins_over_alt", CtrlAlt('3'), kCalc, Do(KeyCommand::ClipStore, 3)},
    // Alt table
    {"alt_1_fetches", Alt('1'), kCalc, Do(KeyCommand::ClipFetch, 1)},
    {"alt_keypad_8_fetches", Alt(ui::vk::Numpad0 + 8), kGraph, Do(KeyCommand::ClipFetch, 8)},
    {"alt_9_nothing", Alt('9'), kCalc, Nothing},
    {"alt_s_nothing", Alt('S'), kCalc, Nothing},
    // plain table: letters
    {"s_sin", Plain('S'), kCalc, Do(KeyCommand::Trig, 0)},
    {"c_cos", Plain('C'), kCalc, Do(KeyCommand::Trig, 1)},
    {"t_tan", Plain('T'), kCalc, Do(KeyCommand::Trig, 2)},
    {"shift_s_sin", Shift('S'), kCalc, Do(KeyCommand::Trig, 0)},
    {"l_log", Plain('L'), kCalc, Entry(26)},
    {"n_ln", Plain('N'), kCalc, Entry(27)},
    {"p_pi", Plain('P'), kCalc, Entry(3)},
    {"r_root", Plain('R'), kCalc, Entry(4)},
    {"f_factorial", Plain('F'), kCalc, Entry(23)},
    {"b_abs", Plain('B'), kCalc, Entry(18)},
    {"i_int", Plain('I'), kCalc, Entry(29)},
    {"x_in_graph_mode", Plain('X'), kGraph, Entry(28)},
    {"x_in_calculation_mode", Plain('X'), kCalc, Nothing},
    {"v_avogadro", Plain('V'), kCalc, Do(KeyCommand::Avogadro)},
    {"e_exponent", Plain('E'), kCalc, Entry(14)},
    {"g_in_graph_mode", Plain('G'), kGraph, Do(KeyCommand::ShowGraph)},
    {"g_in_calculation_mode", Plain('G'), kCalc, Nothing},
    {"a_nothing", Plain('A'), kCalc, Nothing},
    // plain table: digits of the main keyboard and the keypad
    {"0", Plain('0'), kCalc, Entry(0)},
    {"shift_0_close", Shift('0'), kCalc, Entry(22)},
    {"keypad_0", Plain(ui::vk::Numpad0), kCalc, Entry(0)},
    {"1", Plain('1'), kCalc, Entry(1)},
    {"shift_1_still_1", Shift('1'), kCalc, Entry(1)},
    {"keypad_1", Plain(ui::vk::Numpad0 + 1), kCalc, Entry(1)},
    {"2", Plain('2'), kCalc, Entry(2)},
    {"3", Plain('3'), kCalc, Entry(5)},
    {"4", Plain('4'), kCalc, Entry(6)},
    {"5", Plain('5'), kCalc, Entry(7)},
    {"6", Plain('6'), kCalc, Entry(12)},
    {"shift_6_power", Shift('6'), kCalc, Entry(24)},
    {"7", Plain('7'), kCalc, Entry(11)},
    {"8", Plain('8'), kCalc, Entry(10)},
    {"shift_8_times", Shift('8'), kCalc, Entry(16)},
    {"keypad_8", Plain(ui::vk::Numpad0 + 8), kCalc, Entry(10)},
    {"shift_keypad_8_still_8", Shift(ui::vk::Numpad0 + 8), kCalc, Entry(10)},
    {"9", Plain('9'), kCalc, Entry(9)},
    {"shift_9_open", Shift('9'), kCalc, Entry(21)},
    {"keypad_9", Plain(ui::vk::Numpad0 + 9), kCalc, Entry(9)},
    // plain table: other keys
    {"keypad_separator_point", Plain(ui::vk::Separator), kCalc, Entry(8)},
    {"keypad_decimal_point", Plain(ui::vk::Decimal), kCalc, Entry(8)},
    {"delete", Plain(ui::vk::Delete), kCalc, Do(KeyCommand::Delete)},
    {"equals_evaluates", Plain(ui::vk::Equal), kCalc, Do(KeyCommand::Evaluate)},
    {"shift_equals_evaluates", Shift(ui::vk::Equal), kCalc, Do(KeyCommand::Evaluate)},
    {"equals_in_graph_mode", Plain(ui::vk::Equal), kGraph, Nothing},
    {"enter_evaluates", Plain(ui::vk::Return), kCalc, Do(KeyCommand::Evaluate)},
    {"enter_in_graph_mode", Plain(ui::vk::Return), kGraph, Do(KeyCommand::ShowGraph)},
    {"left", Plain(ui::vk::Left), kCalc, Do(KeyCommand::Left)},
    {"right", Plain(ui::vk::Right), kCalc, Do(KeyCommand::Right)},
    {"up_power", Plain(ui::vk::Up), kCalc, Entry(24)},
    {"down_nothing", Plain(ui::vk::Down), kCalc, Nothing},
    {"backspace", Plain(ui::vk::Back), kCalc, Do(KeyCommand::Backspace)},
    {"keypad_minus", Plain(ui::vk::Subtract), kCalc, Entry(17)},
    {"keypad_divide", Plain(ui::vk::Divide), kCalc, Entry(15)},
    {"slash_divides", Plain(ui::vk::Slash), kCalc, Entry(15)},
    {"shift_slash_divides", Shift(ui::vk::Slash), kCalc, Entry(15)},
    {"keypad_plus", Plain(ui::vk::Add), kCalc, Entry(13)},
    {"keypad_multiply", Plain(ui::vk::Multiply), kCalc, Entry(16)},
    {"main_minus_nothing", Plain(ui::vk::Minus), kCalc, Nothing},
    {"main_period_nothing", Plain(ui::vk::Period), kCalc, Nothing},
};

// Row names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, KeyMapTable, ::testing::ValuesIn(kKeys),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tav
