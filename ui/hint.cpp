// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hint.h"

#include <QToolTip>
#include <QWidget>

namespace tav::ui {

namespace {

constexpr int kShownMs = 6000;

std::vector<HintRecord>& Records() {
    static std::vector<HintRecord> records;
    return records;
}

} // namespace

void ShowHint(QWidget* at, const QString& text) {
    Records().push_back({text, at->objectName()});
    // Just below the control, so that it covers neither the control nor the
    // text being typed.
    QToolTip::showText(at->mapToGlobal(QPoint(0, at->height() + 2)), text, at, QRect(), kShownMs);
}

const std::vector<HintRecord>& ShownHints() {
    return Records();
}

void ClearShownHints() {
    Records().clear();
}

} // namespace tav::ui
