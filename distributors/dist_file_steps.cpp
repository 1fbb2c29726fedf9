// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/dist_file_steps.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <sys/random.h>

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

IoStatus ReadFound(FileSystem& files, const std::string& path, OpenMode mode, FoundFile& found,
                   std::size_t limit) {
    found = {};
    OpenFile file(files);
    const IoStatus opened = file.Open(path, mode);
    if (opened.error == ENOENT) return {};
    if (!opened.ok()) return opened;
    found.exists = true;
    FileInfo info;
    IoStatus status = files.Info(file.Id(), info);
    if (!status.ok()) return status;
    found.permissions = info.permissions;
    status = ReadFrom(files, file.Id(), found.bytes, limit);
    if (!status.ok()) return status;
    file.Close(); // everything needed has been read
    return {};
}

IoStatus ReadWholeFile(FileSystem& files, const std::string& path, OpenMode mode,
                       std::string& bytes, std::size_t limit) {
    FoundFile found;
    const IoStatus status = ReadFound(files, path, mode, found, limit);
    bytes = std::move(found.bytes);
    return status;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

IoStatus ResolveLinks(FileSystem& files, const std::string& path, std::string& target) {
    constexpr int kMostLinks = 40; // as the kernel allows
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        EntryKind kind;
        IoStatus status = files.Kind(at, kind);
        if (!status.ok()) return status;
        if (kind != EntryKind::Link) {
            target = at;
            return {};
        }
        std::string next;
        status = files.ReadLink(at, next);
        if (!status.ok()) return status;
        if (next.empty()) return {ENOENT};
        if (next.front() != '/' && at.find('/') != std::string::npos)
            next = FolderOf(at) + "/" + next;
        at = std::move(next);
    }
    return {ELOOP};
}

std::string NewToken() {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 12> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        std::random_device device; // only where getrandom is missing
        for (unsigned char& byte : random)
            byte = static_cast<unsigned char>(device());
    }
    std::string token;
    for (const unsigned char byte : random)
        token.push_back(kLetters[byte % kLetters.size()]);
    return token;
}

std::string TempPathFor(const std::string& target, std::string_view token) {
    return target + "." + std::string(token) + ".tmp";
}

IoStatus RemoveIfRegular(FileSystem& files, const std::string& path) {
    EntryKind kind;
    const IoStatus status = files.Kind(path, kind);
    if (!status.ok()) return status;
    if (kind != EntryKind::Regular) return {};
    return files.Remove(path);
}

namespace {

IoStatus WriteNewFile(FileSystem& files, const std::string& path, std::string_view bytes,
                      unsigned permissions) {
    OpenFile file(files);
    IoStatus status = file.Open(path, OpenMode::CreateNew);
    if (!status.ok()) return status;
    status = files.Write(file.Id(), bytes);
    if (status.ok() && permissions != kAsCreated)
        status = files.SetPermissions(file.Id(), permissions);
    if (status.ok()) status = files.Flush(file.Id());
    const IoStatus closed = file.Close();
    return status.ok() ? closed : status;
}

} // namespace

IoStatus ReplaceFile(FileSystem& files, const std::string& target, const std::string& temp,
                     std::string_view bytes, unsigned permissions) {
    IoStatus status = WriteNewFile(files, temp, bytes, permissions);
    if (status.error == EEXIST) return status; // not ours: left alone
    if (status.ok()) status = files.Rename(temp, target);
    if (!status.ok()) {
        files.Remove(temp); // also when it was never created
        return status;
    }
    return files.SyncFolder(FolderOf(target));
}

} // namespace tav
