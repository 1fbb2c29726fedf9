// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keys do: the keyboard map's actions and the key buttons' clicks.
#include "auxwin/clipboard_slots.h"
#include "calculator/app_state.h"
#include "calculator/calculator_window.h"
#include "calculator/entry/entry_keys.h"
#include "calculator/entry_box.h"
#include "engine/number_text.h"
#include "ui/beep.h"
#include "ui/design_label.h"
#include "ui/text_bridge.h"
#include "ui/virtual_keys.h"

#include <QKeyEvent>

namespace tav {

void CalculatorWindow::OnKeyDown(const QKeyEvent& event) {
    Run(MapKey(ui::VirtualKeyOf(event), SharedState().Mode));
}

void CalculatorWindow::Run(const KeyAction& action) {
    // The mouse may have put the caret anywhere since the last action.
    tokens_.SetCaret(expr_->cursorPosition());
    switch (action.command) {
    case KeyCommand::None: break;
    case KeyCommand::EntryKey: InsertAtCaret(EntryKeyText(action.arg)); break;
    case KeyCommand::Trig: TrigAction(action.arg); break;
    case KeyCommand::HypTrig: ToggleModifier(hypFlag_, arcFlag_); break;
    case KeyCommand::ArcTrig: ToggleModifier(arcFlag_, hypFlag_); break;
    case KeyCommand::TenExpo:
        for (const int key : kTenExpoKeys)
            InsertAtCaret(EntryKeyText(key));
        break;
    case KeyCommand::Avogadro:
        for (const int key : kAvogadroKeys)
            InsertAtCaret(EntryKeyText(key));
        break;
    case KeyCommand::LastAnswer: InsertAtCaret(NumberText(lastAnswer_)); break;
    case KeyCommand::Clear: tokens_.ClearEntry(); break;
    case KeyCommand::Delete: tokens_.DeleteAtCaret(); break;
    case KeyCommand::Left: tokens_.TokenLeft(); break;
    case KeyCommand::Right: tokens_.TokenRight(); break;
    case KeyCommand::Backspace: tokens_.Backspace(); break;
    case KeyCommand::Evaluate: EvaluateEntry(); break;
    case KeyCommand::ShowGraph: ShowGraph(); break;
    case KeyCommand::ClipStore: ClipStore(action.arg, ans_->text()); break;
    case KeyCommand::ClipFetch:
        // A slot's text goes in as one token, whatever it holds.
        InsertAtCaret(ui::ToCp437(ClipFetch(action.arg)));
        break;
    }
    ShowEntry();
}

void CalculatorWindow::InsertAtCaret(std::string_view text) {
    if (!tokens_.InsertAtCaret(text)) ui::Beep();
}

void CalculatorWindow::TrigAction(int index) {
    InsertAtCaret(TrigText(index, !arcFlag_->isHidden(), !hypFlag_->isHidden()));
    // The modifier is used up, also when the name did not fit.
    arcFlag_->hide();
    hypFlag_->hide();
}

void CalculatorWindow::ToggleModifier(ui::DesignLabel* flag, ui::DesignLabel* other) {
    flag->setVisible(flag->isHidden());
    other->hide();
}

void CalculatorWindow::ShowEntry() {
    const QString shown = ui::FromCp437(tokens_.text());
    if (expr_->text() != shown) expr_->setText(shown);
    expr_->setCursorPosition(tokens_.caret()); // also clears a selection
    expr_->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::RestoreEntry() {
    // Something other than a token changed the text: put the tokens back.
    const QString shown = ui::FromCp437(tokens_.text());
    if (expr_->text() == shown) return;
    expr_->setText(shown);
    expr_->setCursorPosition(tokens_.caret());
}

std::string CalculatorWindow::ExpressionText() const {
    return tokens_.text();
}

} // namespace tav
