// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What every window of the scheme shares: a modal dialog whose client area
// has the design's size and colour, the design's default font ("MS Sans
// Serif" 8.25 pt bold), and no keyboard way out besides its own controls
// (Esc closes none of them).
#pragma once

#include <QColor>
#include <QDialog>

namespace tav::scheme {

enum class Border {
    FixedNoControlMenu, // fixed single border, no close box
    Fixed,              // fixed border with a close box
    Sizable,            // normal sizable border
};

class SchemeWindow : public QDialog {
    Q_OBJECT
public:
    // `width` and `height` in twips; (left, top) the position on the screen.
    SchemeWindow(QWidget* parent, const QString& objectName, const QString& caption, Border border,
                 double left, double top, double width, double height, const QColor& back);

    // The parent of the window's controls: the client area.
    QWidget* Client() const { return client_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* client_ = nullptr;
};

// The font of every control whose font the design does not state.
QFont WindowFont();

} // namespace tav::scheme
