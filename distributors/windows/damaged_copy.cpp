// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/damaged_copy.h"

#include "ui/beep.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace tav::scheme {

namespace {

ProgramEnd& CurrentEnd() {
    static ProgramEnd end = &EndTheProcess;
    return end;
}

} // namespace

void EndTheProcess(int status) {
    CloseEveryWindow();
    std::_Exit(status);
}

void CloseEveryWindow() {
    // Hiding one window may destroy another (a modal loop ends and its
    // window is deleted), so each is checked before it is touched.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        if (window && window->isVisible()) window->hide();
}

void StopDamagedCopy(QWidget* parent) {
    ui::Beep();
    ui::ShowMessage(parent, QString::fromLatin1(kDamagedCopyText), ui::MsgButtons::Ok,
                    ui::MsgIcon::None, QString::fromLatin1(kDamagedCopyCaption));
    const ProgramEnd end = CurrentEnd();
    end(kDamagedCopyExitStatus);
}

ScopedProgramEnd::ScopedProgramEnd(ProgramEnd end) : end_(CurrentEnd(), std::move(end)) {}

} // namespace tav::scheme
