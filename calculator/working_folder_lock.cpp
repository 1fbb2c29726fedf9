// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/working_folder_lock.h"

#include "distributors/folder_lock.h"

#include <QByteArray>
#include <QFile>

namespace tav {

namespace {

// Adapts an InstanceLock on a folder to the ui::InstanceLockPlace interface: FolderAt converts the
// folder's name, and WorkingFolderPlace owns the lock and translates its path, result and error.
DistFolder FolderAt(const QString& folder) {
    DistFolder where;
    where.dir = QFile::encodeName(folder).toStdString();
    return where;
}

class WorkingFolderPlace : public ui::InstanceLockPlace {
public:
    explicit WorkingFolderPlace(const QString& folder) : lock_(FolderAt(folder)) {}

    QString Path() const override {
        return QFile::decodeName(QByteArray::fromStdString(lock_.Path()));
    }

    ui::InstanceCheck Take() override {
        switch (lock_.Take()) {
        case InstanceLock::Result::Taken: return ui::InstanceCheck::First;
        case InstanceLock::Result::HeldElsewhere: return ui::InstanceCheck::AlreadyRunning;
        // Leaves the switch for the shared return below, so a result that matches no case also
        // reports Failed, never First.
        case InstanceLock::Result::Failed: break;
        }
        return ui::InstanceCheck::Failed;
    }

    QString ErrorText() const override {
        // Both texts go into one arg() call, so a "%2" within the path is not taken for a
        // placeholder.
        return QStringLiteral("%1: %2").arg(Path(), QString::fromStdString(lock_.Error().Reason()));
    }

private:
    InstanceLock lock_;
};

} // namespace

std::unique_ptr<ui::InstanceLockPlace> WorkingFolderLock(const QString& folder) {
    return std::make_unique<WorkingFolderPlace>(folder);
}

} // namespace tav
