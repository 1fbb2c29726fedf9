// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluate(): values, error codes with their entered positions, modes, faults
// and long texts. Every row gets a fresh engine.
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tav {
namespace {

// Runs Engine::Evaluate over two tables of named rows, one for texts that give a value and one for
// texts that fail, then over single tests for what a row cannot show: state kept between calls,
// the fault notifier, the message table and very long texts. Settings go in through AngleMode and
// XValue before the call; the outcome is the returned value together with ErrFlag, ErrCode, ErrPos
// and ErrMsg. ErrFlag has to be read first, because the other three keep the last error after a
// success. Positions count entered characters from 1, blanks included.
constexpr const char* kRoot = "\xFB"; // code page 437 root sign
constexpr double kExact = 0;          // tolerance 0: the value must match exactly

// Members left out at the end of a row take their defaults, so most rows stop after the value. A
// row that needs x must spell out the tolerance and the mode before it, as in "x^2", 9, kExact,
// kDegrees, 3. The name becomes part of the test name: it must be unique and hold only letters,
// digits and underscores.
struct ValueCase {
    const char* name;
    std::string text;
    double value;
    double tolerance = kExact;
    int angleMode = kDegrees;
    double x = 0;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const ValueCase& row, std::ostream* os) {
    *os << row.name;
}

// Joining at run time also keeps the root sign apart from what follows. Written as one literal,
// "\xFB4" would be read as a single hex escape, because 4 is a hex digit too.
std::string Root(const std::string& rest) {
    return kRoot + rest;
}

class EvaluateValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluateValue, GivesTheValue) {
    const ValueCase& c = GetParam();
    Engine engine;
    // Mode 0, which one row uses, has to act like radians: arctan(1) then gives Pi / 4 and not 45.
    engine.AngleMode = c.angleMode;
    engine.XValue = c.x;
    const double v = engine.Evaluate(c.text);
    // Stops the row here, since a failed evaluation returns 0 and would otherwise satisfy rows
    // that expect 0, such as "0/5".
    ASSERT_FALSE(engine.ErrFlag) << "code " << engine.ErrCode << " at " << engine.ErrPos << ": "
                                 << engine.ErrMsg;
    // The tolerance is absolute, so it has to suit the size of the value: 1e293 for 170! is only
    // about 1.4e-14 of the result.
    if (c.tolerance == kExact)
        EXPECT_EQ(v, c.value);
    else
        EXPECT_NEAR(v, c.value, c.tolerance);
}

// Some rows pin down surprising readings. A function takes the power with its argument, so
// sin(30)^2 is the sine of 900 degrees, which is 0, while sin30*2 stops at the factor and gives 1.
// A leading sign is applied last: -8^(1/3) is -(8^(1/3)) = -2. A mantissa keeps 15 characters, the
// point included, so the long pi literal becomes 3.1415926535897. Integer digits beyond them turn
// into zeros: 123456789012345678 is read as 123456789012345000.
const ValueCase kValueCases[] = {
    // precedence and associativity
    {"precedence", "2+3*4", 14},
    {"parentheses", "(2+3)*4", 20},
    {"minus_left_to_right", "2-3-4", -5},
    {"division_left_to_right", "8/4/2", 1},
    {"power_right_to_left", "2^3^2", 512},
    {"binary_minus_then_sign", "2--3", 5},
    {"times_signed_factor", "2*-3", -6},
    {"leading_plus", "+5", 5},
    {"sign_covers_power", "-2^2", -4},
    {"signed_exponent", "2^-2", 0.25},
    {"sign_covers_factorial", "-3!", -6},
    {"factorial_in_exponent", "2^3!", 64},
    {"missing_close_supplied", "(2+3", 5},
    {"two_missing_closes", "((1", 1},
    {"sign_outside_fractional_power", "-8^(1/3)", -2},
    {"negative_base_whole_power", "(-8)^2", 64},
    {"zero_divided", "0/5", 0},
    {"fifty_nested_parentheses", std::string(50, '(') + "1", 1},
    {"blanks_inside", "2 + (3", 5},
    {"blanks_inside_number", "1 000", 1000},
    {"blanks_split_name", "s in 30", 0.5, 1e-15},
    {"digits_with_blanks", "1 2 3", 123},
    // number literals
    {"leading_zeros", "007", 7},
    {"zero", "0", 0},
    {"zero_point", "0.", 0},
    {"point_five", ".5", 0.5},
    {"five_point", "5.", 5},
    {"fifteen_characters_of_mantissa", "3.14159265358979323846", 3.1415926535897},
    {"digits_beyond_fifteen_become_zeros", "123456789012345678", 123456789012345000.0},
    {"fifteen_digits_are_all_kept", "123456789012345", 123456789012345.0},
    {"sixteenth_digit_becomes_zero", "1234567890123456", 1234567890123450.0},
    {"fraction_beyond_fifteen_characters", "0.000000000000000123", 0},
    {"exponent", "2E3", 2000},
    {"negative_exponent", "1.5E-3", 0.0015},
    {"exponent_300_with_leading_zero", "1E0300", 1e300},
    {"exponent_minus_300", "2E-300", 2e-300},
    {"forty_five_digits", "1" + std::string(44, '0'), 1e44},
    {"leading_zeros_not_counted", "000" + std::string(45, '9'), 999999999999999e30},
    {"subnormal_literal_is_no_fault", ".00000000000001E-300", 1e-314},
    {"zero_mantissa_with_exponent", "0E5", 0},
    {"exponent_after_point", "5.E2", 500},
    {"avogadro_keys", "6.022 E23", 6.022e23},
    // functions and constants, degrees
    {"sin_degrees", "sin(30)", 0.5, 1e-15},
    {"sin_argument_is_one_factor", "sin30*2", 1, 1e-15},
    {"sin_of_signed_factor", "sin-30", -0.5, 1e-15},
    {"sin_argument_takes_power", "sin(30)^2", 0, 1e-15},
    {"parenthesised_sine_squared", "(sin(30))^2", 0.25, 1e-15},
    {"cos_degrees", "cos(60)", 0.5, 1e-15},
    {"tan_degrees", "tan(45)", 1, 1e-15},
    {"arcsin_one_degrees", "arcsin(1)", 90},
    {"arcsin_minus_one_degrees", "arcsin(-1)", -90},
    {"arcsin_half_degrees", "arcsin(.5)", 30, 1e-12},
    {"arccos_minus_one_degrees", "arccos(-1)", 180},
    {"arccos_one", "arccos(1)", 0},
    {"arccos_half_degrees", "arccos(.5)", 60, 1e-12},
    {"arctan_one_degrees", "arctan(1)", 45, 1e-12},
    {"sinh", "sinh(1)", (std::exp(1.0) - std::exp(-1.0)) / 2, 1e-15},
    {"cosh", "cosh(1)", (std::exp(1.0) + std::exp(-1.0)) / 2, 1e-15},
    {"tanh", "tanh(1)", 0.7615941559557649, 1e-15},
    {"tanh_large_but_finite", "tanh(700)", 1},
    {"root", Root("4"), 2},
    {"root_of_root_in_parentheses", Root("(") + kRoot + "16)", 2},
    {"root_then_factorial_then_power", Root("4!^2"), 24, 1e-12},
    {"pi", "\xE3", Pi},
    {"e", "e", std::exp(1.0)},
    {"e_squared", "e^2", std::exp(1.0) * std::exp(1.0), 1e-14},
    {"log", "log(100)", 2},
    {"ln", "ln(e)", 1},
    {"int_rounds_down", "int(-2.5)", -3},
    {"int_positive", "int(2.5)", 2},
    {"abs", "abs(-3)", 3},
    {"x", "x", 2.5, kExact, kDegrees, 2.5},
    {"x_takes_a_power", "x^2", 9, kExact, kDegrees, 3},
    {"sign_covers_factorial_of_x", "-x!", -6, kExact, kDegrees, 3},
    {"sin_of_x", "sin(x)", 0.5, 1e-15, kDegrees, 30},
    {"factorial_zero", "0!", 1},
    {"factorial_one", "1!", 1},
    {"factorial_five", "5!", 120},
    {"factorial_170", "170!", 7.257415615307994e306, 1e293},
    {"large_degree_argument_accepted", "sin(1E11)", std::sin(1e11 * Pi / 180), 1e-9},
    {"tangent_near_pole_is_finite", "tan(90)", std::tan(90 * Pi / 180), 1},
    {"underflow_is_no_fault", "1E-300*1E-300", 0},
    {"zero_to_zero", "0^0", 1},
    // radians
    {"arcsin_one_radians", "arcsin(1)", Pi / 2, kExact, kRadians},
    {"arccos_minus_one_radians", "arccos(-1)", Pi, kExact, kRadians},
    {"sin_pi_radians", "sin(\xE3)", std::sin(Pi), kExact, kRadians},
    {"unset_mode_counts_as_radians", "arctan(1)", Pi / 4, 1e-15, 0},
    {"sin_radians_near_limit", "sin(2E9)", std::sin(2e9), 1e-9, kRadians},
};

// The generator turns the row name into the last part of the test name, so a single row can be
// picked with a filter. GoogleTest refuses duplicate names in one suite.
INSTANTIATE_TEST_SUITE_P(Table, EvaluateValue, ::testing::ValuesIn(kValueCases),
                         [](const auto& row) { return std::string(row.param.name); });

// pos is the expected ErrPos. There is no member for x, because none of these errors depends on
// its value.
struct ErrorCase {
    const char* name;
    std::string text;
    int code;
    int pos;
    int angleMode = kDegrees;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const ErrorCase& row, std::ostream* os) {
    *os << row.name;
}

class EvaluateError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(EvaluateError, ReportsCodeAndPosition) {
    const ErrorCase& c = GetParam();
    Engine engine;
    // The limit for trigonometric arguments applies after conversion to radians. 2E11 degrees is
    // about 3.49E9 radians and is refused, as 3E9 radians is; 1E11 degrees, about 1.75E9, passes
    // in the value table.
    engine.AngleMode = c.angleMode;
    const double v = engine.Evaluate(c.text);
    ASSERT_TRUE(engine.ErrFlag) << "value " << v;
    // A failed evaluation must return exactly 0 and no partial result. The checks from here on do
    // not stop the test, so one run shows a wrong code and a wrong position together.
    EXPECT_EQ(v, 0);
    EXPECT_EQ(engine.ErrCode, c.code) << engine.ErrMsg;
    EXPECT_EQ(engine.ErrPos, c.pos);
    EXPECT_EQ(engine.ErrMsg, ErrorMessage(c.code));
}

// The position depends on the kind of error. A text that ends too early points one past its last
// character, so "2+" gives 3, but a text without any factor gives 0. A sign with nothing after it
// points at the sign itself: "2+-" also gives 3, with another code. A bad name points at its last
// character, as in "sinx" with 4. Overflow points at the last character read, 11 for
// "1E300*1E300", whereas the general error for "0^-1" gives 5, one beyond the text.
const ErrorCase kErrorCases[] = {
    // code 1
    {"implicit_multiplication_parenthesis", "2(3)", kSyntaxError, 2},
    {"implicit_multiplication_x", "2x", kSyntaxError, 2},
    {"implicit_multiplication_pi", "2\xE3", kSyntaxError, 2},
    {"implicit_multiplication_sin", "2sin30", kSyntaxError, 2},
    {"power_after_factorial", "3!^2", kSyntaxError, 3},
    {"unknown_name", "sinx", kSyntaxError, 4},
    {"names_are_case_sensitive", "Sin(30)", kSyntaxError, 3},
    {"pi_spelled_out", "pi", kSyntaxError, 2},
    {"root_of_root_is_one_name", Root(kRoot) + "16", kSyntaxError, 2},
    {"e_then_x", "ex", kSyntaxError, 2},
    {"x_begins_a_longer_name", "xsin30", kSyntaxError, 4},
    {"x_then_digit", "x2", kSyntaxError, 2},
    {"name_longer_than_any_function", "arcsinarcsin(1)", kSyntaxError, 12},
    {"capital_e_is_no_number", "E5", kSyntaxError, 1},
    {"lone_point", ".", kSyntaxError, 2},
    {"two_points", "..", kSyntaxError, 2},
    {"second_point", "1.2.3", kSyntaxError, 4},
    {"tab_is_a_name_character", "2\t+3", kSyntaxError, 2},
    // code 2
    {"exponent_301", "1E301", kLargeExponent, 5},
    {"exponent_minus_301", "1E-301", kLargeExponent, 6},
    {"exponent_with_many_digits", "1E" + std::string(400, '9'), kLargeExponent, 402},
    // code 3
    {"division_by_zero", "5/0", kDivisionByZero, 3},
    {"division_by_computed_zero", "5/(1-1)", kDivisionByZero, 7},
    // code 4
    {"forty_six_digits", "1" + std::string(45, '0'), kLargeNumber, 46},
    // code 5
    {"factorial_of_fraction", "2.5!", kMustBeInteger, 4},
    {"factorial_of_negative_fraction", "(-2.5)!", kMustBeInteger, 7},
    // code 6
    {"close_without_open", "2)", kCloseWithoutOpen, 2},
    {"close_after_blanks", "1 2 3)", kCloseWithoutOpen, 6},
    // code 7
    {"empty_text", "", kUnexpectedEnd, 0},
    {"blanks_only", "   ", kUnexpectedEnd, 0},
    {"plus_at_end", "2+", kUnexpectedEnd, 3},
    {"times_at_end", "2*", kUnexpectedEnd, 3},
    {"power_at_end", "2^", kUnexpectedEnd, 3},
    {"end_after_blanks", "1 2 3+", kUnexpectedEnd, 7},
    {"open_parenthesis_at_end", "sin(", kUnexpectedEnd, 5},
    // code 8
    {"second_factorial", "3!!", kUnexpectedFactorial, 4},
    // code 9
    {"root_of_negative", Root("-4"), kNegativeUnderRoot, 3},
    {"root_of_negative_in_parentheses", Root("(-4)"), kNegativeUnderRoot, 5},
    // code 10
    {"negative_base_fractional_power", "(-8)^(1/3)", kNegativeUnderFractionalPower, 10},
    // code 11
    {"fifty_first_parenthesis", std::string(51, '(') + "1", kTooManyParentheses, 51},
    // code 12
    {"function_at_end", "sin", kArgumentMissed, 4},
    {"function_before_close", "sin)", kArgumentMissed, 4},
    {"root_at_end", kRoot, kArgumentMissed, 2},
    // code 13
    {"close_alone", ")", kMissingFactor, 1},
    {"empty_parentheses", "()", kMissingFactor, 2},
    {"three_minus_signs", "2---3", kMissingFactor, 4},
    {"close_where_factor_required", "2 + )", kMissingFactor, 5},
    {"close_after_two_blanks", "2 +  )", kMissingFactor, 6},
    {"sign_at_the_end", "2+-", kMissingFactor, 3},
    {"sign_alone", "-", kMissingFactor, 1},
    // code 14
    {"exponent_marker_at_end", "2E", kNoExponent, 3},
    {"exponent_sign_at_end", "2E+", kNoExponent, 4},
    {"exponent_without_digits", "2Ex", kNoExponent, 3},
    // code 15
    {"product_overflow", "1E300*1E300", kOverflow, 11},
    {"power_overflow", "1E300^2", kOverflow, 7},
    {"product_overflow_nines", "9E300*9E300", kOverflow, 11},
    {"sum_overflow", "9E300*1E7+9E300*1E7", kOverflow, 19},
    {"quotient_overflow", "1E300/1E-300", kOverflow, 12},
    {"literal_beyond_double", "1" + std::string(44, '0') + "E300", kOverflow, 49},
    {"factorial_171", "171!", kOverflow, 4},
    {"sinh_overflow", "sinh(1000)", kOverflow, 10},
    {"tanh_overflow", "tanh(800)", kOverflow, 9},
    {"cosh_of_negative_overflow", "cosh(-710)", kOverflow, 10},
    {"degree_conversion_overflow", "sin(9E300*1E7)", kOverflow, 14},
    // code 16
    {"log_of_zero", "log(0)", kNonPositiveUnderLog, 6},
    {"ln_of_zero", "ln(0)", kNonPositiveUnderLog, 5},
    {"ln_of_negative", "ln(-1)", kNonPositiveUnderLog, 6},
    // code 17
    {"factorial_of_negative", "(-3)!", kNegativeUnderFactorial, 5},
    // code 18
    {"arcsin_of_two", "arcsin(2)", kOutOfDomain, 9},
    {"arccos_below_minus_one", "arccos(-1.5)", kOutOfDomain, 12},
    // code 19
    {"zero_to_negative_power", "0^-1", kGeneralError, 5},
    // code 20
    {"trig_argument_radians", "sin(3E9)", kLargeTrigArgument, 9, kRadians},
    {"trig_argument_degrees", "sin(2E11)", kLargeTrigArgument, 10},
    {"cos_argument_radians", "cos(-3E9)", kLargeTrigArgument, 10, kRadians},
};

INSTANTIATE_TEST_SUITE_P(Table, EvaluateError, ::testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EvaluateState, SuccessClearsFlagButKeepsTheLastError) {
    Engine engine;
    engine.Evaluate("2 + )");
    ASSERT_TRUE(engine.ErrFlag);
    // The same engine has to be used again here: the code, message and position checked below come
    // from the first text, not from 1+1.
    EXPECT_EQ(engine.Evaluate("1+1"), 2);
    EXPECT_FALSE(engine.ErrFlag);
    EXPECT_EQ(engine.ErrCode, kMissingFactor);
    EXPECT_EQ(engine.ErrMsg, "Missing a Factor or Term");
    EXPECT_EQ(engine.ErrPos, 5);
}

TEST(EvaluateState, FirstErrorIsTheOneReported) {
    Engine engine;
    // The text holds two errors: the division fails at 3, and sin lacks its argument at the end.
    // The later one must not overwrite the earlier.
    engine.Evaluate("5/0+sin");
    EXPECT_EQ(engine.ErrCode, kDivisionByZero);
    EXPECT_EQ(engine.ErrPos, 3);
}

TEST(EvaluateState, ParenthesisDepthStartsAfreshEveryTime) {
    Engine engine;
    // The division fails with 50 parentheses still open. If that depth were carried over, the
    // first parenthesis of the next text would count as the 51st and give kTooManyParentheses.
    engine.Evaluate(std::string(50, '(') + "1/0");
    ASSERT_EQ(engine.ErrCode, kDivisionByZero);
    engine.Evaluate(std::string(50, '(') + "1");
    EXPECT_FALSE(engine.ErrFlag);
}

TEST(RunTimeFaults, GeneralErrorHandsTheDescriptionToTheNotifier) {
    Engine engine;
    std::vector<std::string> shown;
    // The description arrives as a view, so it is copied into a string that can still be read
    // after Evaluate() has returned.
    engine.SetFaultNotifier([&](std::string_view d) { shown.emplace_back(d); });
    engine.Evaluate("0^-1");
    EXPECT_EQ(engine.ErrCode, kGeneralError);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Division by zero");
}

TEST(RunTimeFaults, OverflowShowsNothing) {
    Engine engine;
    int shown = 0;
    // Overflow is reported through ErrCode alone; the notifier must not be called for it.
    engine.SetFaultNotifier([&](std::string_view) { ++shown; });
    engine.Evaluate("1E300*1E300");
    EXPECT_EQ(engine.ErrCode, kOverflow);
    EXPECT_EQ(shown, 0);
}

TEST(RunTimeFaults, OverflowIsOneCharacterBeforeTheGeneralError) {
    // Both faults happen after the exponent has been read; only code 15 steps back.
    Engine engine;
    // Both texts are five characters long, which makes their positions comparable: overflow is
    // reported at 5, the general error at 6.
    engine.Evaluate("9^999");
    const int overflowPos = engine.ErrPos;
    engine.Evaluate("0^-99");
    EXPECT_EQ(overflowPos + 1, engine.ErrPos);
}

TEST(ErrorTable, MessagesHaveNoOuterBlanksAndCodeFourHasTwoInside) {
    for (int code = kFirstErrorCode; code <= kLastErrorCode; ++code) {
        const std::string_view m = ErrorMessage(code);
        // front() and back() are undefined on an empty view, so an empty message has to end the
        // test first.
        ASSERT_FALSE(m.empty()) << code;
        EXPECT_NE(m.front(), ' ') << code;
        EXPECT_NE(m.back(), ' ') << code;
    }
    EXPECT_EQ(ErrorMessage(kLargeNumber), "Large Number,  maximum 45 digits");
    EXPECT_EQ(ErrorMessage(kLargeExponent), "Large Exponent, Must be from - 300 to +300");
    EXPECT_EQ(ErrorMessage(kLargeTrigArgument), "Very Large Trig Func arguments not supported");
    // Codes just outside the table give an empty text.
    EXPECT_EQ(ErrorMessage(0), "");
    EXPECT_EQ(ErrorMessage(21), "");
}

TEST(ErrorTable, InputErrorsAreExactlyTheTextErrors) {
    const std::vector<int> input = {1, 2, 4, 6, 7, 8, 11, 12, 13, 14, 20};
    // The loop starts below the first code and ends above the last, so numbers that are no error
    // code must give false too. The codes left out, such as 3 for division by zero, come from
    // computed values; 20 counts as an input error although it depends on the size of an argument.
    for (int code = -1; code <= 22; ++code) {
        const bool expected = std::find(input.begin(), input.end(), code) != input.end();
        EXPECT_EQ(IsInputError(code), expected) << code;
    }
}

// Texts far beyond the old 3999-character and 16-bit limits.
TEST(LongTexts, HundredThousandCharactersWithThirtyThousandBlanks) {
    std::string text;
    // Each piece has six characters, two of them blanks and two of them ones. 16667 pieces make
    // 100002 characters with 33334 blanks, and the closing 1 brings the expected sum to 33335.
    while (text.size() < 100000)
        text += "1 + 1+";
    text += "1";
    const auto blanks = std::count(text.begin(), text.end(), ' ');
    ASSERT_GE(blanks, 30000);
    const auto ones = std::count(text.begin(), text.end(), '1');
    Engine engine;
    const auto start = std::chrono::steady_clock::now();
    const double v = engine.Evaluate(text);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(engine.ErrFlag);
    EXPECT_EQ(v, static_cast<double>(ones));
    EXPECT_LT(took, std::chrono::milliseconds(100)); // a single pass, not quadratic
}

TEST(LongTexts, ErrorPositionBeyondSixteenBits) {
    std::string text;
    // 40000 pieces of four characters and the last two make 160002. Even without its blanks the
    // text has 80002 characters, so a 16-bit position would fail whether or not blanks are
    // counted.
    for (int i = 0; i < 40000; ++i)
        text += "1 + ";
    text += "1)";
    Engine engine;
    engine.Evaluate(text);
    EXPECT_EQ(engine.ErrCode, kCloseWithoutOpen);
    EXPECT_EQ(engine.ErrPos, static_cast<int>(text.size()));
}

TEST(LongTexts, LongPowerChainDoesNotExhaustTheStack) {
    std::string text = "1";
    // Powers group from the right, so none of the 100000 can be worked out before the last
    // exponent has been read. One nested call for each of them would need a very deep stack.
    while (text.size() < 200000)
        text += "^1";
    Engine engine;
    EXPECT_EQ(engine.Evaluate(text), 1);
    EXPECT_FALSE(engine.ErrFlag);
}

TEST(LongTexts, LongFunctionChainDoesNotExhaustTheStack) {
    std::string text;
    // abs takes a signed factor as its argument, so the 50000 pieces nest inside one another. The
    // innermost is abs-2 = 2, and every further sign and abs gives 2 again.
    while (text.size() < 200000)
        text += "abs-";
    text += "2";
    Engine engine;
    EXPECT_EQ(engine.Evaluate(text), 2);
    EXPECT_FALSE(engine.ErrFlag);
    // Without the 2 the text ends in a sign, and the error points at that sign, character 200000.
    text.pop_back();
    engine.Evaluate(text);
    EXPECT_EQ(engine.ErrCode, kMissingFactor);
    EXPECT_EQ(engine.ErrPos, static_cast<int>(text.size()));
}

TEST(LongTexts, ErrorDeepInAChainIsReportedOnce) {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "2^";
    // The fault comes in the last operand, while 10000 powers are still waiting for their
    // exponents. Dropping them must not change the code or the position, which is 20007, the
    // length of the text.
    text += "(-1)^.5";
    Engine engine;
    engine.Evaluate(text);
    EXPECT_EQ(engine.ErrCode, kNegativeUnderFractionalPower);
    EXPECT_EQ(engine.ErrPos, static_cast<int>(text.size()));
    EXPECT_EQ(engine.Evaluate("2^3^2"), 512); // nothing of the chain is left over
}

TEST(SharedEngine, IsOneInstance) {
    // Compares addresses, not contents: callers share one object, so a mode, an x value or a last
    // error left by one is seen by the next.
    EXPECT_EQ(&SharedEngine(), &SharedEngine());
}

} // namespace
} // namespace tav
