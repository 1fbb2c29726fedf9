// The steps the scheme's file operations are made of, on top of the seam.
#pragma once

#include "dist_file_system.h"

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

// Reads a file (up to limit bytes). A missing file is no failure: bytes are
// then empty. Update mode refuses a file that cannot be written.
IoStatus ReadWholeFile(FileSystem& files, const std::string& path, OpenMode mode,
                       std::string& bytes,
                       std::size_t limit = std::numeric_limits<std::size_t>::max());

// Creates (or empties) the file, writes bytes, flushes them to the disk and
// closes it. A failure may leave the file with a part of the bytes.
IoStatus WriteWholeFile(FileSystem& files, const std::string& path, std::string_view bytes);

// The temporary file next to path from which path is replaced.
std::string TempPathFor(const std::string& path);

// Fails when path exists but cannot be written (read-only, a folder):
// such a file is left alone rather than replaced behind its back.
IoStatus CheckWritable(FileSystem& files, const std::string& path);

// Replaces the file in one step: the bytes go to the temporary file, which is
// flushed and renamed over path. On failure path is untouched and the
// temporary file removed.
IoStatus ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes);

} // namespace tav
