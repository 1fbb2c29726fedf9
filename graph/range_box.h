// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A range box of the graph window: a text box in which Enter and Esc apply
// the range instead of reaching the window (where they would press a button
// or close it), and which reports when the user leaves it.
#pragma once

#include <QLineEdit>

namespace tav {

class RangeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit RangeBox(const QString& text, QWidget* parent = nullptr);

signals:
    // Enter (character 13) or Esc (character 27).
    void applyPressed();
    // The focus moved to another control of the window. Losing it because
    // the window itself is no longer active, or to a pop-up menu, is not
    // leaving.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tav
