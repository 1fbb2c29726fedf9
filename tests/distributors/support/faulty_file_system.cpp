// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/distributors/support/faulty_file_system.h"

#include <unistd.h>

namespace tav {
namespace {

// Names the file by its last part, so that traces read the same in any folder.
std::string Base(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string_view FileOpName(FileOp op) {
    switch (op) {
    case FileOp::Open: return "open";
    case FileOp::Read: return "read";
    case FileOp::Write: return "write";
    case FileOp::WriteAt: return "write-at";
    case FileOp::Truncate: return "truncate";
    case FileOp::Flush: return "flush";
    case FileOp::Info: return "info";
    case FileOp::SetPermissions: return "set-permissions";
    case FileOp::Close: return "close";
    case FileOp::Rename: return "rename";
    case FileOp::Remove: return "remove";
    case FileOp::Kind: return "kind";
    case FileOp::ReadLink: return "read-link";
    case FileOp::SyncFolder: return "sync-folder";
    case FileOp::Lock: return "lock";
    }
    return "?";
}

void FaultyFileSystem::Fail(FileOp op, int nth, bool persistent, int error) {
    rules_.push_back({op, nth, persistent, error});
}

void FaultyFileSystem::StopAt(int call, bool torn) {
    stopAt_ = call;
    stopTorn_ = torn;
}

void FaultyFileSystem::Stop() {
    _exit(kStopped);
}

int FaultyFileSystem::Check(FileOp op, std::string what) {
    const int call = ++calls_[Index(op)];
    int error = 0;
    for (const Rule& rule : rules_)
        if (rule.op == op && (call == rule.nth || (rule.persistent && call > rule.nth)))
            error = rule.error;
    trace_.push_back({op, call, std::move(what), error != 0});
    const bool writes = op == FileOp::Write || op == FileOp::WriteAt;
    if (AllCalls() == stopAt_ && !(stopTorn_ && writes)) Stop();
    return error;
}

std::string FaultyFileSystem::TraceText() const {
    std::string text;
    for (const Call& call : trace_) {
        text += FileOpName(call.op);
        text += '#' + std::to_string(call.nth) + ' ' + call.what;
        if (call.failed) text += " FAILED";
        text += '\n';
    }
    return text;
}

IoStatus FaultyFileSystem::Open(const std::string& path, OpenMode mode, FileId& file) {
    if (const int error = Check(FileOp::Open, Base(path))) return {error};
    return inner_.Open(path, mode, file);
}

IoStatus FaultyFileSystem::Read(FileId file, std::size_t max, std::string& out) {
    if (const int error = Check(FileOp::Read, std::to_string(max))) return {error};
    return inner_.Read(file, max, out);
}

IoStatus FaultyFileSystem::Write(FileId file, std::string_view bytes) {
    const int error = Check(FileOp::Write, std::to_string(bytes.size()));
    if (TornHere()) {
        inner_.Write(file, bytes.substr(0, bytes.size() / 2));
        Stop();
    }
    if (error) {
        inner_.Write(file, bytes.substr(0, bytes.size() / 2));
        return {error};
    }
    return inner_.Write(file, bytes);
}

IoStatus FaultyFileSystem::WriteAt(FileId file, std::uint64_t offset, std::string_view bytes) {
    const int error =
        Check(FileOp::WriteAt, std::to_string(bytes.size()) + " at " + std::to_string(offset));
    if (TornHere()) {
        inner_.WriteAt(file, offset, bytes.substr(0, bytes.size() / 2));
        Stop();
    }
    if (error) {
        inner_.WriteAt(file, offset, bytes.substr(0, bytes.size() / 2));
        return {error};
    }
    return inner_.WriteAt(file, offset, bytes);
}

IoStatus FaultyFileSystem::Truncate(FileId file, std::uint64_t length) {
    if (const int error = Check(FileOp::Truncate, std::to_string(length))) return {error};
    return inner_.Truncate(file, length);
}

IoStatus FaultyFileSystem::Flush(FileId file) {
    if (const int error = Check(FileOp::Flush, "")) return {error};
    if (skipFlushes_) return {};
    return inner_.Flush(file);
}

IoStatus FaultyFileSystem::Info(FileId file, FileInfo& info) {
    if (const int error = Check(FileOp::Info, "")) return {error};
    return inner_.Info(file, info);
}

IoStatus FaultyFileSystem::SetPermissions(FileId file, unsigned permissions) {
    if (const int error = Check(FileOp::SetPermissions, std::to_string(permissions)))
        return {error};
    return inner_.SetPermissions(file, permissions);
}

IoStatus FaultyFileSystem::Close(FileId file) {
    const IoStatus closed = inner_.Close(file);
    if (const int error = Check(FileOp::Close, "")) return {error};
    return closed;
}

IoStatus FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    if (const int error = Check(FileOp::Rename, Base(from) + " " + Base(to))) return {error};
    return inner_.Rename(from, to);
}

IoStatus FaultyFileSystem::Remove(const std::string& path) {
    if (const int error = Check(FileOp::Remove, Base(path))) return {error};
    return inner_.Remove(path);
}

IoStatus FaultyFileSystem::Kind(const std::string& path, EntryKind& kind) {
    if (const int error = Check(FileOp::Kind, Base(path))) return {error};
    return inner_.Kind(path, kind);
}

IoStatus FaultyFileSystem::ReadLink(const std::string& path, std::string& target) {
    if (const int error = Check(FileOp::ReadLink, Base(path))) return {error};
    return inner_.ReadLink(path, target);
}

IoStatus FaultyFileSystem::SyncFolder(const std::string& path) {
    if (const int error = Check(FileOp::SyncFolder, Base(path))) return {error};
    if (skipFlushes_) return {};
    return inner_.SyncFolder(path);
}

IoStatus FaultyFileSystem::Lock(FileId file, LockRange range, bool exclusive,
                                std::chrono::milliseconds wait) {
    const std::string what = std::string(range == LockRange::Files ? "files" : "instance") +
                             (exclusive ? " exclusive" : " shared");
    if (const int error = Check(FileOp::Lock, what)) return {error};
    return inner_.Lock(file, range, exclusive, wait);
}

} // namespace tav
