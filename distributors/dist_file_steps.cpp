#include "dist_file_steps.h"

#include <algorithm>
#include <cerrno>

namespace tav {

IoStatus OpenFile::Open(const std::string& path, OpenMode mode) {
    Close();
    const IoStatus status = files_.Open(path, mode, id_);
    open_ = status.ok();
    return status;
}

IoStatus OpenFile::Close() {
    if (!open_) return {};
    open_ = false;
    return files_.Close(id_);
}

IoStatus ReadFrom(FileSystem& files, FileId file, std::string& bytes, std::size_t limit,
                  std::size_t chunk) {
    while (bytes.size() < limit) {
        const std::size_t want = std::min(chunk, limit - bytes.size());
        const std::size_t before = bytes.size();
        const IoStatus status = files.Read(file, want, bytes);
        if (!status.ok()) return status;
        if (bytes.size() - before < want) break; // the end of the file
    }
    return {};
}

IoStatus ReadWholeFile(FileSystem& files, const std::string& path, OpenMode mode,
                       std::string& bytes, std::size_t limit) {
    bytes.clear();
    OpenFile file(files);
    const IoStatus opened = file.Open(path, mode);
    if (opened.error == ENOENT) return {};
    if (!opened.ok()) return opened;
    const IoStatus read = ReadFrom(files, file.Id(), bytes, limit);
    if (!read.ok()) return read;
    file.Close(); // everything needed has been read
    return {};
}

IoStatus WriteWholeFile(FileSystem& files, const std::string& path, std::string_view bytes) {
    OpenFile file(files);
    IoStatus status = file.Open(path, OpenMode::Replace);
    if (!status.ok()) return status;
    status = files.Write(file.Id(), bytes);
    if (!status.ok()) return status;
    status = files.Flush(file.Id());
    if (!status.ok()) return status;
    return file.Close();
}

std::string TempPathFor(const std::string& path) {
    return path + ".tmp";
}

IoStatus CheckWritable(FileSystem& files, const std::string& path) {
    OpenFile file(files);
    const IoStatus opened = file.Open(path, OpenMode::Update);
    if (opened.error == ENOENT) return {};
    return opened;
}

IoStatus ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes) {
    const std::string temp = TempPathFor(path);
    IoStatus status = WriteWholeFile(files, temp, bytes);
    if (status.ok()) status = files.Rename(temp, path);
    if (!status.ok()) files.Remove(temp); // also when it was never created
    return status;
}

} // namespace tav
