// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh calculator window for each test, made and set up the way the
// start-up does it (SaveEntryGeometry, InitCalculator), shown and active, with
// empty clipboard slots. Keys go to the widget that has the keyboard focus, as
// Qt delivers them from a US keyboard. Also the checks of the state the
// calculator starts in and of the layout of each mode.
#pragma once

#include "calculator/calculator_window.h"
#include "tests/ui/support/ui_test_support.h"

#include <QString>
#include <QWidget>

#include <string>

class QLineEdit;

namespace tav::testing {

// Starts from the program's start values, with no kept window left by an
// earlier test; the calculator window a test leaves is destroyed after it.
class FreshProgramTest : public ui::testing::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

class CalculatorTest : public FreshProgramTest {
protected:
    void SetUp() override;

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
    // A left click into expr where the caret lands before `offset`.
    void PlaceCaretWithTheMouse(int offset);

private:
    CalculatorWindow* window_ = nullptr;
};

// Whether a user sees the control of `window` (its containers are shown too).
bool Shown(const QWidget& window, const char* name);

// The design geometry of expr that SaveEntryGeometry keeps.
void ExpectSavedEntryGeometry();
// Everything the calculator starts with: calculation mode in degrees, empty
// expr with the focus, "0." in the answer font, no pending modifier.
void ExpectStartState(CalculatorWindow& window);
// What changes with kCalculationMode and kGraphMode: the width of expr, the
// indicators and monitor panels, "&Graph Scr" over "=", and the "x" key.
void ExpectModeLayout(CalculatorWindow& window, int mode);

} // namespace tav::testing
