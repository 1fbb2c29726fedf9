// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock that keeps two copies of the program from working on one folder's
// files at once, whatever their runtime folders. It is a kernel lock on the
// lock file TAVCALC.LCK beside the files (the file itself means nothing and
// stays), so a copy that is killed never leaves it taken.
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

    // Exclusive, making the lock file when missing. Fails with kFilesBusy when
    // another copy keeps the files beyond the folder's wait.
    IoStatus TakeForWriting();
    // Shared. False, and no lock, when there is no lock file that can be
    // opened (nobody has written here) or the wait ran out.
    bool TakeForReading();
    void Release() { file_.Close(); }

private:
    FileSystem& files_;
    std::string path_;
    std::chrono::milliseconds wait_;
    OpenFile file_;
};

// The single-instance guard's lock on a folder, on a byte of the lock file of
// its own, so that it never blocks an operation on the files. Held as long as
// the object lives.
class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    explicit InstanceLock(const DistFolder& where);

    Result Take();
    // Why Take failed.
    const IoStatus& Error() const { return error_; }
    const std::string& Path() const { return path_; }

private:
    FileSystem& files_;
    std::string path_;
    OpenFile file_;
    IoStatus error_;
};

} // namespace tav
