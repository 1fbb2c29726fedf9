// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/file_dialog.h"

#include <QFileDialog>

#include <utility>

namespace tav::ui {

namespace {
std::function<QString(const QString&)>& Responder() {
    static std::function<QString(const QString&)> responder;
    return responder;
}
} // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter) {
    if (const auto& responder = Responder()) return responder(caption);
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

ScopedSaveFileNameResponder::ScopedSaveFileNameResponder(
    std::function<QString(const QString&)> responder)
    : responder_(Responder(), std::move(responder)) {}

} // namespace tav::ui
