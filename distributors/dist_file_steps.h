// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps the scheme's file operations are made of, on top of the seam.
#pragma once

#include "distributors/dist_file_system.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace tav {

// An open file that is closed when it goes out of scope; Close() reports.
class OpenFile {
public:
    explicit OpenFile(FileSystem& files) : files_(files) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    IoStatus Open(const std::string& path, OpenMode mode);
    IoStatus Close();
    FileId Id() const { return id_; }
    bool IsOpen() const { return open_; }

private:
    FileSystem& files_;
    FileId id_ = -1;
    bool open_ = false;
};

inline constexpr std::size_t kFileReadChunk = std::size_t{64} * 1024;

// Reads up to limit bytes from the start of an open file, up to chunk bytes a
// call. After a failure bytes holds what was read before it.
IoStatus ReadFrom(FileSystem& files, FileId file, std::string& bytes,
                  std::size_t limit = std::numeric_limits<std::size_t>::max(),
                  std::size_t chunk = kFileReadChunk);

// The permissions a new file gets from the user's file-creation mask.
inline constexpr unsigned kAsCreated = ~0u;

// A file as an operation found it.
struct FoundFile {
    bool exists = false;
    std::string bytes;                 // up to the limit read
    unsigned permissions = kAsCreated; // what a file that replaces it gets
};

// Reads a file (up to limit bytes). A missing file is no failure: it is found
// not to exist. Update mode refuses a file that cannot be written.
IoStatus ReadFound(FileSystem& files, const std::string& path, OpenMode mode, FoundFile& found,
                   std::size_t limit = std::numeric_limits<std::size_t>::max());

// ReadFound without the rest: bytes are empty for a missing file.
IoStatus ReadWholeFile(FileSystem& files, const std::string& path, OpenMode mode,
                       std::string& bytes,
                       std::size_t limit = std::numeric_limits<std::size_t>::max());

// The file that path names once links are followed (path itself unless it is
// a link); it need not exist. Relative link targets count from the link's folder.
IoStatus ResolveLinks(FileSystem& files, const std::string& path, std::string& target);

// The folder a path is in, "." for a bare name.
std::string FolderOf(const std::string& path);

// A name of 12 letters and digits that nobody can guess in advance.
std::string NewToken();

// The temporary file beside target from which it is replaced, named with the
// operation's token.
std::string TempPathFor(const std::string& target, std::string_view token);

// Removes path when it is a regular file (what a temporary file of ours is);
// anything else there, a link above all, is left alone.
IoStatus RemoveIfRegular(FileSystem& files, const std::string& path);

// Replaces target in one step: the bytes go to the new file temp (which must
// not exist, and is never a link followed), which gets the permissions
// (those of the file it replaces, or kAsCreated), is
// flushed and renamed over target; then target's folder is flushed. On
// failure target is untouched and temp removed.
IoStatus ReplaceFile(FileSystem& files, const std::string& target, const std::string& temp,
                     std::string_view bytes, unsigned permissions);

} // namespace tav
