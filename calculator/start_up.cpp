// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/start_up.h"

#include "auxwin/about_window.h"
#include "calculator/app_state.h"
#include "calculator/calculator_window.h"
#include "engine/engine.h"
#include "ui/message_box.h"
#include "ui/single_instance.h"

#include <QEventLoop>
#include <QPointer>

namespace tav {

namespace {

QPointer<CalculatorWindow>& Instance() {
    static QPointer<CalculatorWindow> window;
    return window;
}

// Shows the window and waits until it is closed (and with that destroyed).
void RunUntilClosed(CalculatorWindow& window) {
    QEventLoop loop;
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Closing would otherwise only hide the window, destroyed would not be emitted and the loop
    // would not end.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.show();
    loop.exec();
}

} // namespace

CalculatorWindow& Calculator() {
    QPointer<CalculatorWindow>& window = Instance();
    if (!window) window = new CalculatorWindow;
    return *window;
}

CalculatorWindow* ExistingCalculator() {
    return Instance().data();
}

void SaveEntryGeometry() {
    const CalculatorWindow& window = Calculator();
    AppState& state = SharedState();
    state.SavedEntryWidth = window.EntryWidthTwips();
    state.SavedEntryLeft = window.EntryLeftTwips();
}

void InitCalculator() {
    CalculatorWindow& window = Calculator();
    window.SetAngleMode(kDegrees);
    window.SetMode(kCalculationMode);
}

int StartUp(ui::SingleInstanceGuard& guard) {
    // Only AlreadyRunning stops the start; any other answer lets the program go on.
    if (guard.Check() == ui::InstanceCheck::AlreadyRunning) {
        ui::ShowMessage(nullptr, kAlreadyRunningText);
        return 0;
    }
    ShowAboutProgram(nullptr);
    // The geometry is saved before graph mode can ever narrow expr.
    SaveEntryGeometry();
    InitCalculator();
    RunUntilClosed(Calculator());
    return 0;
}

} // namespace tav
