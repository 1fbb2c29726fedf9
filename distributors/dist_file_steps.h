// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps the scheme's file operations are made of, on top of the seam.
#pragma once

#include "distributors/dist_file_system.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace tav {

// An open file or folder that is closed when it goes out of scope; Close() reports.
class OpenFile {
public:
    explicit OpenFile(FileSystem& files) : files_(&files) {}
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile() { Close(); }

    IoStatus Open(FileId folder, const std::string& name, OpenMode mode);
    IoStatus OpenFolder(const std::string& path);
    IoStatus OpenFolderIn(FileId folder, const std::string& name);
    IoStatus Close();
    FileId Id() const { return id_; }
    bool IsOpen() const { return open_; }

private:
    IoStatus Took(IoStatus status);

    FileSystem* files_;
    FileId id_ = -1;
    bool open_ = false;
};

inline constexpr std::size_t kFileReadChunk = std::size_t{64} * 1024;

// Reads up to limit bytes from the current place of an open file, up to chunk
// bytes a call. After a failure bytes holds what was read before it.
IoStatus ReadFrom(FileSystem& files, FileId file, std::string& bytes,
                  std::size_t limit = std::numeric_limits<std::size_t>::max(),
                  std::size_t chunk = kFileReadChunk);

// Copies what is left of `from`, from its current place on, to the current
// place of `to`, a chunk at a time.
IoStatus CopyRest(FileSystem& files, FileId from, FileId to);

// Where one of the scheme's files is: the folder that holds it, open, and its
// name there. Without links that is the working folder and the file's own name.
struct Place {
    explicit Place(FileSystem& files) : folder(files) {}

    OpenFile folder;
    std::string name;
    std::string via; // the text of the link at the file's name, empty when it is no link
};

// Finds the file `name` of the working folder, following links one at a time
// from the folder they are in: a link at the file's name, and any link it
// leads to, only when it is the effective user's own (kForeignLink otherwise,
// and nothing is touched); a link to a folder on the way also when it is
// root's, as the system's own are (/lib on a merged /usr). The file need not
// exist; its folder must.
IoStatus Locate(FileSystem& files, FileId working, std::string_view name, Place& place);

// A name of 12 letters and digits that nobody can guess in advance.
std::string NewToken();

// The names beside a file `name` that a change with `token` uses: its new
// version before it takes the name, and its old version until the change is done.
std::string TempNameFor(std::string_view name, std::string_view token);
std::string OldNameFor(std::string_view name, std::string_view token);

// Whether a file in folder is one the program made: the effective user's,
// or, for root, the folder owner's, whom root gives what it makes there.
bool MadeHere(FileSystem& files, FileId folder, const EntryInfo& file);

// Removes the name when it is a regular file that the program made there
// (MadeHere); anything else there, a link above all, is left alone.
IoStatus RemoveIfOwn(FileSystem& files, FileId folder, const std::string& name);

// Whose a file is that replaces `old` (Missing for none) in `folder`: the old
// file's owner, group and permissions; for a new file of root's in another
// user's folder, that user and the folder's group.
struct Ownership {
    bool setOwner = false;
    unsigned owner = 0;
    unsigned group = 0;
    bool setPermissions = false;
    unsigned permissions = 0;
};
IoStatus OwnershipFor(FileSystem& files, FileId folder, const EntryInfo& old, Ownership& out);
// Gives an open file its ownership. Only root can give a file away; another
// user keeps the group when the kernel lets it.
IoStatus GiveOwnership(FileSystem& files, FileId file, const Ownership& ownership);

// Writes the bytes of a new file.
using WriteBytes = std::function<IoStatus(FileSystem& files, FileId file)>;

// Replaces the file at place (`old` is what is there, Missing for nothing):
// the new bytes go to a new temporary file beside it, which gets the old
// file's ownership, is flushed and, once the old file has been renamed to
// its kept name (OldNameFor), takes the file's name; then the folder is
// flushed. The names come from token. On a failure the temporary file goes;
// the old file may be at its kept name, from which the change's taking back
// returns it.
IoStatus ReplaceAt(FileSystem& files, Place& place, std::string_view token, const EntryInfo& old,
                   const WriteBytes& write);

} // namespace tav
