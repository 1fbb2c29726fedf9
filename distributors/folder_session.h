// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One operation's hold on the folder of the scheme's files: the folder's lock
// from its first read to its last write, the taking back of a change that an
// earlier operation left unfinished (it was killed, or the machine stopped),
// and the journal of its own change.
//
//   FolderSession session(where);
//   if (IoStatus s = session.BeginWriting(); !s.ok()) return s;
//   ...read the files, work out the new bytes...
//   session.Record({how to put each file back});   // before the first change
//   ...change the files, temporaries from session.TempPathFor...
//   return session.Commit();                         // or TakeBack on a failure
//
// A change that was recorded and neither committed nor taken back when the
// session ends is taken back then.
#pragma once

#include "distributors/dist_file_steps.h"
#include "distributors/dist_file_system.h"
#include "distributors/folder_lock.h"
#include "distributors/journal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

class FolderSession {
public:
    explicit FolderSession(const DistFolder& where);
    ~FolderSession();
    FolderSession(const FolderSession&) = delete;
    FolderSession& operator=(const FolderSession&) = delete;

    // For an operation that writes: the exclusive lock, then an unfinished
    // change taken back. A failure of either fails the operation.
    IoStatus BeginWriting();
    // For a reading: a shared lock when there is one to take, and an
    // unfinished change taken back first when the folder lets this copy
    // write. Never fails: when nothing better can be done the files are read
    // as they are, and a list file is always whole, old or new.
    void BeginReading();

    FileSystem& Files() const { return files_; }
    // The file that `name` stands for in the folder, its links followed.
    IoStatus Target(std::string_view name, std::string& target) const;
    // The temporary file of this change beside target.
    std::string TempPathFor(const std::string& target) const;

    // Writes the journal and sends it, and the folder's names, to the disk.
    IoStatus Record(std::vector<UndoStep> steps);
    // The change is complete: the journal goes.
    IoStatus Commit();
    // Puts the files back by the journal and removes it. When that fails the
    // journal stays, and the next operation on the folder tries again.
    IoStatus TakeBack();

private:
    IoStatus Recover();
    IoStatus Undo(const Journal& journal);
    IoStatus UndoStepOf(const Journal& journal, const UndoStep& step);

    FileSystem& files_;
    DistFolder where_;
    std::string journalPath_;
    FolderLock lock_;
    Journal journal_;
    bool recorded_ = false;
};

// How a file that an operation found is put back: removed when it did not
// exist, otherwise given its bytes again (which are moved out of found).
UndoStep UndoOf(std::string_view name, FoundFile& found);

// Replaces the file `name` of the folder, links followed, by newBytes of what
// it held (opened with mode, so Update refuses a file that cannot be
// written), in one recorded change.
IoStatus ReplaceOne(std::string_view name, OpenMode mode,
                    const std::function<std::string(const FoundFile&)>& newBytes,
                    const DistFolder& where);

} // namespace tav
