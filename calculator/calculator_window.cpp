// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/calculator_window.h"

#include "calculator/entry_box.h"
#include "calculator/key_preview.h"
#include "engine/engine.h"
#include "ui/message_box.h"
#include "ui/twips.h"

namespace tav {

CalculatorWindow::CalculatorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("calculator");
    setWindowTitle("T a v  Calculator");
    // Fixed single border: a minimize button and the system menu, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildMenus();
    QWidget* client = ui::SetClientAreaTwips(this, 7095, 4455);
    ui::MoveWindowTwips(this, 1440, 1485);
    BuildControls(client);
    BuildAnswerMenu();

    // The user never types into expr: a change that did not come from the
    // token list is undone.
    connect(expr_, &QLineEdit::textEdited, this, &CalculatorWindow::RestoreEntry);
    new KeyPreview(this, [this](const QKeyEvent& event) { OnKeyDown(event); });

    // Code 19: the engine hands over the platform's description of the fault.
    SharedEngine().SetFaultNotifier([this](std::string_view description) {
        ui::ShowMessage(this, QString::fromUtf8(description.data(),
                                                static_cast<qsizetype>(description.size())));
    });
}

CalculatorWindow::~CalculatorWindow() {
    SharedEngine().SetFaultNotifier({});
}

float CalculatorWindow::EntryWidthTwips() const {
    return static_cast<float>(ui::PixelsToTwips(expr_->width()));
}

float CalculatorWindow::EntryLeftTwips() const {
    return static_cast<float>(ui::PixelsToTwips(expr_->x()));
}

} // namespace tav
