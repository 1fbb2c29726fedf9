// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A spin button: a small control with an up and a down arrow. Pressing an
// arrow emits up() or down() at once and repeats it while the arrow is held
// (after the initial delay, then at every repeat interval); moving the
// pointer off the arrow pauses the repeat. With the focus, the Up and Down
// keys act too.
//
//   auto* spin = new SpinButton(rangePanel);
//   spin->setObjectName("Spin_XFrom");
//   PlaceTwips(spin, 2040, 60, 195, 315);
//   connect(spin, &SpinButton::up, this, &GraphWindow::XFromUp);
#pragma once

#include <QTimer>
#include <QWidget>

namespace tav::ui {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { None, Up, Down };

    explicit SpinButton(QWidget* parent = nullptr);

    // Milliseconds before the first repeat (400 by default) and between
    // repeats (80 by default).
    void SetInitialDelay(int ms) { initialDelay_ = qMax(1, ms); }
    void SetRepeatInterval(int ms) { repeatInterval_ = qMax(1, ms); }

    // The arrow held down with the mouse, if any.
    Arrow Pressed() const { return pressed_; }
    // Where each arrow lies: the upper and the lower half.
    QRect ArrowRect(Arrow arrow) const;

    QSize sizeHint() const override;

signals:
    void up();
    void down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Fire(Arrow arrow);
    void Repeat();
    void Stop();
    bool PointerOnPressedArrow() const;

    QTimer repeat_;
    Arrow pressed_ = Arrow::None;
    bool pointerInside_ = false;
    int initialDelay_ = 400;
    int repeatInterval_ = 80;
};

} // namespace tav::ui
