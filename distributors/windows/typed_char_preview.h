// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Sees every character typed into a window before the control with the focus
// does, without taking it away from that control (the old platform's key
// preview, for characters only).
//
// Qt offers a key event to the focus widget and then, while it is ignored, to
// each parent in turn; an application event filter sees every one of these
// steps. Only the first one, the event on its way to the window's focus
// widget (or to the window itself when nothing in it has the focus), counts,
// so a character is seen exactly once. Composed characters that an input
// method commits count as typed too.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tav::scheme {

class TypedCharPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(char32_t)>;

    // Watches `window` for as long as both live.
    TypedCharPreview(QWidget* window, Handler handler);
    ~TypedCharPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report(const QString& text);

    QPointer<QWidget> window_;
    Handler handler_;
};

} // namespace tav::scheme
