// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The spin button: an action per press, repeated while held.
#include "ui/colors.h"
#include "ui/spin_button.h"
#include "ui/twips.h"

#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// Drives one SpinButton in a shown window with hand-made mouse events and counts its up and down
// signals. SetUp shortens the first delay to 120 ms and the repeat to 20 ms, so the tests can wait
// in real time for repeats that should or should not come. Press, Move and Release all pass
// through Send, with points taken from the button's own ArrowRect, and a press is left held until
// a test releases it or something else stops it.
class Spin : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 100);
        spin = new SpinButton(&window);
        PlaceTwips(spin, 2040, 60, 195, 315);
        spin->SetInitialDelay(120);
        spin->SetRepeatInterval(20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // held is the state after the event, as Qt reports it: the left button for a press, none for
    // its release. sendEvent returns after the handler has run, so a test can count signals
    // straight after Press.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), spin->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(spin, &event);
    }
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::LeftButton); }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::NoButton); }

    QPoint UpArrow() const { return spin->ArrowRect(SpinButton::Arrow::Up).center(); }
    QPoint DownArrow() const { return spin->ArrowRect(SpinButton::Arrow::Down).center(); }

    QWidget window;
    SpinButton* spin = nullptr;
};

TEST_F(Spin, DesignSizeSplitsIntoTwoArrows) {
    // At 15 twips to the pixel, 195 by 315 twips give 13 by 21 pixels. The odd height leaves 10
    // rows for the up arrow and 11 for the down arrow, with no gap between them.
    EXPECT_EQ(spin->size(), QSize(13, 21));
    EXPECT_EQ(spin->ArrowRect(SpinButton::Arrow::Up), QRect(0, 0, 13, 10));
    EXPECT_EQ(spin->ArrowRect(SpinButton::Arrow::Down), QRect(0, 10, 13, 11));
}

TEST_F(Spin, PressActsAtOnceAndOnlyOnceWhenReleasedQuickly) {
    QSignalSpy up(spin, &SpinButton::up);
    QSignalSpy down(spin, &SpinButton::down);
    Press(UpArrow());
    EXPECT_EQ(up.count(), 1) << "before any timer ran";
    Release(UpArrow());
    // Well past the 120 ms delay: a timer left running would have added about six more signals by
    // now.
    QTest::qWait(250);
    EXPECT_EQ(up.count(), 1);
    Press(DownArrow());
    Release(DownArrow());
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 1);
}

TEST_F(Spin, HoldingRepeatsAfterTheDelayUntilReleased) {
    QSignalSpy down(spin, &SpinButton::down);
    Press(DownArrow());
    QTest::qWait(60);
    EXPECT_EQ(down.count(), 1) << "still within the initial delay";
    QTest::qWait(300);
    const qsizetype held = down.count();
    // Some 360 ms have passed, enough for the press and about twelve repeats. The low bound leaves
    // room for a slow machine.
    EXPECT_GE(held, 4) << "repeats every 20 ms after 120 ms";
    Release(DownArrow());
    QTest::qWait(100);
    EXPECT_EQ(down.count(), held);
    EXPECT_EQ(spin->Pressed(), SpinButton::Arrow::None);
}

TEST_F(Spin, PointerOffTheArrowPausesTheRepeat) {
    QSignalSpy up(spin, &SpinButton::up);
    Press(UpArrow());
    Move(DownArrow()); // still held, but over the other arrow
    QTest::qWait(250);
    EXPECT_EQ(up.count(), 1);
    Move(UpArrow());
    // Shorter than the 120 ms first delay, so coming back to the arrow has to resume the repeat
    // without waiting that delay again.
    QTest::qWait(100);
    EXPECT_GT(up.count(), 1);
    Release(UpArrow());
}

TEST_F(Spin, DisablingOrAModalWindowStopsTheRepeat) {
    QSignalSpy up(spin, &SpinButton::up);
    Press(UpArrow());
    spin->setEnabled(false);
    QTest::qWait(250);
    EXPECT_EQ(up.count(), 1);
    spin->setEnabled(true);

    QDialog box; // the action opened a window: it takes the input now
    box.setModal(true);
    // show returns at once, so the press ends normally with the window open and the button still
    // held. The count then stands at two: one from the press before disabling, one from this
    // press.
    QObject::connect(spin, &SpinButton::up, &box, [&] { box.show(); });
    Press(UpArrow());
    QTest::qWait(300);
    EXPECT_EQ(up.count(), 2);
    box.hide();
}

TEST_F(Spin, UpAndDownKeysActWithTheFocus) {
    QSignalSpy up(spin, &SpinButton::up);
    QSignalSpy down(spin, &SpinButton::down);
    window.activateWindow();
    // A widget has the keyboard focus only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    spin->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(spin->focusPolicy(), Qt::TabFocus) << "a click leaves the focus where it is";
}

TEST_F(Spin, ArrowsPointUpAndDownAndThePressedOneSinks) {
    QImage img = spin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto black = [&](int x, int y) { return QColor(img.pixel(x, y)) == kBlack; };
    // The up arrow widens downwards, the down arrow upwards.
    const QRect upRect = spin->ArrowRect(SpinButton::Arrow::Up);
    int firstRow = -1, lastRow = -1;
    // The up arrow covers rows 0 to 9 and the loop reads 2 to 7, so the dark lines of the edge are
    // not taken for the arrow. Column 6 is the middle of 13.
    for (int y = upRect.top() + 2; y < upRect.bottom() - 1; ++y)
        if (black(6, y)) {
            if (firstRow < 0) firstRow = y;
            lastRow = y;
        }
    ASSERT_GE(firstRow, 0);
    EXPECT_FALSE(black(5, firstRow)) << "the tip is one pixel";
    EXPECT_TRUE(black(5, lastRow) && black(7, lastRow)) << "the base is wider";
    EXPECT_EQ(QColor(img.pixel(6, 1)), kWhite) << "raised";
    Press(UpArrow());
    // The image is a copy of what was painted earlier, so the pressed look needs a new grab.
    img = spin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(img.pixel(6, 1)), kGrey) << "pressed";
    Release(UpArrow());
}

} // namespace
} // namespace tav::ui
