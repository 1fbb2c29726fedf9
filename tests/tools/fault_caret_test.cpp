// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The caret under the fault: its column for characters of one and two
// columns and of none, control characters made visible, and long lines cut
// around the fault.
#include "text/utf8.h"
#include "tools/fault_caret.h"

#include <clocale>
#include <cwchar>
#include <gtest/gtest.h>
#include <string>

namespace tav {
namespace {

// The columns a shown line takes, counted independently of PointAt's cuts.
int Columns(const std::string& utf8) {
    int columns = 0;
    // wcwidth gives -1 for a control character, so one left raw in the line would make the sum too
    // small.
    for (const char32_t c : Utf8ToCodePoints(utf8))
        columns += ::wcwidth(static_cast<wchar_t>(c));
    return columns;
}

// The character that starts at a column of a shown line.
std::string CharAtColumn(const std::string& utf8, int column) {
    // A column inside a wide character is never met: over one that starts at 2, the count goes
    // from 2 to 4, and asking for 3 ends in "<inside a character>". A column equal to the full
    // width gives "<end>". A combining mark is returned before the character that follows it at
    // the same column.
    int at = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8(utf8, i);
        if (at == column) return utf8.substr(i, c.length);
        at += ::wcwidth(static_cast<wchar_t>(c.character));
        i += c.length;
    }
    return at == column ? "<end>" : "<inside a character>";
}

// wcwidth answers by the current LC_CTYPE, so both the helpers above and the expected columns need
// the UTF-8 locale.
class FaultCaret : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

struct CaretCase {
    const char* name;
    const char* line;
    int pos;
    const char* shown;
    int column;
};
void PrintTo(const CaretCase& row, std::ostream* os) {
    *os << row.name;
}

class CaretColumns : public FaultCaret, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(CaretColumns, StandsUnderTheCharacterAtThePosition) {
    const CaretCase& c = GetParam();
    // At 80 columns none of these short lines is cut, so any change in the shown text comes from
    // replaced characters.
    const CaretLines got = PointAt(c.line, c.pos, 80);
    EXPECT_EQ(got.line, c.shown);
    EXPECT_EQ(got.column, c.column);
}

const CaretCase kCaretCases[] = {
    {"ascii", "2 + )", 5, "2 + )", 4},
    {"first", ")", 1, ")", 0},
    {"past_the_end", "2 +", 4, "2 +", 3},
    {"no_position", "   ", 0, "   ", 0},
    {"after_root_and_pi", "\u221A4 * \u03C0 + )", 10, "\u221A4 * \u03C0 + )", 9},
    {"under_a_root", "\u221A)", 1, "\u221A)", 0},
    {"after_wide_characters", "2+\u4E2D\u4E2D", 4, "2+\u4E2D\u4E2D", 4},
    {"after_a_combining_mark", "e\u0301+)", 4, "e\u0301+)", 2},
    {"tab_as_caret_notation", "2\t+)", 4, "2^I+)", 4},
    {"escape_made_harmless", "\x1b[2J)", 5, "^[[2J)", 5},
    {"c1_control_replaced", "\u009b2J)", 4, "\uFFFD2J)", 3},
    {"invalid_byte_counts_one", "\xff+)", 3, "\uFFFD+)", 2},
};

INSTANTIATE_TEST_SUITE_P(Table, CaretColumns, ::testing::ValuesIn(kCaretCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct CutCase {
    const char* name;
    std::string line;
    int pos;
    int columns;
};
void PrintTo(const CutCase& row, std::ostream* os) {
    *os << row.name;
}

class CutLines : public FaultCaret, public ::testing::WithParamInterface<CutCase> {};

// A line that does not fit is cut to fit, and the caret still points at the
// character at the position.
TEST_P(CutLines, FitAndKeepTheCaretOnTheFault) {
    const CutCase& c = GetParam();
    const CaretLines got = PointAt(c.line, c.pos, c.columns);
    // A caret past the last character needs a cell of its own, which the added 1 counts.
    // Everything must fit in one column less than the width: at 40, a fault past the end leaves at
    // most 38 columns for the text.
    EXPECT_LE(Columns(got.line) + (got.column >= Columns(got.line) ? 1 : 0), c.columns - 1)
        << got.line;
    const std::u32string chars = Utf8ToCodePoints(c.line);
    std::string expected = "<end>";
    // Position 121 in a line of 120 characters means the end. Otherwise the character is taken at
    // pos - 1, so the cases need a position of at least 1.
    if (c.pos <= static_cast<int>(chars.size())) {
        expected.clear();
        AppendUtf8(expected, chars[static_cast<std::size_t>(c.pos - 1)]);
    }
    EXPECT_EQ(CharAtColumn(got.line, got.column), expected) << got.line;
}

std::string Repeated(const std::string& part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += part;
    return s;
}

// The positions follow from the repeats: 60 times "1+" is 120 characters, so the ")" after them is
// at 121. The expected character is read from the line at that position, so a wrong number here
// would not fail but check another character.
const CutCase kCutCases[] = {
    {"fault_at_the_end", Repeated("1+", 60) + ")", 121, 40},
    {"fault_past_the_end", Repeated("1+", 60), 121, 40},
    {"fault_at_the_start", ")" + Repeated("+1", 60), 1, 40},
    {"fault_in_the_middle", Repeated("1+", 30) + ")" + Repeated("+1", 30), 61, 40},
    {"wide_characters", Repeated("\u4E2D", 50) + ")", 51, 30},
    {"roots_and_pis", Repeated("\u221A\u03C0", 40) + ")", 81, 25},
};

INSTANTIATE_TEST_SUITE_P(Table, CutLines, ::testing::ValuesIn(kCutCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FaultCaret, ALineThatFitsIsNotCut) {
    const std::string line = Repeated("1+", 39) + ")"; // 79 columns
    // At a width of 80, 79 columns can be used. Position 79 puts the caret in the last of them;
    // position 80 needs an eightieth and forces a cut, which a width of 81 avoids.
    EXPECT_EQ(PointAt(line, 79, 80).line, line) << "the caret under the last character";
    EXPECT_NE(PointAt(line, 80, 80).line, line) << "the caret after it needs one more";
    EXPECT_EQ(PointAt(line, 80, 81).line, line);
    EXPECT_EQ(PointAt(line, 80, 0).line, line) << "no width, no cut";
}

TEST_F(FaultCaret, ACutIsMarked) {
    // The fault has 60 characters on either side, far more than 40 columns hold, so both ends are
    // cut and both carry the dots.
    const std::string line = Repeated("1+", 30) + ")" + Repeated("+1", 30);
    const CaretLines got = PointAt(line, 61, 40);
    EXPECT_EQ(got.line.substr(0, 3), "...");
    EXPECT_EQ(got.line.substr(got.line.size() - 3), "...");
}

} // namespace
} // namespace tav
