// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Key preview: one window sees every key before its controls, hands each
// key-down to its handler and cancels the key, so nothing typed reaches a
// control by itself.
//
// Three kinds of keys are left to Qt, because they type nothing and the
// windowing system acts on them:
//  - access keys, Alt with a letter or any key but the digits 1 to 8 (these
//    are the clipboard keys of the keyboard map): they go on to the shortcut
//    system, which clicks the button or opens the menu at once;
//  - a modifier key alone (Alt alone lets the menu bar take the keyboard);
//  - keys for the menu bar while it has the keyboard (arrows, Enter, Esc).
// Input-method text for the window's controls is dropped.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace tav {

class KeyPreview : public QObject {
    Q_OBJECT
public:
    using KeyDownHandler = std::function<void(const QKeyEvent&)>;

    // Watches the keys of `window` and its controls (an application event
    // filter, so that it runs before any control's own handling).
    KeyPreview(QWidget* window, KeyDownHandler onKeyDown);
    ~KeyPreview() override;

    // Whether a key with these modifiers is an access key left to Qt.
    static bool IsAccessKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOurs(QObject* watched) const;

    QPointer<QWidget> window_;
    KeyDownHandler onKeyDown_;
};

} // namespace tav
