// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts the widgets the program has created when its first window is shown,
// for the bare window of the start-up benchmark: runs the program's start-up
// and prints QApplication::allWidgets().size() at the first top-level show.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "calculator/start_up.h"
#include "ui/single_instance.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstShow : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            std::printf("%lld\n", static_cast<long long>(QApplication::allWidgets().size()));
            std::fflush(stdout);
            // The start-up would go on to wait for the user: end here.
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    FirstShow filter;
    app.installEventFilter(&filter);
    // A guard of its own, so that a running Tav Calc does not refuse this start.
    tav::ui::SingleInstanceGuard guard(QStringLiteral("tavcalc-widget-count"));
    tav::StartUp(guard);
    std::fprintf(stderr, "startup_widget_count: no window was shown\n");
    return 1;
}
