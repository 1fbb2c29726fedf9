// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The examples window: its fixed rows, its layout, and "&Close".
#include "auxwin/examples_window.h"
#include "engine/engine.h"
#include "engine/number_text.h"
#include "tests/ui/support/ui_test_support.h"
#include "text/cp437.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/line_shape.h"
#include "ui/modal.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tav {
namespace {

using ui::TwipsRect;

// Compares the examples window with a table of expressions and results, and the same results with
// what the engine computes. One group of tests makes the window directly and reads its labels and
// geometry without showing it. The other opens it through ShowExamples, with an action queued
// beforehand that inspects and closes the modal window while the call is running. Both use the
// same table, whose row number is also the index in the label names.
struct ExampleCase {
    const char* name;
    int row;
    QString expression;
    const char* result;
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.name;
}

// Several rows come in pairs that show precedence. The root of 16 is taken before dividing, 4 / 2
// = 2, while the root of (16 / 2) is the root of 8, 2.828. 10^2^3 is 10^8, but (10^2)^3 is 100^3 =
// 10^6. The factorial comes before int, so 3.2! is an error, while (int 3.2)! is 3! = 6.
const ExampleCase kExamples[] = {
    {"Factorial", 0, " 4!", "24."},
    {"SineInDegrees", 1, " sin 20", ".342020143325669"},
    {"FunctionOfFunctionWithoutParentheses", 2, " cos tan 75", "Syntax Error"},
    {"FunctionOfFunction", 3, " cos (tan 75)", ".997879363275693"},
    {"RootBindsBeforeDivision", 4, QStringLiteral(" \u221A 16 / 2"), "2."},
    {"RootOfAQuotient", 5, QStringLiteral(" \u221A (16 / 2)"), "2.82842712474619"},
    {"ConstantAsArgumentWithoutParentheses", 6, " ln e", "Syntax Error"},
    {"ConstantAsArgument", 7, " ln (e)", "1."},
    {"CommonLogarithm", 8, " log 1000", "3."},
    {"FactorialBindsBeforeInt", 9, " int 3.2!", "Must be Integer"},
    {"FactorialOfInt", 10, " (int 3.2)!", "6."},
    {"PowersFromTheRight", 11, " 10^2^3", "100000000."},
    {"PowerOfAPower", 12, " (10^2)^3", "1000000."},
};

// Gives null when there is no such row, which the layout test uses to check where the table ends.
QLabel* Expression(QWidget& window, int k) {
    return window.findChild<QLabel*>(QStringLiteral("Expression(%1)").arg(k));
}

QLabel* Result(QWidget& window, int k) {
    return window.findChild<QLabel*>(QStringLiteral("Result(%1)").arg(k));
}

class ExampleRows : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleRows, ShowTheirTextsVerbatimInPlace) {
    const ExampleCase& c = GetParam();
    ExamplesWindow window;
    QLabel* expression = Expression(window, c.row);
    QLabel* result = Result(window, c.row);
    ASSERT_NE(expression, nullptr);
    ASSERT_NE(result, nullptr);

    EXPECT_EQ(expression->text(), c.expression);
    EXPECT_EQ(result->text(), QString::fromLatin1(c.result));

    // Rows are 360 twips apart, starting at 600. The last one, row 12, begins at 600 + 4320 = 4920
    // and its expression ends at 5175, above the close button at 5280.
    const double top = 600 + 360 * c.row;
    EXPECT_EQ(expression->geometry(), TwipsRect(180, top, 4575, 255));
    EXPECT_EQ(result->geometry(), TwipsRect(5040, top, 3135, 195));
    // Only the horizontal flag is tested; the vertical alignment is left open.
    EXPECT_TRUE(expression->alignment() & Qt::AlignRight);
    EXPECT_TRUE(result->alignment() & Qt::AlignLeft);
    for (QLabel* label : {expression, result}) {
        EXPECT_EQ(label->font().family(), "Terminal");
        EXPECT_EQ(label->font().pixelSize(), ui::DesignPixelSize(9));
        EXPECT_FALSE(label->font().bold());
        // One line that fits: nothing wraps or is cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        // One pixel of excess is accepted: at 15 twips a pixel the result label is 195 / 15 = 13
        // pixels high, so a font height of 14 still passes.
        EXPECT_LE(label->fontMetrics().height(), label->height() + 1);
    }
}

// The fixed results are what the calculator shows for these expressions in
// degree mode (answer text without its leading blank, or the message).
TEST_P(ExampleRows, AgreeWithTheEngineInDegreeMode) {
    ExamplesWindow window;
    // The label holds Unicode, but the engine is given code page 437 text, so the root sign has to
    // be converted before evaluation.
    const std::string text =
        Cp437FromUtf8(Expression(window, GetParam().row)->text().toStdString());
    // A separate engine keeps the angle mode and error state of the shared one out of this test.
    Engine engine;
    engine.AngleMode = kDegrees;
    const double value = engine.Evaluate(text);
    // ErrFlag is read only after Evaluate has run. For a number the first character is dropped, so
    // " 24." becomes "24."; the table has no negative result, so no minus sign is lost.
    const std::string shown =
        engine.ErrFlag ? std::string(engine.ErrMsg) : AnswerText(value).substr(1);
    EXPECT_EQ(QString::fromStdString(shown), Result(window, GetParam().row)->text());
}

