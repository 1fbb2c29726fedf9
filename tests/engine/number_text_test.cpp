// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// NumberText, the answer display texts, the examples window's results and the
// numeric-prefix conversion.
#include "engine/engine.h"
#include "engine/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace tav {
namespace {

struct TextCase {
    const char* name;
    double value;
    const char* text;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const TextCase& row, std::ostream* os) {
    *os << row.name;
}

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, IsTheDefaultForm) {
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

const TextCase kNumberTexts[] = {
    {"zero", 0, " 0"},
    {"negative_zero", -0.0, " 0"},
    {"whole", 24, " 24"},
    {"below_one", 0.25, " .25"},
    {"negative_below_one", -0.5, "-.5"},
    {"negative_whole", -3, "-3"},
    {"large", 1e20, " 1E+20"},
    {"large_with_fraction", 1.5e20, " 1.5E+20"},
    {"small", 1.5e-7, " 1.5E-07"},
    {"fifteen_digits_plain", 999999999999999, " 999999999999999"},
    {"sixteen_digits_exponent", 1e15, " 1E+15"},
    {"ten_thousandth_plain", 0.0001, " .0001"},
    {"hundred_thousandth_exponent", 0.00001, " 1E-05"},
    {"rounds_to_fifteen_digits", 0.1 + 0.2, " .3"},
    {"rounds_sixteenth_digit", 123456789012345678.0, " 1.23456789012346E+17"},
    {"huge", 1e300, " 1E+300"},
    {"tiny", 2e-300, " 2E-300"},
    {"range_box_value", 16, " 16"},
    {"range_box_negative", -14, "-14"},
    {"range_box_fraction", 2.5, " 2.5"},
    {"sine_of_twenty_degrees", 0.34202014332566871, " .342020143325669"},
};

INSTANTIATE_TEST_SUITE_P(Table, NumberTextTable, ::testing::ValuesIn(kNumberTexts),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AnswerText, AppendsAPointOnlyWhenThereIsNone) {
    EXPECT_EQ(AnswerText(5), " 5.");
    EXPECT_EQ(AnswerText(0.25), " .25");
    EXPECT_EQ(AnswerText(-3), "-3.");
    EXPECT_EQ(AnswerText(1e20), " 1E+20.");
    EXPECT_EQ(AnswerText(1.5e20), " 1.5E+20"); // the point of 1.5 is enough
    EXPECT_EQ(AnswerText(0), " 0.");
}

TEST(ErrorText, IsTheMessageAndOneBlank) {
    EXPECT_EQ(ErrorText("Missing a Factor or Term"), "Missing a Factor or Term ");
}

// A locale with a decimal comma: an installed one, or one made for the test
// in a scratch folder (LOCPATH) from the system's locale sources.
bool UseCommaLocale(std::string& scratch) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
    char folder[] = "/tmp/tavcalc-locale-XXXXXX";
    if (mkdtemp(folder) == nullptr) return false;
    scratch = folder;
    const std::string made = std::string(folder) + "/de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    setenv("LOCPATH", folder, 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(NumberText, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::string scratch;
    const bool comma = UseCommaLocale(scratch);
    // The locale's files are read when it is set; the folder can go at once.
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma can be made here";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(NumberText(2.5), " 2.5");
    EXPECT_EQ(NumberText(1.5e-7), " 1.5E-07");
    EXPECT_EQ(NumericPrefix("2.5"), 2.5);
    EXPECT_EQ(NumericPrefix("2,5"), 2);
    Engine engine;
    EXPECT_EQ(engine.Evaluate("2.5*2"), 5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The thirteen rows of the examples window: each result is what the display
// shows for its expression in degree mode, without the leading blank.
struct ExampleRow {
    const char* name;
    std::string expression;
    const char* result;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const ExampleRow& row, std::ostream* os) {
    *os << row.name;
}

class ExamplesWindowRows : public ::testing::TestWithParam<ExampleRow> {};

TEST_P(ExamplesWindowRows, ShowTheCalculatorsAnswer) {
    Engine engine;
    engine.AngleMode = kDegrees;
    const double v = engine.Evaluate(GetParam().expression);
    std::string shown = engine.ErrFlag ? std::string(engine.ErrMsg) : AnswerText(v);
    if (!shown.empty() && shown.front() == ' ') shown.erase(0, 1);
    EXPECT_EQ(shown, GetParam().result);
}

const ExampleRow kExampleRows[] = {
    {"factorial", " 4!", "24."},
    {"sine", " sin 20", ".342020143325669"},
    {"two_names_run_together", " cos tan 75", "Syntax Error"},
    {"cosine_of_tangent", " cos (tan 75)", ".997879363275693"},
    {"root_then_division", " \xFB 16 / 2", "2."},
    {"root_of_quotient", " \xFB (16 / 2)", "2.82842712474619"},
    {"ln_e_run_together", " ln e", "Syntax Error"},
    {"ln_of_e", " ln (e)", "1."},
    {"log", " log 1000", "3."},
    {"int_of_factorial", " int 3.2!", "Must be Integer"},
    {"factorial_of_int", " (int 3.2)!", "6."},
    {"power_chain", " 10^2^3", "100000000."},
    {"power_of_power", " (10^2)^3", "1000000."},
};

INSTANTIATE_TEST_SUITE_P(Table, ExamplesWindowRows, ::testing::ValuesIn(kExampleRows),
                         [](const auto& row) { return std::string(row.param.name); });

struct PrefixCase {
    const char* name;
    const char* text;
    double value;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const PrefixCase& row, std::ostream* os) {
    *os << row.name;
}

class NumericPrefixTable : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(NumericPrefixTable, ReadsTheLeadingNumber) {
    EXPECT_EQ(NumericPrefix(GetParam().text), GetParam().value);
}

const PrefixCase kPrefixes[] = {
    {"plus_sign", "+15", 15},
    {"minus_sign", "-15", -15},
    {"leading_blank", " 16", 16},
    {"not_a_number", "abc", 0},
    {"empty", "", 0},
    {"sign_only", "-", 0},
    {"point_only", ".", 0},
    {"blank_after_sign", "- 5", 0},
    {"trailing_text", "  2.5x", 2.5},
    {"exponent", "1e5", 1e5},
    {"capital_exponent", "1E-2", 0.01},
    {"marker_without_digits", "1E", 1},
    {"marker_and_sign_without_digits", "1E+", 1},
    {"negative_fraction", "-.5", -0.5},
    {"stops_at_second_point", "1.2.3", 1.2},
};

INSTANTIATE_TEST_SUITE_P(Table, NumericPrefixTable, ::testing::ValuesIn(kPrefixes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(NumericPrefix, BeyondTheDoubleRange) {
    EXPECT_EQ(NumericPrefix("1E400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumericPrefix("-1E400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumericPrefix("1E-400"), 0);
}

} // namespace
} // namespace tav
