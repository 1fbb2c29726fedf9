// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asking the user for a file name to save to, with a test seam:
//
//   ScopedSaveFileNameResponder name([&](const QString&) { return path; });
#pragma once

#include "ui/scoped_value.h"

#include <QString>

#include <functional>

class QWidget;

namespace tav::ui {

// An empty result means the user cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter);

// While it lives, answers AskSaveFileName with the responder's result (it
// gets the caption). Responders nest: the innermost answers.
class ScopedSaveFileNameResponder {
public:
    explicit ScopedSaveFileNameResponder(std::function<QString(const QString& caption)> responder);

private:
    ScopedValue<std::function<QString(const QString&)>> responder_;
};

} // namespace tav::ui
