// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/dist_file_steps.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <sys/random.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tav {

OpenFile::OpenFile(OpenFile&& other) noexcept
    : files_(other.files_), id_(other.id_), open_(other.open_) {
    other.open_ = false;
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        Close();
        files_ = other.files_;
        id_ = other.id_;
        open_ = other.open_;
        other.open_ = false;
    }
    return *this;
}

IoStatus OpenFile::Took(IoStatus status) {
    open_ = status.ok();
    return status;
}

IoStatus OpenFile::Open(FileId folder, const std::string& name, OpenMode mode) {
    Close();
    return Took(files_->Open(folder, name, mode, id_));
}

IoStatus OpenFile::OpenFolder(const std::string& path) {
    Close();
    return Took(files_->OpenFolder(path, id_));
}

IoStatus OpenFile::OpenFolderIn(FileId folder, const std::string& name) {
    Close();
    return Took(files_->OpenFolderIn(folder, name, id_));
}

IoStatus OpenFile::Close() {
    if (!open_) return {};
    open_ = false;
    return files_->Close(id_);
}

IoStatus ReadFrom(FileSystem& files, FileId file, std::string& bytes, std::size_t limit,
                  std::size_t chunk) {
    const std::size_t start = bytes.size();
    while (bytes.size() - start < limit) {
        const std::size_t want = std::min(chunk, limit - (bytes.size() - start));
        const std::size_t before = bytes.size();
        const IoStatus status = files.Read(file, want, bytes);
        if (!status.ok()) return status;
        if (bytes.size() - before < want) break; // the end of the file
    }
    return {};
}

IoStatus CopyRest(FileSystem& files, FileId from, FileId to) {
    std::string chunk;
    for (;;) {
        chunk.clear();
        IoStatus status = files.Read(from, kFileReadChunk, chunk);
        if (status.ok() && !chunk.empty()) status = files.Write(to, chunk);
        if (!status.ok() || chunk.size() < kFileReadChunk) return status;
    }
}

namespace {

constexpr int kMostLinks = 40; // as the kernel allows

// The parts of a path, last first, without empty and "." parts.
void PushParts(std::string_view path, std::vector<std::string>& parts) {
    std::vector<std::string> forward;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") forward.emplace_back(part);
        start = slash + 1;
    }
    parts.insert(parts.end(), forward.rbegin(), forward.rend());
}

} // namespace

IoStatus Locate(FileSystem& files, FileId working, std::string_view name, Place& place) {
    const unsigned me = ::geteuid();
    OpenFile folder(files);
    IoStatus status = folder.OpenFolderIn(working, ".");
    if (!status.ok()) return status;
    std::vector<std::string> parts = {std::string(name)}; // the next at the back
    place.via.clear();
    bool atTheName = true;
    for (int links = 0; !parts.empty();) {
        std::string part = std::move(parts.back());
        parts.pop_back();
        const bool last = parts.empty();
        EntryInfo info;
        status = files.Look(folder.Id(), part, info);
        if (!status.ok()) return status;
        if (info.kind == EntryKind::Link) {
            if (info.owner != me && (last || info.owner != 0)) return {kForeignLink};
            if (++links > kMostLinks) return {ELOOP};
            std::string text;
            status = files.ReadLink(folder.Id(), part, text);
            if (!status.ok()) return status;
            if (atTheName) place.via = text;
            atTheName = false;
            if (text.empty()) return {ENOENT};
            if (text.front() == '/') {
                status = folder.OpenFolder("/");
                if (!status.ok()) return status;
            }
            const std::size_t before = parts.size();
            PushParts(text, parts);
            if (parts.size() == before) return {EISDIR}; // a link to a folder
            continue;
        }
        atTheName = false;
        if (last) {
            place.name = std::move(part);
            place.folder = std::move(folder);
            return {};
        }
        if (info.kind == EntryKind::Missing) return {ENOENT};
        if (info.kind != EntryKind::Folder) return {ENOTDIR};
        OpenFile inner(files);
        status = inner.OpenFolderIn(folder.Id(), part);
        if (!status.ok()) return status;
        folder = std::move(inner);
    }
    return {ENOENT};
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

std::string TempNameFor(std::string_view name, std::string_view token) {
    return std::string(name) + "." + std::string(token) + ".tmp";
}

std::string OldNameFor(std::string_view name, std::string_view token) {
    return std::string(name) + "." + std::string(token) + ".old";
}

bool MadeHere(FileSystem& files, FileId folder, const EntryInfo& file) {
    const unsigned me = ::geteuid();
    if (file.owner == me) return true;
    EntryInfo where;
    return me == 0 && files.Info(folder, where).ok() && where.owner == file.owner;
}

IoStatus RemoveIfOwn(FileSystem& files, FileId folder, const std::string& name) {
    EntryInfo info;
    const IoStatus status = files.Look(folder, name, info);
    if (!status.ok()) return status;
    if (info.kind != EntryKind::Regular || !MadeHere(files, folder, info)) return {};
    return files.Remove(folder, name);
}

IoStatus OwnershipFor(FileSystem& files, FileId folder, const EntryInfo& old, Ownership& out) {
    out = {};
    const unsigned me = ::geteuid();
    if (old.kind != EntryKind::Missing) {
        out.setPermissions = true;
        out.permissions = old.permissions;
        out.setOwner = old.owner != me || old.group != ::getegid();
        out.owner = old.owner;
        out.group = old.group;
        return {};
    }
    if (me != 0) return {};
    EntryInfo where;
    const IoStatus status = files.Info(folder, where);
    if (!status.ok()) return status;
    out.setOwner = where.owner != 0;
    out.owner = where.owner;
    out.group = where.group;
    return {};
}

IoStatus GiveOwnership(FileSystem& files, FileId file, const Ownership& ownership) {
    IoStatus status;
    if (ownership.setOwner) {
        if (::geteuid() == 0)
            status = files.SetOwner(file, ownership.owner, ownership.group);
        else
            files.SetOwner(file, ::geteuid(), ownership.group); // allowed in the user's groups
    }
    // After the owner: a change of owner clears the set-id bits.
    if (status.ok() && ownership.setPermissions)
        status = files.SetPermissions(file, ownership.permissions);
    return status;
}

namespace {

IoStatus WriteNewFile(FileSystem& files, FileId folder, const std::string& name,
                      const Ownership& ownership, const WriteBytes& write) {
    OpenFile file(files);
    IoStatus status = file.Open(folder, name, OpenMode::CreateNew);
    if (!status.ok()) return status;
    status = write(files, file.Id());
    if (status.ok()) status = GiveOwnership(files, file.Id(), ownership);
    if (status.ok()) status = files.Flush(file.Id());
    const IoStatus closed = file.Close();
    return status.ok() ? closed : status;
}

} // namespace

IoStatus ReplaceAt(FileSystem& files, Place& place, std::string_view token, const EntryInfo& old,
                   const WriteBytes& write) {
    const FileId folder = place.folder.Id();
    const std::string temp = TempNameFor(place.name, token);
    Ownership ownership;
    IoStatus status = OwnershipFor(files, folder, old, ownership);
    if (!status.ok()) return status;
    status = WriteNewFile(files, folder, temp, ownership, write);
    if (status.error == EEXIST) return status; // not ours: left alone
    if (status.ok() && old.kind != EntryKind::Missing)
        status = files.Rename(folder, place.name, OldNameFor(place.name, token));
    if (status.ok()) status = files.Rename(folder, temp, place.name);
    if (!status.ok()) {
        files.Remove(folder, temp); // also when it was never created
        return status;
    }
    return files.Flush(folder);
}

} // namespace tav
