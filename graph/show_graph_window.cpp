// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph/show_graph_window.h"

#include "graph/graph_window.h"
#include "ui/modal.h"

#include <QPointer>

namespace tav {
namespace {

// Keeps one graph window in a static QPointer, which turns null by itself when the window is
// deleted, for instance by its parent.
QPointer<GraphWindow>& GW() {
    static QPointer<GraphWindow> window;
    return window;
}

} // namespace

void ShowGraphWindow(QWidget* calculator, CalculatorLink& link) {
    QPointer<GraphWindow>& gw = GW();
    if (gw && gw->Closed()) delete gw.data(); // closed, its deletion still pending
    if (!gw) gw = new GraphWindow(calculator, link);
    gw->SetLink(link);
    gw->DrawAxes();
    ui::ExecModal(gw.data());
    // The window may have been deleted during the modal loop, so gw is tested again. One that was
    // merely hidden stays for the next showing.
    if (gw && gw->Closed()) delete gw.data();
}

void DestroyGraphWindow() {
    QPointer<GraphWindow>& gw = GW();
    if (!gw) return;
    // gw refers to the static pointer itself, so a window deleted during close() leaves null here,
    // and deleting null does nothing.
    gw->close();
    delete gw.data();
}

bool GraphWindowExists() {
    return !GW().isNull() && !GW()->Closed();
}

GraphWindow* CurrentGraphWindow() {
    return GraphWindowExists() ? GW().data() : nullptr;
}

} // namespace tav
