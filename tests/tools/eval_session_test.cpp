// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the prompt prints for a line, without a terminal: answers as the
// display shows them, errors with the caret, the commands and their
// mistakes, blank, pasted and over-long lines, and the style around them.
#include "engine/engine.h"
#include "tools/eval_session.h"
#include "tools/line_reader.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tav {
namespace {

// Feeds lines to EvalSession::Handle and compares the exact text it appends with the text
// expected. Run makes a new session for each call over the fixture's engine_, so a mode or an x
// set by one line is there for the later lines of the same call. SessionLines drives Run from the
// kCases table; the plain tests cover texts that are searched or built up, a style, and the
// greeting. The character type set in SetUp belongs to the whole process, so TearDown puts "C"
// back for tests that follow.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
        // The table counts on degrees: after the refused ":rad 1", arccos(-1) must still print
        // 180.
        engine_.AngleMode = kDegrees;
    }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }

    // What the lines print, one after the other, in one session.
    std::string Run(const std::vector<std::string>& lines, SessionStyle style = {}) {
        EvalSession session(engine_, std::move(style));
        std::string out;
        for (const std::string& line : lines) {
            // A false return, as :quit gives, shows up as "<end>", and the loop goes on with the
            // lines left. So {":quit", "1"} gives "<end>" and then " 1.", while a :quit inside one
            // pasted string drops the rest of that string.
            if (!session.Handle(line, 80, out)) out += "<end>\n";
        }
        return out;
    }

    Engine engine_;
};

struct SessionCase {
    const char* name;
    std::vector<std::string> lines;
    const char* out;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// SessionCase.
void PrintTo(const SessionCase& row, std::ostream* os) {
    *os << row.name;
}

class SessionLines : public Session, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionLines, PrintWhatTheyShould) {
    EXPECT_EQ(Run(GetParam().lines), GetParam().out);
}

// An answer keeps its first column for the sign, hence " 5." but "-3.". Carets are indented by
// columns, not bytes: in the case with the root and pi nine columns stand before the ")", though
// they take twelve bytes.
const SessionCase kCases[] = {
    {"answer_as_the_display", {"2 + 3"}, " 5.\n"},
    {"answer_with_a_point", {"1 / 4"}, " .25\n"},
    {"answer_in_exponent_form", {"6.022E23"}, " 6.022E+23\n"},
    {"negative_answer", {"0 - 3"}, "-3.\n"},
    {"error_with_the_caret", {"2 + )"}, "2 + )\n    ^\nMissing a Factor or Term\n"},
    {"error_at_the_end", {"2 +"}, "2 +\n   ^\nUnexpected End\n"},
    {"error_after_root_and_pi",
     {"\u221A4 * \u03C0 + )"},
     "\u221A4 * \u03C0 + )\n         ^\nMissing a Factor or Term\n"},
    {"blank_lines_print_nothing", {"", "   "}, ""},
    {"general_error_with_its_fault", {"0^-1"}, "0^-1\n    ^\nGeneral Error\nDivision by zero\n"},
    {"radians", {":rad", "arccos(-1)"}, "RAD: angles in radians\n 3.14159265358979\n"},
    {"degrees",
     {":rad", ":deg", "arccos(-1)"},
     "RAD: angles in radians\nDEG: angles in degrees\n 180.\n"},
    {"x_set_and_used", {":x 2.5", "x * 2"}, "x = 2.5\n 5.\n"},
    {"x_negative_and_shown", {":x -1E-300", ":x"}, "x = -1E-300\nx = -1E-300\n"},
    {"x_keeps_its_value_on_a_bad_one",
     {":x 4", ":x abc", ":x nan", "x"},
     "x = 4\nNot a finite number: abc; x = 4 as before.\n"
     "Not a finite number: nan; x = 4 as before.\n 4.\n"},
    {"commands_with_blanks_around", {"  :x   .5  ", " :rad "}, "x = .5\nRAD: angles in radians\n"},
    {"unknown_command", {":foo"}, "Unknown command :foo; :help lists the commands.\n"},
    {"a_colon_alone", {":"}, "Unknown command :; :help lists the commands.\n"},
    {"commands_are_exact",
     {":RAD", ":radians"},
     "Unknown command :RAD; :help lists the commands.\n"
     "Unknown command :radians; :help lists the commands.\n"},
    {"no_value_for_a_mode", {":rad 1", "arccos(-1)"}, "The command :rad takes no value.\n 180.\n"},
    {"quit_ends", {":quit", "1"}, "<end>\n 1.\n"},
    {"pasted_lines_one_after_another",
     {"1 + 1\n2 + )\r\n\n3"},
     " 2.\n2 + )\n    ^\nMissing a Factor or Term\n 3.\n"},
    {"quit_in_a_paste_ends_there", {"1\n:quit\n2"}, " 1.\n<end>\n"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SessionLines, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Session, HelpListsEveryCommand) {
    const std::string help = Run({":help"});
    for (const char* command : {":deg", ":rad", ":x VALUE", ":help", ":quit", "Ctrl+D"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
}

TEST_F(Session, ALineOverTheLimitIsRefusedInWords) {
    // One byte over the limit is refused; the second line shows that the session still evaluates
    // afterwards.
    const std::string out = Run({std::string(kMaxLineBytes + 1, '1'), "1 + 1"});
    EXPECT_EQ(out, "This line is longer than " + std::to_string(kMaxLineBytes) +
                       " bytes, the most that tavcalc-eval reads as one expression.\n 2.\n");
    const std::string atTheLimit = Run({std::string(kMaxLineBytes, '1')});
    // The digits are echoed before the caret, so the comparison starts at the last '^'. Without a
    // caret rfind gives npos and substr throws, which fails the test as well.
    EXPECT_EQ(atTheLimit.substr(atTheLimit.rfind('^')), "^\nLarge Number,  maximum 45 digits\n")
        << "a line at the limit is evaluated";
}

TEST_F(Session, TheStyleWrapsAnswersCaretsAndMessages) {
    // The three strings open an answer, open an error, and close either. The echoed line, the
    // blanks before the caret and the line ends stay outside them.
    const SessionStyle style{"<a>", "<e>", "<r>"};
    EXPECT_EQ(Run({"2 + 3"}, style), "<a> 5.<r>\n");
    EXPECT_EQ(Run({"2 + )"}, style), "2 + )\n    <e>^<r>\n<e>Missing a Factor or Term<r>\n");
    EXPECT_EQ(Run({":foo"}, style), "<e>Unknown command :foo; :help lists the commands.<r>\n");
}

TEST_F(Session, TheGreetingNamesTheAngleMode) {
    EXPECT_NE(EvalSession(engine_, {}).Greeting().find("DEG"), std::string::npos);
    engine_.AngleMode = kRadians;
    EXPECT_NE(EvalSession(engine_, {}).Greeting().find("RAD"), std::string::npos);
}

} // namespace
} // namespace tav
