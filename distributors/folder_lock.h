// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The locks of a folder of the scheme's files. They are kernel locks (flock),
// which need no right to write anything, so that nothing another user puts
// into the folder can refuse them to its owner, and which the kernel lets go
// of when a copy of the program is killed.
//  - The files' lock keeps two copies of the program from working on one
//    folder's files at once, whatever their runtime folders: it is taken on
//    the folder itself, so it needs no file. Where the file system locks no
//    folders (NFS), it is taken on the lock file instead, opened for writing
//    as such a file system needs: there a lock file that the user cannot
//    write refuses it.
//  - The single-instance guard's lock is taken on the lock file TAVCALC.LCK
//    beside the files (the file itself means nothing and stays), so that it
//    never blocks an operation on the files.
#pragma once

#include "distributors/dist_file_steps.h"
#include "distributors/dist_file_system.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tav {

inline constexpr std::string_view LockFileName = "TAVCALC.LCK";

// The lock on the folder's files for the length of one operation; let go when
// the object goes.
class FolderLock {
public:
    explicit FolderLock(const DistFolder& where);

    // Exclusive. Fails with kFilesBusy when another copy keeps the files
    // beyond the folder's wait.
    IoStatus TakeForWriting();
    // Shared. When the wait runs out (kFilesBusy) the folder stays open all
    // the same, for reading without the lock.
    IoStatus TakeForReading();
    void Release() {
        lockFile_.Close();
        folder_.Close();
    }
    // The folder, open from the last Take on until Release.
    FileId Folder() const { return folder_.Id(); }
    bool FolderOpen() const { return folder_.IsOpen(); }

private:
    IoStatus Take(bool exclusive, bool keepFolder);
    IoStatus TakeOnLockFile(bool exclusive);

    FileSystem& files_;
    std::string path_;
    std::chrono::milliseconds wait_;
    OpenFile folder_;
    OpenFile lockFile_;
};

// The single-instance guard's lock on a folder. Held as long as the object
// lives. A lock file made by root in another user's folder is given to that
// user.
class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    explicit InstanceLock(const DistFolder& where);

    Result Take();
    // Why Take failed.
    const IoStatus& Error() const { return error_; }
    // The lock file.
    std::string Path() const;

private:
    IoStatus Open();

    FileSystem& files_;
    std::string dir_;
    OpenFile file_;
    IoStatus error_;
};

} // namespace tav
