// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One operation's hold on the folder of the scheme's files: the folder's lock
// from its first read to its last write, the taking back of a change that an
// earlier operation left unfinished (it was killed, or the machine stopped),
// and the journal of its own change.
//
//   FolderSession session(where);
//   if (IoStatus s = session.BeginWriting(); !s.ok()) return s;
//   ...Locate the files, read them, work out the new bytes...
//   session.Record({StepFor(...) for each file});   // before the first change
//   ...change the files: ReplaceAt with session.Token(), or add to them...
//   return session.Commit();                          // or TakeBack on a failure
//
// A change that was recorded and neither committed nor taken back when the
// session ends is taken back then.
//
// A journal found in the folder is acted on only when it is a regular file of
// the effective user's that nobody else can write, and each of its steps only
// on the very file it was written for (reached through the same link, with
// the identity it recorded). Any other journal is never acted on: a reading
// leaves it where it is, and a writing sets it aside under a name of its own
// (TAVCALC.JRN.<token>.aside) and goes on with the files as they are. So root
// never takes back another user's journal with its own rights; and because
// every file is replaced whole or added to in one place, the files as they
// are are always whole.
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

// One of the scheme's files as a change finds it: where it is, and the file
// open for reading and writing (which a read-only file refuses) unless it is
// missing.
struct FoundFile {
    explicit FoundFile(FileSystem& files) : place(files), file(files) {}

    Place place;
    OpenFile file;
    EntryInfo info; // Missing when there is no file
};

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
    // unfinished change of the user's taken back first when the lock to
    // oneself can be had. Fails only when the folder cannot be opened: when
    // nothing better can be done the files are read as they are, and each is
    // always whole, old or new.
    IoStatus BeginReading();

    FileSystem& Files() const { return files_; }
    // The working folder, once begun.
    FileId Folder() const { return lock_.Folder(); }
    // Where the file `name` of the folder is (dist_file_steps.h).
    IoStatus Locate(std::string_view name, Place& place) const;
    // Locates the file `name` and opens it for a change; a missing file is
    // no failure.
    IoStatus Find(std::string_view name, FoundFile& found) const;
    // Names this change's temporary and kept files.
    const std::string& Token() const { return token_; }

    // How the file `name`, found at place as `found` (Missing when nothing is
    // there), is put back: Create for a missing file, otherwise Replace, or
    // CutBack when it is only added to.
    IoStatus StepFor(std::string_view name, const Place& place, const EntryInfo& found,
                     bool addedTo, UndoStep& step) const;

    // Writes the journal and sends it, and the folder's names, to the disk.
    IoStatus Record(std::vector<UndoStep> steps);
    // The change is complete: the journal says so, the kept old files go,
    // then the journal.
    IoStatus Commit();
    // Puts the files back by the journal and removes it. When that fails the
    // journal stays, and the next operation on the folder tries again.
    IoStatus TakeBack();

private:
    IoStatus Recover(bool writing);
    IoStatus SetAside();
    IoStatus Undo(const Journal& journal);
    IoStatus ClearUp(const Journal& journal);
    IoStatus RemoveJournal();

    FileSystem& files_;
    FolderLock lock_;
    std::string token_;
    OpenFile journalFile_; // this change's journal while it runs
    std::string journalBytes_;
    Journal journal_;
    bool recorded_ = false;
};

// For a reading: under the folder's lock (FolderSession::BeginReading), the
// file `name` found through the user's own links and opened for reading, and
// `read` given it. A missing file fails with ENOENT.
IoStatus ReadUnderLock(const DistFolder& where, std::string_view name,
                       const std::function<IoStatus(FileSystem& files, FileId file)>& read);

// Replaces the file `name` of the folder, links followed, by bytes written by
// `write` (given the old file open at its start, or no file), in one recorded
// change. The old file must be one that can be written.
IoStatus ReplaceOne(
    std::string_view name,
    const std::function<IoStatus(FileSystem& files, const OpenFile& old, FileId file)>& write,
    const DistFolder& where);

} // namespace tav
