// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The seam between the distributors files and the platform: the few file
// operations they use, each reporting the platform's error number. Names are
// always bare names inside an open folder, and no call follows a link at the
// name it is given, so that a link swapped in between two calls cannot send
// the second one elsewhere; links are followed above the seam, one at a time
// (dist_file_steps.h). The real one calls POSIX; tests put one in between
// that makes a chosen call fail or stops the process at a chosen call.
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
inline constexpr int kForeignLink = 0x10003;    // a link that another user made
inline constexpr int kForeignJournal = 0x10004; // another's journal that cannot be set aside

struct IoStatus {
    int error = 0; // an errno value or one of the codes above; 0 for success

    bool ok() const { return error == 0; }
    std::string Reason() const; // the platform's text for error
};

// Every open refuses a link at the name (ELOOP) and anything but a regular
// file: a folder with EISDIR, a FIFO, device or socket with kNotRegularFile.
// Opening never blocks, so a FIFO is refused at once instead of waiting for
// a writer.
enum class OpenMode {
    Read,          // an existing file, for reading
    Update,        // an existing file, for reading and writing: fails on a read-only file
    OpenOrCreate,  // Update, or a new empty file when missing
    CreateNew,     // a file that must not exist yet: the temporaries
    CreatePrivate, // CreateNew, readable and writable by the user alone: the journal
    LockFile,      // for reading, created when missing: the single-instance guard's lock file
};

enum class EntryKind { Missing, Regular, Link, Folder, Other };

// What a name or an open file is.
struct EntryInfo {
    EntryKind kind = EntryKind::Missing;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    unsigned owner = 0;
    unsigned group = 0;
    unsigned permissions = 0; // the rwx bits
};

using FileId = int;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A folder by its path (links on the way followed: the path is the
    // user's own choice), or inside an open folder by a bare name, ".." or
    // "." (a link at that name is refused). Closed with Close.
    virtual IoStatus OpenFolder(const std::string& path, FileId& folder) = 0;
    virtual IoStatus OpenFolderIn(FileId folder, const std::string& name, FileId& inner) = 0;
    virtual IoStatus Open(FileId folder, const std::string& name, OpenMode mode, FileId& file) = 0;
    // Adds up to max bytes to out; fewer only at the end of the file.
    virtual IoStatus Read(FileId file, std::size_t max, std::string& out) = 0;
    // Writes all of bytes at the current place; a failure may leave a part written.
    virtual IoStatus Write(FileId file, std::string_view bytes) = 0;
    // Writes all of bytes from offset on, wherever the current place is.
    virtual IoStatus WriteAt(FileId file, std::uint64_t offset, std::string_view bytes) = 0;
    virtual IoStatus Truncate(FileId file, std::uint64_t length) = 0;
    // Sends what was written to the disk; for a folder, its names.
    virtual IoStatus Flush(FileId file) = 0;
    virtual IoStatus Info(FileId file, EntryInfo& info) = 0;
    virtual IoStatus SetPermissions(FileId file, unsigned permissions) = 0;
    virtual IoStatus SetOwner(FileId file, unsigned owner, unsigned group) = 0;
    // The file is closed even when this reports a failure; so are its locks.
    virtual IoStatus Close(FileId file) = 0;
    // Within one folder; replaces `to` in one step, whatever it is but a folder.
    virtual IoStatus Rename(FileId folder, const std::string& from, const std::string& to) = 0;
    // Removes the name; a link is removed, not its target.
    virtual IoStatus Remove(FileId folder, const std::string& name) = 0;
    // What the name itself is; Missing without a failure when nothing is there.
    virtual IoStatus Look(FileId folder, const std::string& name, EntryInfo& info) = 0;
    virtual IoStatus ReadLink(FileId folder, const std::string& name, std::string& target) = 0;
    // Takes a lock on an open folder or file, shared or exclusive, waiting up
    // to `wait` for another holder to let go (EWOULDBLOCK after it). It needs
    // no right to write. A lock belongs to the open file: it ends when the
    // file is closed, and when the process ends in any way.
    virtual IoStatus Lock(FileId file, bool exclusive, std::chrono::milliseconds wait) = 0;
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

    // The folder's path for OpenFolder.
    std::string Path() const { return dir.empty() ? std::string(".") : dir; }
};

} // namespace tav
