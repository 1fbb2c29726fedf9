// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/modal.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <utility>

namespace tav::ui {

namespace {

struct ModalState {
    std::deque<ModalAction> queue;
    ModalAction handler;
    std::chrono::milliseconds watchdogTimeout{0};
    ModalAction watchdogHook;
    std::vector<ModalRecord> records;
    int depth = 0;
};

ModalState& State() {
    static ModalState state;
    return state;
}

// Raises the window each time it is shown. A window that was shown before
// and hidden keeps its old place in the stacking order when it is mapped
// again, which without a window manager can be below the window that opened
// it (the kept about window under the calculator).
class RaiseWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) static_cast<QWidget*>(watched)->raise();
        return false;
    }
};

} // namespace

int ExecModal(QDialog* dialog) {
    ModalState& state = State();
    state.records.push_back({dialog->objectName(), dialog->windowTitle()});

    ModalAction action;
    if (!state.queue.empty()) {
        action = std::move(state.queue.front());
        state.queue.pop_front();
    } else {
        action = state.handler;
    }

    QPointer<QDialog> shown(dialog);
    if (action) {
        // exec() shows the window before it runs the loop, so a zero timer
        // fires inside the loop with the window visible.
        QTimer::singleShot(0, dialog, [shown, action] {
            if (shown && shown->isVisible()) action(shown.data());
        });
    }

    QTimer watchdog;
    if (state.watchdogTimeout.count() > 0) {
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [shown, hook = state.watchdogHook] {
            if (!shown || !shown->isVisible()) return;
            if (hook) hook(shown.data());
            if (shown) shown->reject();
        });
        watchdog.start(state.watchdogTimeout);
    }

    RaiseWhenShown raising;
    dialog->installEventFilter(&raising);
    ++state.depth;
    const int result = dialog->exec();
    --state.depth;
    if (shown) shown->removeEventFilter(&raising);
    return result;
}

void QueueModalAction(ModalAction action) {
    State().queue.push_back(std::move(action));
}

int PendingModalActions() {
    return static_cast<int>(State().queue.size());
}

void ClearModalActions() {
    State().queue.clear();
}

ScopedModalHandler::ScopedModalHandler(ModalAction handler)
    : handler_(State().handler, std::move(handler)) {}

ScopedModalWatchdog::ScopedModalWatchdog(std::chrono::milliseconds timeout, ModalAction onTimeout)
    : timeout_(State().watchdogTimeout, timeout),
      hook_(State().watchdogHook, std::move(onTimeout)) {}

const std::vector<ModalRecord>& ShownModals() {
    return State().records;
}

void ClearShownModals() {
    State().records.clear();
}

int ModalDepth() {
    return State().depth;
}

} // namespace tav::ui
