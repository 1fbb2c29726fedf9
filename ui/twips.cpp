// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/twips.h"

#include "ui/fixed_size_hints.h"

#include <QLayout>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace tav::ui {

namespace {
constexpr const char* kClientAreaName = "tavClientArea";
}

int Twips(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The right edge can differ from a rounded sum: left 22 and width 22 give 1 + 1 = 2, while 44
// twips alone give 3.
QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void PlaceTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void MoveWindowTwips(QWidget* window, double left, double top) {
    window->move(Twips(left), Twips(top));
}

QWidget* SetClientAreaTwips(QWidget* window, double width, double height, QWidget* menuBar) {
    const QSize size(Twips(width), Twips(height));
    if (auto* existing = window->findChild<QWidget*>(kClientAreaName, Qt::FindDirectChildrenOnly)) {
        existing->setFixedSize(size);
        return existing;
    }
    auto* area = new QWidget(window);
    area->setObjectName(kClientAreaName);
    area->setFixedSize(size);

    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        main->setCentralWidget(area);
    } else {
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (menuBar) layout->setMenuBar(menuBar);
        layout->addWidget(area);
    }
    // The layout, not a computed number, adds the menu bar's height: it knows
    // the bar's real height at this width, also for a bar added later.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    MarkFixedSize(window);
    return area;
}

} // namespace tav::ui
