// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/scheme_window.h"

#include "ui/fonts.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace tav::scheme {

namespace {

Qt::WindowFlags FlagsFor(Border border) {
    // CustomizeWindowHint drops the default title bar buttons, leaving just the title.
    if (border == Border::FixedNoControlMenu)
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    Qt::WindowFlags flags = ui::FixedDialogFlags();
    if (border == Border::Sizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

QFont WindowFont() {
    return ui::DefaultWindowFont();
}

SchemeWindow::SchemeWindow(QWidget* parent, const QString& objectName, const QString& caption,
                           Border border, double left, double top, double width, double height,
                           const QColor& back)
    : QDialog(parent, FlagsFor(border)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(WindowFont());
    setModal(true);
    if (border == Border::Sizable) {
        // The controls keep their design places; a larger window shows more
        // background, a smaller one hides the far controls.
        client_ = new QWidget(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(client_);
        // An explicit minimum keeps the layout from imposing its own, so the window can shrink
        // below its contents.
        setMinimumSize(1, 1);
        resize(ui::TwipsRect(0, 0, width, height).size());
    } else {
        client_ = ui::SetClientAreaTwips(this, width, height);
    }
    ui::FillBackground(this, back);
    ui::FillBackground(client_, back);
    ui::MoveWindowTwips(this, left, top);
}

void SchemeWindow::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Esc with reject(); accepting the event also keeps it from travelling to
    // a parent widget.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tav::scheme
