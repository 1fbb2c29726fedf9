// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/distributors/support/faulty_file_system.h"

#include <unistd.h>

namespace tav {
namespace {

// Names the file by its last part, so that traces read the same in any folder.
std::string Base(const std::string& path) {
    // A path "/tmp/x/TAVCALC.DDF" gives "TAVCALC.DDF", a path without a slash comes back whole,
    // and one that ends in a slash gives an empty name.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// A new FileOp needs its name here and an entry in AllFileOps too: that array's size is the size
// of calls_, which Check indexes by the enum value.
std::string_view FileOpName(FileOp op) {
    switch (op) {
    case FileOp::OpenFolder: return "open-folder";
    case FileOp::OpenFolderIn: return "open-folder-in";
    case FileOp::Open: return "open";
    case FileOp::Read: return "read";
    case FileOp::Write: return "write";
    case FileOp::WriteAt: return "write-at";
    case FileOp::Truncate: return "truncate";
    case FileOp::Flush: return "flush";
    case FileOp::Info: return "info";
    case FileOp::SetPermissions: return "set-permissions";
    case FileOp::SetOwner: return "set-owner";
    case FileOp::Close: return "close";
    case FileOp::Rename: return "rename";
    case FileOp::Remove: return "remove";
    case FileOp::Look: return "look";
    case FileOp::ReadLink: return "read-link";
    case FileOp::Lock: return "lock";
    }
    return "?";
}

// Rules add up and are not removed. nth counts from the creation of this object, not from this
// call: after two reads, a rule for read 1 that is not persistent no longer matches.
void FaultyFileSystem::Fail(FileOp op, int nth, bool persistent, int error) {
    rules_.push_back({op, nth, persistent, error});
}

// A second StopAt replaces the first. The initial 0 stops nothing, because Check compares after
// recording the call, when the count is at least 1.
void FaultyFileSystem::StopAt(int call, bool torn) {
    stopAt_ = call;
    stopTorn_ = torn;
}

void FaultyFileSystem::Stop() {
    // _exit runs no destructors and no atexit handlers and writes out no stdio buffers, so the
    // program gets no chance to tidy up, as with a kill.
    _exit(kStopped);
}

// Counts, records, shows and possibly stops, in that order. The other methods call it before the
// inner call, except Close, and return its error when it is not 0.
int FaultyFileSystem::Check(FileOp op, std::string what, FileId on) {
    const int call = ++calls_[Index(op)];
    int error = 0;
    // With Fail(FileOp::Read, 2) reads 1, 2 and 3 give 0, EIO and 0; when persistent they give 0,
    // EIO and EIO. The loop does not break, so of several matching rules the one added last
    // decides.
    for (const Rule& rule : rules_)
        if (rule.op == op && (call == rule.nth || (rule.persistent && call > rule.nth)))
            error = rule.error;
    // The call is recorded before the stop is tested, because AllCalls() is the length of this
    // trace and has to include the current call.
    trace_.push_back({op, call, std::move(what), error != 0, on < 0 ? "" : NameOf(on)});
    // The callback also sees calls that are about to fail or to stop the process. The reference it
    // gets points into trace_ and may dangle once another call is recorded, so a callback that
    // wants to keep the call must copy it.
    if (look_) look_(trace_.back());
    const bool writes = op == FileOp::Write || op == FileOp::WriteAt;
    // A torn stop at a Write or WriteAt is left to that method, which has the bytes to halve. At
    // another kind of call there is nothing to tear, and the process ends here.
    if (AllCalls() == stopAt_ && !(stopTorn_ && writes)) Stop();
    return error;
}

// A failed write of 235 bytes reads "write#1 [TAVCALC.JRN] 235 FAILED".
std::string FaultyFileSystem::TraceText() const {
    std::string text;
    for (const Call& call : trace_) {
        text += FileOpName(call.op);
        text += '#' + std::to_string(call.nth);
        if (!call.on.empty()) text += " [" + call.on + "]";
        text += ' ' + call.what;
        if (call.failed) text += " FAILED";
        text += '\n';
    }
    return text;
}

std::string FaultyFileSystem::NameOf(FileId file) const {
    // "?" stands for an id that was not opened through this object or has been closed since.
    const auto it = names_.find(file);
    return it == names_.end() ? "?" : it->second;
}

IoStatus FaultyFileSystem::Opened(IoStatus status, const FileId& file, const std::string& name) {
    // A failed open leaves no name behind. An id that the platform hands out again simply gets its
    // new name.
    if (status.ok()) names_[file] = name;
    return status;
}

IoStatus FaultyFileSystem::OpenFolder(const std::string& path, FileId& folder) {
    // An injected error returns before the inner call, so the real folder is not opened and the
    // caller's id stays as it was.
    if (const int error = Check(FileOp::OpenFolder, Base(path))) return {error};
    return Opened(inner_.OpenFolder(path, folder), folder, Base(path));
}

IoStatus FaultyFileSystem::OpenFolderIn(FileId folder, const std::string& name, FileId& inner) {
    if (const int error = Check(FileOp::OpenFolderIn, name, folder)) return {error};
    // "." names the folder it was opened in.
    const std::string named = name == "." ? NameOf(folder) : name;
    return Opened(inner_.OpenFolderIn(folder, name, inner), inner, named);
}

std::string_view OpenModeName(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read: return "read";
    case OpenMode::Update: return "update";
    case OpenMode::OpenOrCreate: return "open-or-create";
    case OpenMode::CreateNew: return "create-new";
    case OpenMode::CreatePrivate: return "create-private";
    case OpenMode::LockFile: return "lock-file";
    }
    return "?";
}

IoStatus FaultyFileSystem::Open(FileId folder, const std::string& name, OpenMode mode,
                                FileId& file) {
    if (const int error = Check(FileOp::Open, name + " " + std::string(OpenModeName(mode)), folder))
        return {error};
    return Opened(inner_.Open(folder, name, mode, file), file, name);
}

IoStatus FaultyFileSystem::Read(FileId file, std::size_t max, std::string& out) {
    // The trace holds the number of bytes asked for, not the number that came in. On an injected
    // error out is left untouched.
    if (const int error = Check(FileOp::Read, std::to_string(max), file)) return {error};
    return inner_.Read(file, max, out);
}

IoStatus FaultyFileSystem::Write(FileId file, std::string_view bytes) {
    const int error = Check(FileOp::Write, std::to_string(bytes.size()), file);
    // The torn stop is tested before the error, so a call that is chosen for both ends the
    // process.
    if (TornHere()) {
        // The half is rounded down: 235 bytes leave 117, and a single byte leaves none.
        inner_.Write(file, bytes.substr(0, bytes.size() / 2));
        Stop();
    }
    if (error) {
        // The result of the half write is dropped, so the caller sees the injected error whatever
        // the disk did.
        inner_.Write(file, bytes.substr(0, bytes.size() / 2));
        return {error};
    }
    return inner_.Write(file, bytes);
}

IoStatus FaultyFileSystem::WriteAt(FileId file, std::uint64_t offset, std::string_view bytes) {
    const int error = Check(FileOp::WriteAt,
                            std::to_string(bytes.size()) + " at " + std::to_string(offset), file);
    if (TornHere()) {
        inner_.WriteAt(file, offset, bytes.substr(0, bytes.size() / 2));
        Stop();
    }
    if (error) {
        // The half goes to the same offset, so the second half of the range keeps what it held
        // before.
        inner_.WriteAt(file, offset, bytes.substr(0, bytes.size() / 2));
        return {error};
    }
    return inner_.WriteAt(file, offset, bytes);
}

IoStatus FaultyFileSystem::Truncate(FileId file, std::uint64_t length) {
    if (const int error = Check(FileOp::Truncate, std::to_string(length), file)) return {error};
    return inner_.Truncate(file, length);
}

IoStatus FaultyFileSystem::Flush(FileId file) {
    if (const int error = Check(FileOp::Flush, "", file)) return {error};
    // This test comes after Check, so call numbers given to Fail and StopAt mean the same with and
    // without skipping.
    if (skipFlushes_) return {};
    return inner_.Flush(file);
}

IoStatus FaultyFileSystem::Info(FileId file, EntryInfo& info) {
    if (const int error = Check(FileOp::Info, "", file)) return {error};
    return inner_.Info(file, info);
}

IoStatus FaultyFileSystem::SetPermissions(FileId file, unsigned permissions) {
    // The permissions are traced in decimal: octal 0600 reads "384".
    if (const int error = Check(FileOp::SetPermissions, std::to_string(permissions), file))
        return {error};
    return inner_.SetPermissions(file, permissions);
}

IoStatus FaultyFileSystem::SetOwner(FileId file, unsigned owner, unsigned group) {
    if (const int error =
            Check(FileOp::SetOwner, std::to_string(owner) + ":" + std::to_string(group), file))
        return {error};
    return inner_.SetOwner(file, owner, group);
}

IoStatus FaultyFileSystem::Close(FileId file) {
    // The name is fetched first because the entry is erased below, before the id can be given to
    // another file.
    const std::string name = NameOf(file);
    // The inner close comes before Check, so an injected failure does not leak the open file. The
    // name goes into the trace as the call's text, without the brackets of the other calls on a
    // file.
    const IoStatus closed = inner_.Close(file);
    const int error = Check(FileOp::Close, name);
    names_.erase(file);
    if (error) return {error};
    return closed;
}

IoStatus FaultyFileSystem::Rename(FileId folder, const std::string& from, const std::string& to) {
    if (const int error = Check(FileOp::Rename, from + " " + to, folder)) return {error};
    return inner_.Rename(folder, from, to);
}

IoStatus FaultyFileSystem::Remove(FileId folder, const std::string& name) {
    if (const int error = Check(FileOp::Remove, name, folder)) return {error};
    return inner_.Remove(folder, name);
}

IoStatus FaultyFileSystem::Look(FileId folder, const std::string& name, EntryInfo& info) {
    if (const int error = Check(FileOp::Look, name, folder)) return {error};
    return inner_.Look(folder, name, info);
}

IoStatus FaultyFileSystem::ReadLink(FileId folder, const std::string& name, std::string& target) {
    if (const int error = Check(FileOp::ReadLink, name, folder)) return {error};
    return inner_.ReadLink(folder, name, target);
}

IoStatus FaultyFileSystem::Lock(FileId file, bool exclusive, std::chrono::milliseconds wait) {
    // An injected error returns at once, without waiting for the lock. The wait is not part of the
    // trace.
    if (const int error = Check(FileOp::Lock, exclusive ? "exclusive" : "shared", file))
        return {error};
    return inner_.Lock(file, exclusive, wait);
}

} // namespace tav
