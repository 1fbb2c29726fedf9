// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keys type: the texts that key presses in turn put into the box,
// and the values that the engine reads from them.
#include "calculator/entry/entry_keys.h"
#include "engine/engine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tav {
namespace {

namespace k = entry_key;

// Checks the texts of the entry keys in two ways: the keys of a row are joined into one string
// that a new Engine evaluates, and direct calls cover the edges of the index ranges. A row fails
// if either the spelling or the value is off, which keeps the key texts in step with what the
// engine reads. Blanks belong to the key texts themselves: three keys make "1 + 2".
struct Typed {
    const char* name;
    std::vector<int> keys;
    const char* text; // code page 437
    double value;
};
void PrintTo(const Typed& row, std::ostream* os) {
    *os << row.name;
}

class KeysInTurn : public ::testing::TestWithParam<Typed> {};

TEST_P(KeysInTurn, TypeTheTextThatTheEngineReads) {
    const Typed& c = GetParam();
    std::string text;
    for (const int key : c.keys)
        text += EntryKeyText(key);
    EXPECT_EQ(text, c.text);
    Engine engine;
    // The row "x" depends on this value: its text "x * 2" then gives 3 * 2 = 6.
    engine.XValue = 3;
    // Compares within 4 units in the last place, because rows such as e^2 may be rounded
    // differently by the engine and by std::exp.
    EXPECT_DOUBLE_EQ(engine.Evaluate(text), c.value);
    // A matching number alone does not prove success, so the error flag must be clear as well.
    EXPECT_FALSE(engine.ErrFlag) << engine.ErrMsg;
}

// Every key at least once; operators stand between blanks and names end in one.
const Typed kTyped[] = {
    {"digits",
     {k::One, k::Two, k::Three, k::Four, k::Five, k::Six, k::Seven, k::Eight, k::Nine, k::Zero},
     "1234567890",
     1234567890},
    {"point_and_exponent", {k::Two, k::Point, k::Five, k::Exponent, k::Three}, "2.5 E3", 2500},
    {"sum", {k::One, k::Plus, k::Two}, "1 + 2", 3},
    {"difference", {k::Nine, k::Minus, k::Four}, "9 - 4", 5},
    {"product", {k::Six, k::Times, k::Seven}, "6 * 7", 42},
    {"quotient", {k::Eight, k::Divide, k::Two}, "8 / 2", 4},
    {"power", {k::Two, k::Power, k::Three}, "2^3", 8},
    {"factorial", {k::Five, k::Factorial}, "5!", 120},
    {"parentheses",
     {k::Open, k::One, k::Plus, k::Two, k::Close, k::Times, k::Three},
     "(1 + 2) * 3",
     9},
    {"root", {k::Root, k::Nine}, "\xFB 9", 3},
    {"root_of", {k::RootOf, k::One, k::Six, k::Close}, "\xFB(16)", 4},
    {"pi", {k::Pi}, "\xE3", Pi},
    {"e", {k::E}, "e", std::exp(1.0)},
    {"e_power", {k::EPower, k::Two}, "e^2", std::exp(2.0)},
    {"log", {k::Log, k::One, k::Zero, k::Zero}, "log 100", 2},
    {"ln", {k::Ln, k::Open, k::E, k::Close}, "ln (e)", 1},
    {"abs", {k::Abs, k::Open, k::Minus, k::Three, k::Close}, "abs ( - 3)", 3},
    {"int", {k::Int, k::Seven, k::Point, k::Five}, "int 7.5", 7},
    {"x", {k::X, k::Times, k::Two}, "x * 2", 6},
};

INSTANTIATE_TEST_SUITE_P(EntryKeys, KeysInTurn, ::testing::ValuesIn(kTyped),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EntryKeys, EveryKeyTypesTextAndNoOtherIndexDoes) {
    for (int i = 0; i < kEntryKeyCount; ++i)
        EXPECT_FALSE(EntryKeyText(i).empty()) << "EntryKey(" << i << ")";
    // The indices just outside 0 to kEntryKeyCount - 1 must give an empty text.
    EXPECT_EQ(EntryKeyText(-1), "");
    EXPECT_EQ(EntryKeyText(kEntryKeyCount), "");
}

// A key's index is not the digit it types: in the keyboard map the digit 3 is key 5. Digits
// outside 0 to 9 give -1, which EntryKeyText in turn answers with an empty text.
TEST(EntryKeys, EachDigitHasTheKeyThatTypesIt) {
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_EQ(EntryKeyText(DigitKey(digit)), std::to_string(digit));
    EXPECT_EQ(DigitKey(-1), -1);
    EXPECT_EQ(DigitKey(10), -1);
}

TEST(EntryKeys, TrigNamesTakeTheirModifiers) {
    EXPECT_EQ(TrigText(0, false, false), "sin ");
    EXPECT_EQ(TrigText(1, false, false), "cos ");
    EXPECT_EQ(TrigText(2, false, false), "tan ");
    EXPECT_EQ(TrigText(0, true, false), "arcsin ");
    EXPECT_EQ(TrigText(1, true, false), "arccos ");
    EXPECT_EQ(TrigText(2, true, false), "arctan ");
    EXPECT_EQ(TrigText(0, false, true), "sinh ");
    EXPECT_EQ(TrigText(1, false, true), "cosh ");
    EXPECT_EQ(TrigText(2, false, true), "tanh ");
}

TEST(EntryKeys, TenExpoAndAvogadroPressTheirKeys) {
    std::string ten, avogadro;
    for (int key : kTenExpoKeys)
        ten += EntryKeyText(key);
    // Eight keys (6 . 0 2 2 E 2 3) make nine characters, since the exponent key brings its own
    // blank.
    for (int key : kAvogadroKeys)
        avogadro += EntryKeyText(key);
    EXPECT_EQ(ten, "10^");
    EXPECT_EQ(avogadro, "6.022 E23");
}

} // namespace
} // namespace tav
