// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The expression box expr: a single-line text box that shows the token list's
// text and a caret, and that no text can enter by itself. Typing is stopped by
// the window's key preview; this box also refuses the other ways text comes in
// (the context menu, the X11 middle-click paste of the selection, drops and
// input-method text). The mouse may still place the caret and select.
// As a last line, textEdited (a change made by the user rather than by
// setText) tells the window to put its token text back.
#pragma once

#include <QLineEdit>

namespace tav {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

    // Puts the caret after `position` characters with nothing selected, and
    // scrolls the text so that the character before the caret shows too.
    void PlaceCaretInView(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace tav
