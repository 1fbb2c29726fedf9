// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "auxwin/program_end.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tav {

namespace {

struct ProgramEnd {
    std::vector<QPointer<QWidget>> widgets;
    bool registered = false;
};

ProgramEnd& State() {
    static ProgramEnd state;
    return state;
}

void DeleteRemaining() {
    ProgramEnd& state = State();
    // Qt drops its post routines once they ran; a later QApplication registers anew.
    state.registered = false;
    // The list is moved out first, so a widget added by a destructor cannot disturb the loop.
    // Later widgets go first; entries already deleted are null, and deleting null does nothing.
    std::vector<QPointer<QWidget>> widgets;
    widgets.swap(state.widgets);
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        delete it->data();
}

} // namespace

void DeleteAtProgramEnd(QWidget* widget) {
    ProgramEnd& state = State();
    if (!state.registered) {
        qAddPostRoutine(DeleteRemaining);
        state.registered = true;
    }
    // Drops entries of deleted widgets, so windows made again and again do not pile up.
    std::erase_if(state.widgets, [](const QPointer<QWidget>& w) { return w.isNull(); });
    state.widgets.emplace_back(widget);
}

} // namespace tav
