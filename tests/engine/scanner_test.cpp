// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The scanner's cursor, push-back and position map.
#include "engine/scanner.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tav {
namespace {

// Empty text reports position 0 instead of 1, and a push-back there must not take the cursor any
// lower.
TEST(Scanner, EmptyTextIsAtItsEndFromTheStart) {
    Scanner s;
    s.StartScan("");
    EXPECT_TRUE(s.ScanEnd());
    EXPECT_EQ(s.ScanPos(), 0);
    s.UngetChar();
    EXPECT_EQ(s.ScanPos(), 0); // never below 0
}

// In "12" two reads move the cursor to 3, one past the last character. The third read fails
// without moving it, so a single UngetChar is enough to make '2' readable again.
TEST(Scanner, GetAtTheEndLeavesTheCharacterUnchanged) {
    Scanner s;
    s.StartScan("12");
    char c = 0;
    s.GetChar(c);
    s.GetChar(c);
    EXPECT_EQ(c, '2');
    EXPECT_EQ(s.ScanPos(), 3);
    EXPECT_TRUE(s.ScanEnd());
    c = 'q';
    s.GetChar(c);
    EXPECT_EQ(c, 'q');
    s.UngetChar(); // the last character is readable again
    EXPECT_FALSE(s.ScanEnd());
    s.GetChar(c);
    EXPECT_EQ(c, '2');
}

TEST(Scanner, OperatorsAreTheSixCharacters) {
    // Walks every byte value, so characters that are negative as a signed char are tested too. The
    // string_view excludes the terminating zero, so 0 is expected not to be an operator.
    for (int c = 0; c < 256; ++c) {
        const bool expected =
            std::string_view("-+*/^!").find(static_cast<char>(c)) != std::string_view::npos;
        EXPECT_EQ(Scanner::IsOperator(static_cast<char>(c)), expected) << c;
    }
}

struct MapCase {
    const char* name;
    const char* entered;
    const char* stripped;
    // Places count from 1. For "1 2 3" entry 2 is 3, because the second kept character was entered
    // third; the last entry, 6, is one past the entered length.
    std::vector<int> map; // entries 0 .. stripped length + 1
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const MapCase& row, std::ostream* os) {
    *os << row.name;
}

class PositionMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(PositionMap, LeadsBackToTheEnteredPlaces) {
    const MapCase& c = GetParam();
    Scanner s;
    // Must come before the PosMap lookups, which ask about the text stripped here.
    EXPECT_EQ(s.RemoveSpaces(c.entered), c.stripped);
    for (std::size_t i = 0; i < c.map.size(); ++i)
        EXPECT_EQ(s.PosMap(static_cast<int>(i)), c.map[i]) << i;
}

const MapCase kMapCases[] = {
    {"no_blanks", "2+3", "2+3", {0, 1, 2, 3, 4}},
    {"spaced_digits", "1 2 3", "123", {0, 1, 3, 5, 6}},
    {"blanks_only", "   ", "", {0, 4}},
    {"leading_and_trailing", " 2+ ", "2+", {0, 2, 3, 5}},
    {"double_blank", "2 +  )", "2+)", {0, 1, 3, 6, 7}},
    {"tab_stays", "2\t 3", "2\t3", {0, 1, 2, 4, 5}},
};

INSTANTIATE_TEST_SUITE_P(Table, PositionMap, ::testing::ValuesIn(kMapCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tav
