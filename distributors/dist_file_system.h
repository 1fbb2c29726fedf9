// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The seam between the distributors files and the platform: the few file
// operations they use, each reporting the platform's error number. The real
// one calls POSIX; tests put one in between that makes a chosen call fail or
// stops the process at a chosen call.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tav {

// Failures that have no errno value of their own; above every errno value.
inline constexpr int kNotRegularFile = 0x10001; // a FIFO, device or socket where a file belongs
inline constexpr int kFilesBusy = 0x10002;      // the folder's lock stayed taken

struct IoStatus {
    int error = 0; // an errno value or one of the codes above; 0 for success

    bool ok() const { return error == 0; }
    std::string Reason() const; // the platform's text for error
};

// Every open refuses anything but a regular file: a folder with EISDIR, a
// FIFO, device or socket with kNotRegularFile. Opening never blocks, so a
// FIFO is refused at once instead of waiting for a writer.
enum class OpenMode {
    Read,         // an existing file, for reading; a link is followed
    Update,       // an existing file, for reading and writing: fails on a read-only file
    OpenOrCreate, // Update, or a new empty file when missing (also at a link's target)
    CreateNew,    // a file that must not exist yet, not even as a link: temporaries, the journal
    ReadOwn,      // an existing file for reading that must not be a link: the journal
    LockShared,   // the lock file for a shared lock: existing, not a link
    LockWrite,    // the lock file for either lock: created when missing, not a link
};

enum class EntryKind { Missing, Regular, Link, Folder, Other };

// Which byte of the lock file a lock covers: one for the operations on the
// files, one for the single-instance guard, so that each blocks only its own kind.
enum class LockRange { Files, Instance };

struct FileInfo {
    std::uint64_t size = 0;
    unsigned permissions = 0; // the rwx bits
};

using FileId = int;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual IoStatus Open(const std::string& path, OpenMode mode, FileId& file) = 0;
    // Adds up to max bytes to out; fewer only at the end of the file.
    virtual IoStatus Read(FileId file, std::size_t max, std::string& out) = 0;
    // Writes all of bytes at the current place; a failure may leave a part written.
    virtual IoStatus Write(FileId file, std::string_view bytes) = 0;
    // Writes all of bytes from offset on, wherever the current place is.
    virtual IoStatus WriteAt(FileId file, std::uint64_t offset, std::string_view bytes) = 0;
    virtual IoStatus Truncate(FileId file, std::uint64_t length) = 0;
    // Sends what was written to the disk.
    virtual IoStatus Flush(FileId file) = 0;
    virtual IoStatus Info(FileId file, FileInfo& info) = 0;
    virtual IoStatus SetPermissions(FileId file, unsigned permissions) = 0;
    // The file is closed even when this reports a failure; so are its locks.
    virtual IoStatus Close(FileId file) = 0;
    // Replaces `to` in one step; a link at `to` is replaced, not followed.
    virtual IoStatus Rename(const std::string& from, const std::string& to) = 0;
    // Removes the name; a link is removed, not its target.
    virtual IoStatus Remove(const std::string& path) = 0;
    // What the name itself is, without following a link.
    virtual IoStatus Kind(const std::string& path, EntryKind& kind) = 0;
    virtual IoStatus ReadLink(const std::string& path, std::string& target) = 0;
    // Sends the folder's names (new, renamed, removed) to the disk.
    virtual IoStatus SyncFolder(const std::string& path) = 0;
    // Takes a lock on a file opened with LockShared (shared only) or LockWrite,
    // waiting up to `wait` for another holder to let go (EWOULDBLOCK after it).
    // A lock belongs to the open file: it ends when the file is closed, and
    // when the process ends in any way.
    virtual IoStatus Lock(FileId file, LockRange range, bool exclusive,
                          std::chrono::milliseconds wait) = 0;
};

// The platform's files.
FileSystem& RealFileSystem();

// How long an operation waits for another copy of the program to finish with
// the files before it gives up.
inline constexpr std::chrono::milliseconds kLockWait{10000};

// Where the scheme's three files are: by their bare names in the current
// directory unless a folder is given, through the real files unless a test
// gives its own.
struct DistFolder {
    FileSystem* files = &RealFileSystem();
    std::string dir; // empty: the current directory
    std::chrono::milliseconds lockWait = kLockWait;

    std::string PathOf(std::string_view name) const;
};

} // namespace tav
