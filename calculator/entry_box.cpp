// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry_box.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <limits>

namespace tav {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    // 1499 tokens of an error message text are longer than the default 32767
    // characters, and setText() would cut the text short of the token list.
    setMaxLength(std::numeric_limits<int>::max());
    setAcceptDrops(false);
    setDragEnabled(false);
    // No input method: its keys come as plain key events to the key preview.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void EntryBox::PlaceCaretInView(int position) {
    // QLineEdit scrolls when it paints, and only as far as the caret needs:
    // coming from further right it stops with the caret at the left edge,
    // the character before it hidden. Coming from the start it stops with
    // the caret at the right edge at most. So it paints once (off the
    // screen) with the caret at the start, then takes the caret's place.
    setCursorPosition(0);
    QPixmap scratch(1, 1);
    render(&scratch, QPoint(), QRegion(0, 0, 1, 1));
    setCursorPosition(position);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // The window's key preview handles every key; one that gets here anyway
    // goes on to the parents instead of typing.
    event->ignore();
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    event->accept(); // committed text is dropped
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept(); // no menu with Paste, Undo or Delete
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    // QLineEdit pastes the X11 selection on a middle-button release.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void EntryBox::dropEvent(QDropEvent* event) {
    event->ignore();
}

} // namespace tav
