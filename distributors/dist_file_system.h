// The seam between the distributors files and the platform: the few file
// operations they use, each reporting the platform's error number. The real
// one calls POSIX; tests put one in between that makes a chosen call fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tav {

struct IoStatus {
    int error = 0; // an errno value; 0 for success

    bool ok() const { return error == 0; }
    std::string Reason() const; // the platform's text for error
};

enum class OpenMode {
    Read,         // an existing file, for reading
    Update,       // an existing file, for reading and writing: fails on a read-only file
    Append,       // an existing file, for reading and writing at its end
    CreateAppend, // a file that must not exist yet, created for writing at its end
    Replace,      // created, or emptied if it exists, for writing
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
    // Writes all of bytes at the end of a file opened with Append or CreateAppend.
    virtual IoStatus Append(FileId file, std::string_view bytes) = 0;
    virtual IoStatus Truncate(FileId file, std::uint64_t length) = 0;
    // Sends what was written to the disk.
    virtual IoStatus Flush(FileId file) = 0;
    virtual IoStatus Size(FileId file, std::uint64_t& size) = 0;
    // The file is closed even when this reports a failure.
    virtual IoStatus Close(FileId file) = 0;
    // Replaces `to` in one step.
    virtual IoStatus Rename(const std::string& from, const std::string& to) = 0;
    virtual IoStatus Remove(const std::string& path) = 0;
};

// The platform's files.
FileSystem& RealFileSystem();

// Where the scheme's three files are: by their bare names in the current
// directory unless a folder is given, through the real files unless a test
// gives its own.
struct DistFolder {
    FileSystem* files = &RealFileSystem();
    std::string dir; // empty: the current directory

    std::string PathOf(std::string_view name) const;
};

} // namespace tav
