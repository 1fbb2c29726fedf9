// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of a message box (ShowMessage, message_box.h), in the look of
// the program's other windows: a light grey face, the default window font,
// 3-D buttons and an icon drawn as vectors, so that it is crisp at any
// device pixel ratio.
//
// It is laid out in logical pixels from the twips below, and the text is
// broken into lines at a fixed width of its own, never the screen's: at 200 %
// the box is exactly twice the box at 100 %, with the same lines. It is as
// wide as its text needs (or its buttons), and comes up centred on the
// window of `parent`, or on the screen without one.
//
//   MessageWindow box(parent, record);
//   box.exec();
//   return box.Result();
#pragma once

#include "ui/message_box.h"

#include <QDialog>
#include <QStringList>

#include <vector>

namespace tav::ui {

class Button3D;

// Twips of the layout (15 to a logical pixel).
inline constexpr double kMessageMargin = 180;     // around everything
inline constexpr double kMessageIconSize = 480;   // the icon's square
inline constexpr double kMessageIconGap = 180;    // between icon and text
inline constexpr double kMessageTextWidth = 5400; // the most a line may take
inline constexpr double kMessageButtonsGap = 240; // between text and buttons
inline constexpr double kMessageButtonWidth = 1140;
inline constexpr double kMessageButtonHeight = 375;
inline constexpr double kMessageButtonSpacing = 120;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    MessageWindow(QWidget* parent, const MessageRecord& record);

    // The button pressed; the escape answer while none was (Esc, close box).
    MsgResult Result() const { return result_; }

    // The text as broken into lines, and where it is drawn in the window.
    const QStringList& Lines() const { return lines_; }
    QRect TextRect() const;
    // The buttons, left to right; the first is the default.
    const std::vector<Button3D*>& Buttons() const { return buttons_; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Answer(MsgResult result);

    QString shownText_;
    MsgResult escape_;
    MsgResult result_;
    QStringList lines_;
    QWidget* text_ = nullptr;
    std::vector<Button3D*> buttons_;
};

} // namespace tav::ui
