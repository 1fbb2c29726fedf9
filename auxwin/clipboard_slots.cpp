// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "auxwin/clipboard_slots.h"

#include "auxwin/program_end.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"

#include <QPointer>
#include <QWidget>

namespace tav {

namespace {

// A QPointer turns null when its widget is deleted, whoever deletes it, so the holder never
// dangles and a null value means "make a new one".
QPointer<QWidget>& Holder() {
    static QPointer<QWidget> holder;
    return holder;
}

QString ItemName(int n) {
    return QStringLiteral("Item(%1)").arg(n);
}

// The range is tested before CalcClipBoard() is called, so a bad number such as 0 or 9 gives
// nullptr without creating the holder.
QLabel* Item(int n) {
    if (n < 1 || n > kClipSlots) return nullptr;
    return CalcClipBoard()->findChild<QLabel*>(ItemName(n), Qt::FindDirectChildrenOnly);
}

} // namespace

QWidget* CalcClipBoard() {
    QPointer<QWidget>& holder = Holder();
    if (!holder) {
        holder = new QWidget;
        holder->setObjectName(QStringLiteral("CalcClipBoard"));
        for (int n = 1; n <= kClipSlots; ++n)
            ui::MakeNamed<ui::DesignLabel>(holder, ItemName(n));
        // Runs once for each holder made, so one built after DestroyCalcClipBoard() is registered
        // as well.
        DeleteAtProgramEnd(holder);
    }
    return holder;
}

void DestroyCalcClipBoard() {
    delete Holder().data();
}

void ClipStore(int n, const QString& text) {
    if (QLabel* item = Item(n)) item->setText(text);
}

QString ClipFetch(int n) {
    if (QLabel* item = Item(n)) return item->text();
    return {};
}

} // namespace tav