INSTANTIATE_TEST_SUITE_P(Table, ExampleRows, ::testing::ValuesIn(kExamples),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ExamplesWindowLayout, MatchesTheDesign) {
    ExamplesWindow window;
    EXPECT_EQ(window.objectName(), "Examples");
    EXPECT_EQ(window.windowTitle(), "Examples");
    EXPECT_EQ(window.font().family(), "MS Sans Serif");
    EXPECT_EQ(window.font().pixelSize(), ui::DesignPixelSize(8.25));
    EXPECT_FALSE(window.font().bold());
    // A window that has not been shown may not have its final size yet, so it is settled before
    // being measured.
    window.adjustSize();
    EXPECT_EQ(window.size(), ui::TwipsRect(0, 0, 8355, 5775).size());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_EQ(window.pos(), QPoint(ui::Twips(810), ui::Twips(1095)));

    // The rows are numbered 0 to 12, so 13 is the first index that must not exist.
    EXPECT_EQ(Expression(window, 13), nullptr);
    EXPECT_EQ(Result(window, 13), nullptr);

    auto* outline = window.findChild<QWidget*>("Outline");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->geometry(), TwipsRect(0, 0, 8355, 5775));
    auto* rule = window.findChild<ui::LineShape*>("HeadingRule");
    ASSERT_NE(rule, nullptr);
    // The line is horizontal at 480, between the headings, which end at 180 + 255 = 435, and the
    // first row at 600.
    EXPECT_EQ(rule->Line(), QLine(ui::Twips(60), ui::Twips(480), ui::Twips(8280), ui::Twips(480)));

    struct Heading {
        const char* name;
        const char* text;
        QRect place;
    };
    for (const Heading& h :
         {Heading{"ExpressionsHeading", "Expressions:", TwipsRect(180, 180, 1875, 255)},
          Heading{"ResultsHeading", "Results:", TwipsRect(4980, 180, 1695, 255)}}) {
        auto* label = window.findChild<QLabel*>(h.name);
        ASSERT_NE(label, nullptr) << h.name;
        EXPECT_EQ(label->text(), h.text);
        EXPECT_EQ(label->geometry(), h.place);
        EXPECT_EQ(label->font().family(), "MS Sans Serif");
    }

    auto* close = window.findChild<QPushButton*>("CloseBtn");
    ASSERT_NE(close, nullptr);
    // text() keeps the ampersand, which makes Alt+C the button's access key.
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(close->geometry(), TwipsRect(3480, 5280, 1875, 375));
}

class ShowingExamples : public ui::testing::UiTest {};

// Closing destroys the window; the next showing is a new window with the
// same texts, whatever the angle mode.
TEST_F(ShowingExamples, CloseDestroysAndReopeningShowsTheSameTexts) {
    const int angleMode = SharedEngine().AngleMode;
    // Radians would give about .913 for sin 20 instead of .342, so results worked out when the
    // window opens would fail the comparison.
    SharedEngine().AngleMode = kRadians;
    QWidget parent;
    for (int showing = 1; showing <= 2; ++showing) {
        // QPointer turns null when its object is destroyed, which is how the test sees that the
        // window is gone.
        QPointer<QDialog> shown;
        // The action must be queued before ShowExamples, because that call does not return until
        // the window has been closed.
        ui::QueueModalAction([&](QDialog* window) {
            shown = window;
            for (const ExampleCase& c : kExamples) {
                EXPECT_EQ(Expression(*window, c.row)->text(), c.expression) << c.name;
                EXPECT_EQ(Result(*window, c.row)->text(), QString::fromLatin1(c.result)) << c.name;
            }
            QTest::mouseClick(window->findChild<QPushButton*>("CloseBtn"), Qt::LeftButton);
        });
        ShowExamples(&parent);
        EXPECT_EQ(shown, nullptr) << "showing " << showing << " left its window alive";
    }
    SharedEngine().AngleMode = angleMode;
    // The pointer would also be null if no window had ever appeared, so the number of showings is
    // checked as well.
    ASSERT_EQ(ui::ShownModals().size(), 2u);
    EXPECT_EQ(ui::ShownModals()[1].objectName, "Examples");
    EXPECT_EQ(ui::ShownModals()[1].windowTitle, "Examples");
    EXPECT_TRUE(parent.findChildren<ExamplesWindow*>().isEmpty());
}

TEST_F(ShowingExamples, AccessKeyOfCloseClosesIt) {
    QPointer<QDialog> shown;
    ui::QueueModalAction([&](QDialog* window) {
        shown = window;
        // Access keys work only in the active window, so the test waits for activation before
        // sending Alt+C.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
    });
    ShowExamples(nullptr);
    EXPECT_EQ(shown, nullptr);
}

} // namespace
} // namespace tav
