// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/folder_lock.h"

#include <cerrno>

namespace tav {
namespace {

// A lock file that root made in another user's folder is given to that user,
// so that the user's own program can open it as it needs.
IoStatus GiveAwayIfRoots(FileSystem& files, FileId folder, FileId file) {
    EntryInfo info;
    IoStatus status = files.Info(file, info);
    if (!status.ok() || info.owner != 0) return status;
    Ownership ownership;
    status = OwnershipFor(files, folder, EntryInfo{}, ownership);
    if (status.ok()) status = GiveOwnership(files, file, ownership);
    return status;
}

} // namespace

FolderLock::FolderLock(const DistFolder& where)
    : files_(*where.files), path_(where.Path()), wait_(where.lockWait), folder_(files_),
      lockFile_(files_) {}

IoStatus FolderLock::Take(bool exclusive, bool keepFolder) {
    Release();
    IoStatus status = folder_.OpenFolder(path_);
    if (!status.ok()) return status;
    status = files_.Lock(folder_.Id(), exclusive, wait_);
    // A file system that locks no folders says so in one of these ways.
    if (status.error == EBADF || status.error == ENOLCK || status.error == EINVAL ||
        status.error == EOPNOTSUPP)
        status = TakeOnLockFile(exclusive);
    if (status.error == EWOULDBLOCK) status = {kFilesBusy};
    if (!status.ok() && !keepFolder) Release();
    return status;
}

IoStatus FolderLock::TakeOnLockFile(bool exclusive) {
    // A reading makes no file: without a lock file nobody has written here.
    IoStatus status = lockFile_.Open(folder_.Id(), std::string(LockFileName),
                                     exclusive ? OpenMode::OpenOrCreate : OpenMode::Read);
    if (status.ok() && exclusive) status = GiveAwayIfRoots(files_, folder_.Id(), lockFile_.Id());
    if (status.ok()) status = files_.Lock(lockFile_.Id(), exclusive, wait_);
    if (!status.ok()) lockFile_.Close();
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
    if (status.ok()) status = GiveAwayIfRoots(files_, folder.Id(), file_.Id());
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
