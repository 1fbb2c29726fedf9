// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the graph window after "&START" with sin (x) * 5 in radians, as a
// new user would first see it, into the PNG file named on the command line
// (the picture in docs/). Not a test: run it by hand, offscreen.
#include "engine/engine.h"
#include "graph/show_graph_window.h"
#include "tests/graph/fake_calculator_link.h"
#include "ui/app_style.h"
#include "ui/fonts.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: graph_screenshot OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();

    tav::SharedEngine().AngleMode = tav::kRadians;
    tav::testing::FakeCalculatorLink link;
    link.expression = "sin (x) * 5";
    QWidget calculator;
    bool saved = false;
    const QString path = QString::fromLocal8Bit(argv[1]);
    tav::ui::QueueModalAction([&](QDialog* gw) {
        gw->findChild<QPushButton*>("StartBtn")->click();
        saved = gw->grab().save(path, "PNG");
        gw->findChild<QPushButton*>("EditBtn")->click();
    });
    tav::ShowGraphWindow(&calculator, link);
    if (!saved || link.clears != 1) {
        std::fprintf(stderr, "graph_screenshot: could not plot and save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
