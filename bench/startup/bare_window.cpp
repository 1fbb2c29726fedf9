// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the program's start: a bare Qt window holding plain labels
// and push buttons, so that it has as many widgets as the program has when
// its first window maps (the window itself counts as one).
//
//   startup_bare_window WIDGETS
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int widgets = argc > 1 ? std::atoi(argv[1]) : 0;
    if (widgets < 1) {
        std::fprintf(stderr, "usage: startup_bare_window WIDGETS (at least 1)\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(457, 421); // the about window's client area
    constexpr int kColumns = 4, kWidth = 110, kHeight = 24;
    for (int i = 0; i < widgets - 1; ++i) {
        QWidget* control = nullptr;
        if (i % 2 == 0)
            control = new QLabel(QStringLiteral("Label %1").arg(i), &window);
        else
            control = new QPushButton(QStringLiteral("Button %1").arg(i), &window);
        control->setGeometry(4 + (i % kColumns) * (kWidth + 4), 4 + (i / kColumns) * (kHeight + 4),
                             kWidth, kHeight);
    }
    window.show();
    return app.exec();
}
