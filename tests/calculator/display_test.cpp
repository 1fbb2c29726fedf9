// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluation and the answer display: answers in the answer font, errors in the
// error font with the caret at the fault, LastAnswer for the "Ans" key, and
// the run-time fault box.
#include "auxwin/examples_window.h"
#include "engine/engine.h"
#include "tests/calculator/calculator_fixture.h"
#include "ui/message_box.h"

#include <QLabel>
#include <QLineEdit>

namespace tav::testing {
namespace {

struct DisplayCase {
    const char* name;
    const char* keys; // as CalculatorTest::Type takes them, ending with "="
    const char* expr; // what expr shows (UTF-8)
    const char* ans;  // the display afterwards
    const char* font; // "TZ_DIG" for an answer, "Arial" for an error
    int caret;        // after the evaluation
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class Display : public CalculatorTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(Display, ShowsTheAnswerOrTheError) {
    const DisplayCase& c = GetParam();
    Type(c.keys);
    EXPECT_EQ(ExprText(), QString::fromUtf8(c.expr)) << "evaluating keeps the text";
    EXPECT_EQ(AnsText(), c.ans);
    EXPECT_EQ(AnsFamily(), c.font);
    EXPECT_EQ(Caret(), c.caret);
    EXPECT_FALSE(Expr()->hasSelectedText());
    EXPECT_TRUE(Expr()->hasFocus());
}

const DisplayCase kDisplay[] = {
    {"sum", "2+3=", "2 + 3", " 5.", "TZ_DIG", 5},
    {"fraction_has_its_point", "1/4=", "1 / 4", " .25", "TZ_DIG", 5},
    {"negative_whole_number", "0-3=", "0 - 3", "-3.", "TZ_DIG", 5},
    {"sine_in_degrees", "s30=", "sin 30", " .5", "TZ_DIG", 6},
    {"exponent_form_gets_a_point", "10^20=", "10^20", " 1E+20.", "TZ_DIG", 5},
    // The point of 1.5 is the display's point: nothing is appended.
    {"exponent_form_with_point", "1.5E20=", "1.5 E20", " 1.5E+20", "TZ_DIG", 7},
    {"missing_factor", "2+)=", "2 + )", "Missing a Factor or Term ", "Arial", 5},
    {"syntax_error", "ct75=", "cos tan 75", "Syntax Error ", "Arial", 7},
    {"division_by_zero", "1/0=", "1 / 0", "Division by Zero ", "Arial", 5},
    {"caret_at_a_fault_inside_the_text", "2+)*3=", "2 + ) * 3", "Missing a Factor or Term ",
     "Arial", 5},
};

INSTANTIATE_TEST_SUITE_P(Calculator, Display, ::testing::ValuesIn(kDisplay),
                         [](const ::testing::TestParamInfo<DisplayCase>& row) {
                             return std::string(row.param.name);
                         });

// The examples window's rows, typed on the keyboard alone, give the
// expressions and results that window states (blanks around them aside).
struct Example {
    const char* name;
    int row; // of the examples window
    const char* keys;
};

void PrintTo(const Example& c, std::ostream* os) {
    *os << c.name;
}

class Examples : public CalculatorTest, public ::testing::WithParamInterface<Example> {};

TEST_P(Examples, KeyboardAloneGivesTheStatedResult) {
    const Example& e = GetParam();
    ExamplesWindow examples;
    const auto* expression =
        examples.findChild<QLabel*>(QStringLiteral("Expression(%1)").arg(e.row));
    const auto* result = examples.findChild<QLabel*>(QStringLiteral("Result(%1)").arg(e.row));
    ASSERT_NE(expression, nullptr);
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->text().trimmed().isEmpty());

