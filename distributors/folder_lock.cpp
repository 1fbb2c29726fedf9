// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/folder_lock.h"

#include <cerrno>

namespace tav {

FolderLock::FolderLock(const DistFolder& where)
    : files_(*where.files), path_(where.PathOf(LockFileName)), wait_(where.lockWait),
      file_(files_) {}

IoStatus FolderLock::TakeForWriting() {
    Release();
    IoStatus status = file_.Open(path_, OpenMode::LockWrite);
    if (status.ok()) status = files_.Lock(file_.Id(), LockRange::Files, true, wait_);
    if (status.error == EWOULDBLOCK) status = {kFilesBusy};
    if (!status.ok()) Release();
    return status;
}

bool FolderLock::TakeForReading() {
    Release();
    if (!file_.Open(path_, OpenMode::LockShared).ok()) return false;
    if (files_.Lock(file_.Id(), LockRange::Files, false, wait_).ok()) return true;
    Release();
    return false;
}

InstanceLock::InstanceLock(const DistFolder& where)
    : files_(*where.files), path_(where.PathOf(LockFileName)), file_(files_) {}

InstanceLock::Result InstanceLock::Take() {
    file_.Close();
    error_ = file_.Open(path_, OpenMode::LockWrite);
    if (error_.ok()) error_ = files_.Lock(file_.Id(), LockRange::Instance, true, {});
    if (error_.ok()) return Result::Taken;
    file_.Close();
    return error_.error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
}

} // namespace tav
