// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/folder_lock.h"

#include <cerrno>

namespace tav {

FolderLock::FolderLock(const DistFolder& where)
    : files_(*where.files), path_(where.Path()), wait_(where.lockWait), folder_(files_) {}

IoStatus FolderLock::Take(bool exclusive, bool keepFolder) {
    Release();
    IoStatus status = folder_.OpenFolder(path_);
    if (!status.ok()) return status;
    status = files_.Lock(folder_.Id(), exclusive, wait_);
    if (status.error == EWOULDBLOCK) status = {kFilesBusy};
    if (!status.ok() && !keepFolder) Release();
    return status;
}

IoStatus FolderLock::TakeForWriting() {
    return Take(true, false);
}

IoStatus FolderLock::TakeForReading() {
    return Take(false, true);
}

InstanceLock::InstanceLock(const DistFolder& where)
    : files_(*where.files), dir_(where.dir), file_(files_) {}

std::string InstanceLock::Path() const {
    if (dir_.empty()) return std::string(LockFileName);
    return dir_ + (dir_.back() == '/' ? "" : "/") + std::string(LockFileName);
}

IoStatus InstanceLock::Open() {
    OpenFile folder(files_);
    IoStatus status = folder.OpenFolder(DistFolder{&files_, dir_}.Path());
    if (status.ok())
        status = file_.Open(folder.Id(), std::string(LockFileName), OpenMode::LockFile);
    if (!status.ok()) return status;
    EntryInfo info;
    Ownership ownership;
    status = files_.Info(file_.Id(), info);
    if (status.ok() && info.owner == 0) {
        // Made by root, perhaps just now: the folder's owner's, as if missing.
        status = OwnershipFor(files_, folder.Id(), EntryInfo{}, ownership);
        if (status.ok()) status = GiveOwnership(files_, file_.Id(), ownership);
    }
    return status;
}

InstanceLock::Result InstanceLock::Take() {
    file_.Close();
    error_ = Open();
    if (error_.ok()) error_ = files_.Lock(file_.Id(), true, {});
    if (error_.ok()) return Result::Taken;
    file_.Close();
    return error_.error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
}

} // namespace tav
