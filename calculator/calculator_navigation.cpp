// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus, the about button, the other windows reached from the
// calculator, and the answer display's copy menu.
#include "auxwin/about_window.h"
#include "auxwin/examples_window.h"
#include "calculator/calculator_window.h"
#include "calculator/entry_box.h"
#include "distributors/windows/show_reg_describe.h"
#include "graph/show_graph_window.h"
#include "ui/design_label.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace tav {

void CalculatorWindow::ReturnFromModal() {
    // The window that opened the modal one takes the keyboard again, with the
    // focus where it was; not every platform hands it back by itself.
    activateWindow();
}

void CalculatorWindow::AboutClicked() {
    ShowAboutProgram(this);
    ReturnFromModal();
    expr_->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ExamplesChosen() {
    ShowExamples(this);
    ReturnFromModal();
}

void CalculatorWindow::SchemeChosen() {
    scheme::ShowRegDescribe(this);
    ReturnFromModal();
}

void CalculatorWindow::AboutChosen() {
    ShowAboutProgram(this);
    ReturnFromModal();
}

void CalculatorWindow::ShowGraph() {
    ShowGraphWindow(this, *this);
    ReturnFromModal();
}

void CalculatorWindow::DestroyGraph() {
    DestroyGraphWindow();
}

void CalculatorWindow::ShowAnswerMenu(const QPoint& pos) {
    ansMenu_->popup(ans_->mapToGlobal(pos));
}

void CalculatorWindow::CopyAnswer() {
    QString text = ans_->text();
    if (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    QGuiApplication::clipboard()->setText(text);
}

} // namespace tav
