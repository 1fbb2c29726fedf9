// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access_key.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace tav::ui {

bool ClickOnAccessKey(QAbstractButton* button, QEvent* event) {
    if (event->type() != QEvent::Shortcut) return false;
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (shortcut->isAmbiguous()) return false;
    // The only shortcut a button grabs for itself is its mnemonic (or one set
    // with setShortcut), so any unambiguous one is "press this button".
    if (shortcut->key() != button->shortcut()) return false;
    button->click();
    return true;
}

} // namespace tav::ui
