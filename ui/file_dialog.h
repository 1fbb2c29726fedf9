// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asking the user for a file name to save to, with a test seam:
//
//   ScopedSaveFileNameResponder name([&](const QString&) { return path; });
//
// The dialog is the desktop's own where Qt's platform theme offers one (the
// desktop portal, GTK, KDE). Otherwise it is Qt's widget dialog, which here
// cannot delete, rename or move a file or folder: only a new folder can be
// made, named first. Neither keeps settings (Qt's own would read and write
// the user's QtProject.conf).
#pragma once

#include "ui/scoped_value.h"

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace tav::ui {

// An empty result means the user cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter);

// The dialog AskSaveFileName shows when no responder answers, in the current
// folder; for a test that drives it itself.
std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* parent, const QString& caption,
                                                const QString& filter);

// While it lives, answers AskSaveFileName with the responder's result (it
// gets the caption). Responders nest: the innermost answers.
class ScopedSaveFileNameResponder {
public:
    explicit ScopedSaveFileNameResponder(std::function<QString(const QString& caption)> responder);

private:
    ScopedValue<std::function<QString(const QString&)>> responder_;
};

} // namespace tav::ui
