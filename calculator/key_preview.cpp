// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/key_preview.h"

#include "calculator/entry/key_map.h"
#include "ui/virtual_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace tav {

namespace {

bool IsModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

} // namespace

KeyPreview::KeyPreview(QWidget* window, KeyDownHandler onKeyDown)
    : QObject(window), window_(window), onKeyDown_(std::move(onKeyDown)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::IsAccessKey(const QKeyEvent& event) {
    const ui::VirtualKey key = ui::VirtualKeyOf(event);
    // Alt without Ctrl is an access key unless the keyboard map's Alt table
    // has an action for it (the clipboard digits); the mode does not matter
    // there.
    return key.alt && !key.ctrl && MapKey(key, kCalculationMode).command == KeyCommand::None;
}

bool KeyPreview::IsOurs(QObject* watched) const {
    if (!window_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    // The menu bar in keyboard mode navigates its menus as usual.
    for (QWidget* w = widget; w && w != window_; w = w->parentWidget())
        if (qobject_cast<QMenuBar*>(w)) return false;
    return true;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: break;
    case QEvent::InputMethod:
        if (!IsOurs(watched)) return false;
        event->accept();
        return true;
    default: return false;
    }
    if (!IsOurs(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsModifierKey(key->key())) return false;

    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override keeps the key from the shortcut system, so it
        // arrives here as a key-down; an access key is left unaccepted, and
        // the shortcut system then runs its button or menu at once.
        if (IsAccessKey(*key)) {
            event->ignore();
        } else {
            event->accept();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && onKeyDown_) onKeyDown_(*key);
    event->accept();
    return true;
}

} // namespace tav
