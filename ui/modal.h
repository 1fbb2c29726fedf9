// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing a window modally. Every window but the calculator window is shown
// this way, so a test can act inside the modal loop instead of hanging in it.
//
//   auto* graph = new GraphWindow(this);
//   ExecModal(graph);                 // returns when the window hides or closes
//
// The window comes up on top of the others, also when it was shown before.
//
// Test seam:
//   QueueModalAction([&](QDialog* shown) {   // runs inside the next modal loop,
//       QTest::mouseClick(shown->findChild<QPushButton*>("EditBtn"), Qt::LeftButton);
//   });                                      // once the window is shown
//   calculator.findChild<QPushButton*>("StartGraph")->click();
//
// Queued actions are taken first in, first out, one per ExecModal (a window
// opened from inside an action takes the next one). With none queued, the
// innermost ScopedModalHandler acts; with neither, the real modal loop runs.
// A ScopedModalWatchdog closes a window that is still open after its time
// (reject()) and reports it, so a test fails instead of hanging.
#pragma once

#include "ui/scoped_value.h"

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

class QDialog;

namespace tav::ui {

int ExecModal(QDialog* dialog);

using ModalAction = std::function<void(QDialog* shown)>;

void QueueModalAction(ModalAction action);
int PendingModalActions();
void ClearModalActions();

class ScopedModalHandler {
public:
    explicit ScopedModalHandler(ModalAction handler);

private:
    ScopedValue<ModalAction> handler_;
};

class ScopedModalWatchdog {
public:
    // `onTimeout` runs just before the window is rejected.
    ScopedModalWatchdog(std::chrono::milliseconds timeout, ModalAction onTimeout);

private:
    ScopedValue<std::chrono::milliseconds> timeout_;
    ScopedValue<ModalAction> hook_;
};

struct ModalRecord {
    QString objectName;
    QString windowTitle;
};

// Every window shown through ExecModal since the last ClearShownModals().
const std::vector<ModalRecord>& ShownModals();
void ClearShownModals();

// How many ExecModal loops are running right now.
int ModalDepth();

} // namespace tav::ui
