// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry/entry_keys.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(EntryKeys, TagsAddBlanksAroundOperatorsAndAfterNames) {
    const char* expected[kEntryKeyCount] = {
        "0",     "1", "2", "\xE3", "\xFB ", "3",   "4",    "5",   ".",    "9",
        "8",     "7", "6", " + ",  " E",    " / ", " * ",  " - ", "abs ", "e^",
        "\xFB(", "(", ")", "!",    "^",     "e",   "log ", "ln ", "x",    "int "};
    for (int i = 0; i < kEntryKeyCount; ++i)
        EXPECT_EQ(EntryKeyText(i), expected[i]) << i;
    EXPECT_EQ(EntryKeyText(-1), "");
    EXPECT_EQ(EntryKeyText(30), "");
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
    for (int k : kTenExpoKeys)
        ten += EntryKeyText(k);
    for (int k : kAvogadroKeys)
        avogadro += EntryKeyText(k);
    EXPECT_EQ(ten, "10^");
    EXPECT_EQ(avogadro, "6.022 E23");
}

} // namespace
} // namespace tav
