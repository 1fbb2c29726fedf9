// A fresh calculator window for each test, made and set up the way the
// start-up does it (SaveEntryGeometry, InitCalculator), shown and active, with
// empty clipboard slots. Keys go to the widget that has the keyboard focus, as
// Qt delivers them from a US keyboard.
#pragma once

#include "calculator_window.h"
#include "ui_test_support.h"

#include <QString>
#include <QWidget>

#include <string>

class QLineEdit;

namespace tav::testing {

class CalculatorTest : public ui::testing::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CalculatorWindow& Window() { return *window_; }

    template <typename T = QWidget> T* Find(const QString& name) const {
        return ui::testing::Find<T>(window_, name);
    }

    QLineEdit* Expr() const;
    QString ExprText() const;
    int Caret() const;
    QString AnsText() const;
    QString AnsFamily() const;

    // One key-down and key-up as Qt delivers it, sent to the focus widget.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Typing as a user does on a US keyboard, one key a character:
    //   0-9 digits, + - * keypad operators, / the "/" key, . keypad point,
    //   ( ) ^ Shift+9, Shift+0, Shift+6, E the E key (" E"),
    //   s c t l n p r f b i v x g the plain letters (sin cos tan log ln pi
    //   root ! abs int Avog x graph), e Ctrl+E (the constant e),
    //   = Enter, < > Left and Right, # Backspace, blanks ignored.
    void Type(const char* keys);
    // After a modal window: waits until the calculator has the keyboard again
    // (the platform hands the activation back through the event queue).
    void WaitForFocusOnExpr();
    // A left click on a control of the window.
    void Click(const QString& name);

    // The text of expr in code page 437 shown as Unicode, from UTF-8.
    static QString Shown(const char* utf8) { return QString::fromUtf8(utf8); }

private:
    CalculatorWindow* window_ = nullptr;
};

} // namespace tav::testing
