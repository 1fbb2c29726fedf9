// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The guide's keyboard tables as read from the keyboard map, and their
// Markdown and roff forms.
#include "docs/guide/key_guide.h"

#include <gtest/gtest.h>
#include <string>

namespace tav {
namespace {

// Looks up rows by exact title and key label in the tables that KeyGuide() builds, and compares
// the action text with what each case expects. Two more tests walk those tables for rows that must
// be absent. The last three work on small hand-made tables instead, so the Markdown and roff
// writers are checked apart from the keyboard map.
struct RowCase {
    const char* name;
    const char* table;
    const char* keys;
    const char* action;
};

// Both strings must match exactly, and the first match wins; null means no such table or no such
// row. The pointer leads into the caller's vector, so the caller has to keep that vector in a
// variable for as long as it uses the row.
const KeyGuideRow* FindRow(const std::vector<KeyGuideTable>& tables, const std::string& table,
                           const std::string& keys) {
    for (const KeyGuideTable& t : tables)
        if (t.title == table)
            for (const KeyGuideRow& row : t.rows)
                if (row.keys == keys) return &row;
    return nullptr;
}

class KeyGuideRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(KeyGuideRows, SayWhatTheMapDoes) {
    const RowCase& c = GetParam();
    const std::vector<KeyGuideTable> tables = KeyGuide();
    const KeyGuideRow* row = FindRow(tables, c.table, c.keys);
    // ASSERT, not EXPECT: the next statement dereferences the row.
    ASSERT_NE(row, nullptr) << "no row " << c.keys << " in " << c.table;
    EXPECT_EQ(row->action, c.action);
}

// The key labels are compared as whole strings, so the order within a shared row matters: "7,
// keypad 7" but "keypad /, /".
const RowCase kRowCases[] = {
    // a main-keyboard digit and its keypad twin make one row
    {"DigitAndKeypadDigit", "Keys alone", "7, keypad 7", "inserts `\"7\"`"},
    // the inserted text with its blanks, in UTF-8
    {"OperatorWithBlanks", "Keys alone", "keypad +", "inserts `\" + \"`"},
    {"RootSign", "Keys alone", "R", "inserts `\"\u221a \"`"},
    {"Pi", "Keys alone", "P", "inserts `\"\u03c0\"`"},
    {"SlashAndKeypadDivide", "Keys alone", "keypad /, /", "inserts `\" / \"`"},
    {"TrigWithItsModifiers", "Keys alone", "S",
     "inserts `\"sin \"`; after arc `\"arcsin \"`, after hyp `\"sinh \"`"},
    {"AvogadroFromItsKeys", "Keys alone", "V", "inserts Avogadro's number, `\"6.022 E23\"`"},
    // keys that differ between the modes
    {"EqualsKeyInCalculationOnly", "Keys alone", "= (the key with = and +)",
     "evaluates the expression (in calculation mode only)"},
    {"XInGraphOnly", "Keys alone", "X", "inserts `\"x\"` (in graph mode only)"},
    {"EnterInBothModes", "Keys alone", "Enter",
     "evaluates the expression; in graph mode opens the graph window, which plots the "
     "expression"},
    {"Backspace", "Keys alone", "Backspace", "deletes the token before the caret"},
    // Shift only where it changes the key
    {"ShiftEight", "With Shift", "Shift+8", "inserts `\" * \"`"},
    {"ShiftZero", "With Shift", "Shift+0", "inserts `\")\"`"},
    // Ctrl and Alt, the slots in one row each
    {"CtrlT", "With Ctrl", "Ctrl+T", "inserts `\"10^\"`"},
    {"CtrlC", "With Ctrl", "Ctrl+C", "clears the expression"},
    {"CtrlSlots", "With Ctrl", "Ctrl+1 to Ctrl+8, main keyboard or keypad",
     "stores the display's text in the slot of that number"},
    {"AltSlots", "With Alt", "Alt+1 to Alt+8, main keyboard or keypad",
     "inserts the text of the slot of that number"},
};

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, KeyGuideRows, ::testing::ValuesIn(kRowCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KeyGuide, ListsNoKeyThatDoesNothing) {
    const std::vector<KeyGuideTable> tables = KeyGuide();
    // Each of the five labels is looked up in both tables, ten lookups in all.
    for (const char* keys : {"- (main keyboard)", ". (main keyboard)", "Shift+1", "Tab", "Esc"})
        for (const char* table : {"Keys alone", "With Shift"})
            EXPECT_EQ(FindRow(tables, table, keys), nullptr) << keys << " in " << table;
}

TEST(KeyGuide, ShiftedLettersAndKeypadAreNotListed) {
    for (const KeyGuideTable& table : KeyGuide()) {
        if (table.title != "With Shift") continue;
        // Without this check an empty table would pass, as the loop below would have nothing to
        // look at.
        EXPECT_FALSE(table.rows.empty());
        for (const KeyGuideRow& row : table.rows) {
            // "Shift+" takes six characters, so the digit of "Shift+8" is at index 6 and the label
            // is 7 long. The length is tested first, which keeps the index in range; "Shift+A"
            // then fails on the digit.
            EXPECT_TRUE(row.keys.size() == 7 && row.keys[6] >= '0' && row.keys[6] <= '9')
                << row.keys;
        }
    }
}

// The star in the key cell and the bare underscores gain a backslash, while those between
// backticks stay as they are. The bar is escaped because it would otherwise end the cell.
TEST(KeyGuideMarkdown, EscapesOutsideLiteralsOnly) {
    const std::vector<KeyGuideTable> tables = {
        {"Sample", {{"keypad *", "inserts `\" * \"` | not `_` _here_"}}}};
    EXPECT_EQ(KeyGuideMarkdown(tables),
              "### Sample\n\n| Key | What it does |\n|---|---|\n"
              "| keypad \\* | inserts `\" * \"` \\| not `_` \\_here\\_ |\n");
}

// Here @ separates the cells, and \& keeps a leading dot or quote from being read as a request.
// The literal turns bold without its backticks, its blank becomes an unbreakable one, and the root
// sign is written by its code point.
TEST(KeyGuideRoff, EscapesForTbl) {
    const std::vector<KeyGuideTable> tables = {
        {"Sample", {{"keypad -", "inserts `\"\u221a \"` or \\"}}}};
    EXPECT_EQ(KeyGuideRoff(tables), ".SS Sample\n.TS\ntab(@) nokeep;\nlb lb\nl lx.\n"
                                    "Key@What it does\n_\n"
                                    "\\&keypad \\-@T{\n"
                                    "\\&inserts \\fB\\(dq\\[u221A]\\ \\(dq\\fR or \\e\nT}\n.TE\n");
}

// An @ would split the row even inside a literal, so it is refused, not escaped. A backtick
// without its partner is refused by both writers.
TEST(KeyGuideRoff, RefusesTheCellSeparatorAndAnOpenLiteral) {
    EXPECT_THROW(KeyGuideRoff({{"Sample", {{"Shift+2", "inserts `\"@\"`"}}}}), KeyGuideError);
    EXPECT_THROW(KeyGuideRoff({{"Sample", {{"S", "inserts `\"sin \""}}}}), KeyGuideError);
    EXPECT_THROW(KeyGuideMarkdown({{"Sample", {{"S", "inserts `\"sin \""}}}}), KeyGuideError);
}

} // namespace
} // namespace tav