    Type(e.keys);
    EXPECT_EQ(ExprText().toStdString(), expression->text().trimmed().toStdString());
    EXPECT_EQ(AnsText().trimmed().toStdString(), result->text().trimmed().toStdString());
}

const Example kExamples[] = {
    {"factorial", 0, "4f="},
    {"sine", 1, "s20="},
    {"cos_tan_without_parentheses", 2, "ct75="},
    {"cos_of_tan", 3, "c(t75)="},
    {"root_then_divide", 4, "r16/2="},
    {"root_of_quotient", 5, "r(16/2)="},
    {"ln_e_without_parentheses", 6, "ne="},
    {"ln_of_e", 7, "n(e)="},
    {"log", 8, "l1000="},
    {"int_of_factorial", 9, "i3.2f="},
    {"factorial_of_int", 10, "(i3.2)f="},
    {"power_tower", 11, "10^2^3="},
    {"power_of_power", 12, "(10^2)^3="},
};

INSTANTIATE_TEST_SUITE_P(Calculator, Examples, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& row) {
                             return std::string(row.param.name);
                         });

// After an error in a text longer than expr shows, expr is scrolled so that
// the character at the fault and the caret after it are both in view.
struct FaultCase {
    const char* name;
    std::string keys; // as CalculatorTest::Type takes them, without the "="
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Repeat(const char* keys, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += keys;
    return repeated;
}

class FaultInView : public CalculatorTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultInView, TheFaultyCharacterAndTheCaretShow) {
    Type(GetParam().keys.c_str());
    QLineEdit* expr = Expr();
    const QFontMetrics metrics(expr->font());
    ASSERT_GT(metrics.horizontalAdvance(expr->text()), expr->width()) << "a text longer than expr";
    // A line edit scrolls when it paints: as on the screen, the end of the
    // typed text is in view when "=" is pressed.
    (void)expr->grab();
    Type("=");
    ASSERT_TRUE(SharedEngine().ErrFlag);
    (void)expr->grab();
    const int caretX = expr->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const QRect view = expr->contentsRect();
    EXPECT_TRUE(view.contains(caretX, view.center().y())) << "caret at " << caretX;
    const QString fault = expr->text().mid(Caret() - 1, 1);
    EXPECT_GE(caretX - metrics.horizontalAdvance(fault), view.left())
        << "the character \"" << fault.toStdString() << "\" before the caret is out of view";
}

const FaultCase kFaults[] = {
    {"fault_near_the_start", "2+)" + Repeat("+1", 40)},
    {"fault_beyond_the_first_view", Repeat("1+", 40) + ")" + Repeat("+1", 20)},
    {"fault_at_the_end", Repeat("1+", 40)},
};

INSTANTIATE_TEST_SUITE_P(Calculator, FaultInView, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& row) {
                             return std::string(row.param.name);
                         });

class Evaluation : public CalculatorTest {};

TEST_F(Evaluation, AnswerFontComesBackAfterAnError) {
    Type("2+)=");
    EXPECT_EQ(AnsFamily(), "Arial");
    Click("Clr");
    Type("2*3=");
    EXPECT_EQ(AnsFamily(), "TZ_DIG");
    EXPECT_EQ(AnsText(), " 6.");
}

TEST_F(Evaluation, DisplayFontKeepsItsSize) {
    const int size = Find("Ans")->font().pixelSize();
    Type("2+)=");
    EXPECT_EQ(Find("Ans")->font().pixelSize(), size);
    EXPECT_TRUE(Find("Ans")->font().bold());
    Click("Clr");
    Type("1=");
    EXPECT_EQ(Find("Ans")->font().pixelSize(), size);
}

TEST_F(Evaluation, AnsKeyInsertsTheLastAnswerWithItsBlank) {
    Type("6*7=");
    Click("Clr");
    Click("LastAnsBtn");
    EXPECT_EQ(ExprText(), " 42");
    Click("Clr");
    Type("0-5=");
    Click("Clr");
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ExprText(), "-5");
}

TEST_F(Evaluation, AfterAnErrorTheAnsKeyInsertsZero) {
    Type("6*7=");
    Click("Clr");
    Type("2+)=");
    EXPECT_EQ(Window().LastAnswer(), 0.0);
    Click("Clr");
    Click("LastAnsBtn");
    EXPECT_EQ(ExprText(), " 0");
}

TEST_F(Evaluation, EmptyExpressionIsNotEvaluated) {
    Type("6*7=");
    Click("Clr");
    SharedEngine().ErrFlag = true; // would change if the engine ran
    Click("Exe");
    Press(Qt::Key_Return);
    EXPECT_EQ(AnsText(), " 42.");
    EXPECT_TRUE(SharedEngine().ErrFlag);
    EXPECT_EQ(Window().LastAnswer(), 42.0);
    EXPECT_TRUE(Expr()->hasFocus());
}

TEST_F(Evaluation, ExecuteKeyEvaluatesLikeEnter) {
    Type("2*3");
    Click("Exe");
    EXPECT_EQ(AnsText(), " 6.");
    EXPECT_TRUE(Expr()->hasFocus());
}

TEST_F(Evaluation, EditingGoesOnAfterAnError) {
    Type("2+)=");
    ASSERT_EQ(Caret(), 5);
    Press(Qt::Key_Backspace);
    Type("3=");
    EXPECT_EQ(ExprText(), "2 + 3");
    EXPECT_EQ(AnsText(), " 5.");
}

TEST_F(Evaluation, AngleModeDecidesTheTrigonometricFunctions) {
    Click("RadMode");
    Type("s30=");
    EXPECT_EQ(AnsText(), "-.988031624092862");
    Click("DegMode");
    Type("=");
    EXPECT_EQ(AnsText(), " .5");
}

TEST_F(Evaluation, RunTimeFaultShowsItsDescriptionInABox) {
    ui::ScopedMessageResponder answer([](const ui::MessageRecord&) { return ui::MsgResult::Ok; });
    Type("0^-1=");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    const ui::MessageRecord& box = ui::ShownMessages()[0];
    EXPECT_EQ(box.text, "Division by zero");
    EXPECT_EQ(box.caption, "Tav Calc");
    EXPECT_EQ(box.buttons, ui::MsgButtons::Ok);
    EXPECT_EQ(AnsText(), "General Error ");
    EXPECT_EQ(AnsFamily(), "Arial");
    EXPECT_TRUE(Expr()->hasFocus());
}

} // namespace
} // namespace tav::testing
