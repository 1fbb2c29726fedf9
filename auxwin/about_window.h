// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The about window "AboutProgram": title, version and a scrolling sheet with
// the warranty text, moved by the scroll bar Scroll, which keeps the keyboard
// focus so that the arrow and page keys scroll. The window is created when
// first shown and kept: "&Ok" hides it, and the next showing finds the same
// scroll position. Closing it from its title bar destroys it; the next
// showing then starts from the design.
#pragma once

#include <QDialog>

class QScrollBar;

namespace tav {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // Scroll runs from 0 (the sheet's top edge visible) to kScrollMax (the
    // whole sheet moved above the visible area).
    static constexpr int kScrollMax = 20;
    static constexpr int kScrollArrowStep = 1;
    // Nine steps move the sheet by a little less than the visible height.
    static constexpr int kScrollPageStep = 9;

    explicit AboutWindow(QWidget* parent = nullptr);

    // True once the window was closed (rather than hidden).
    bool WasClosed() const { return closed_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The text panel: the sheet that Scroll moves behind its window.
    void BuildText(QWidget* textPanel);
    void ScrollSheet(int value);

    QScrollBar* scroll_ = nullptr;
    QWidget* sheet_ = nullptr;
    bool closed_ = false;
};

// Shown at start-up and by the calculator's about button and menu entry:
// creates the window on first use, shows it modally and keeps it (with
// `parent` as its owner once one is given).
void ShowAboutProgram(QWidget* parent);

// The kept window, or nullptr before the first showing and after it was
// closed or destroyed.
AboutWindow* ExistingAboutProgram();

// Deletes the kept window: the next showing starts from the design.
void DestroyAboutProgram();

} // namespace tav
