#include "calculator_fixture.h"

#include "app_state.h"
#include "auxwin/about_window.h"
#include "auxwin/clipboard_slots.h"
#include "start_up.h"
#include "ui/design_label.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tav::testing {

void CalculatorTest::SetUp() {
    ResetSharedState();
    DestroyCalcClipBoard();
    DestroyAboutProgram();
    SaveEntryGeometry();
    InitCalculator();
    window_ = ExistingCalculator();
    ASSERT_NE(window_, nullptr);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    ASSERT_EQ(QApplication::focusWidget(), Expr());
}

void CalculatorTest::TearDown() {
    delete ExistingCalculator();
    ui::testing::UiTest::TearDown();
}

QLineEdit* CalculatorTest::Expr() const {
    return window_->findChild<QLineEdit*>("expr");
}

QString CalculatorTest::ExprText() const {
    return Expr()->text();
}

int CalculatorTest::Caret() const {
    return Expr()->cursorPosition();
}

QString CalculatorTest::AnsText() const {
    return window_->findChild<ui::DesignLabel*>("Ans")->text();
}

QString CalculatorTest::AnsFamily() const {
    return window_->findChild<ui::DesignLabel*>("Ans")->font().family();
}

void CalculatorTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
}

void CalculatorTest::Type(const char* keys) {
    for (const char* k = keys; *k; ++k) {
        const char c = *k;
        if (c >= '0' && c <= '9') {
            Press(static_cast<Qt::Key>(Qt::Key_0 + (c - '0')));
            continue;
        }
        switch (c) {
        case ' ': break;
        case '+': Press(Qt::Key_Plus, Qt::KeypadModifier); break;
        case '-': Press(Qt::Key_Minus, Qt::KeypadModifier); break;
        case '*': Press(Qt::Key_Asterisk, Qt::KeypadModifier); break;
        case '/': Press(Qt::Key_Slash); break;
        case '.': Press(Qt::Key_Period, Qt::KeypadModifier); break;
        case '(': Press(Qt::Key_ParenLeft, Qt::ShiftModifier); break;
        case ')': Press(Qt::Key_ParenRight, Qt::ShiftModifier); break;
        case '^': Press(Qt::Key_AsciiCircum, Qt::ShiftModifier); break;
        case 'E': Press(Qt::Key_E); break;
        case 'e': Press(Qt::Key_E, Qt::ControlModifier); break;
        case '=': Press(Qt::Key_Return); break;
        case '<': Press(Qt::Key_Left); break;
        case '>': Press(Qt::Key_Right); break;
        case '#': Press(Qt::Key_Backspace); break;
        default:
            ASSERT_TRUE(c >= 'a' && c <= 'z') << "no key for '" << c << "'";
            Press(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')));
            break;
        }
    }
}

void CalculatorTest::WaitForFocusOnExpr() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return Expr()->hasFocus(); }, 2000))
        << "expr did not get the keyboard focus back";
}

void CalculatorTest::Click(const QString& name) {
    QWidget* control = Find(name);
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace tav::testing
