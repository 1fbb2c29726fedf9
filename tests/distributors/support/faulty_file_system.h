// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A FileSystem between the distributors files and the real one that makes
// chosen calls fail, or stops the process at a chosen call, for proving what
// a failure or a kill part-way leaves behind.
#pragma once

#include "distributors/dist_file_system.h"

#include <array>
#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

enum class FileOp {
    OpenFolder,
    OpenFolderIn,
    Open,
    Read,
    Write,
    WriteAt,
    Truncate,
    Flush,
    Info,
    SetPermissions,
    SetOwner,
    Close,
    Rename,
    Remove,
    Look,
    ReadLink,
    Lock
};
inline constexpr std::array AllFileOps = {
    FileOp::OpenFolder, FileOp::OpenFolderIn,   FileOp::Open,     FileOp::Read,
    FileOp::Write,      FileOp::WriteAt,        FileOp::Truncate, FileOp::Flush,
    FileOp::Info,       FileOp::SetPermissions, FileOp::SetOwner, FileOp::Close,
    FileOp::Rename,     FileOp::Remove,         FileOp::Look,     FileOp::ReadLink,
    FileOp::Lock};

std::string_view FileOpName(FileOp op);
std::string_view OpenModeName(OpenMode mode);

class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner = RealFileSystem()) : inner_(inner) {}

    // The nth call (from 1) of op fails with error; when persistent, every call
    // from the nth on. A failing Write or WriteAt writes the first half of its
    // bytes first, as a disk that fills up does; a failing Close still closes.
    void Fail(FileOp op, int nth, bool persistent = false, int error = EIO);

    // The process ends with _exit(kStopped) when the call-th call (from 1,
    // counting every kind) is about to be made, as a kill there would end it.
    // With torn, a Write or WriteAt at that call writes the first half of its
    // bytes first, as a kill in the middle of a write can leave it.
    void StopAt(int call, bool torn = false);
    static constexpr int kStopped = 86;

    // Flush is counted (and fails or stops as asked) but no longer waits for
    // the disk: a killed process loses nothing that the kernel holds, and
    // tests that run an operation hundreds of times stay fast.
    void SkipDiskFlushes() { skipFlushes_ = true; }

    struct Call {
        FileOp op;
        int nth; // this call's number among the calls of op, from 1
        // e.g. "TAVCALC.DDF.tmp TAVCALC.DDF" for a rename, "TAVCALC.JRN
        // create-private" for an open
        std::string what;
        bool failed;
        // The open file or folder the call is about or made in, by the name
        // it was opened with ("." and ".." for folders as given); empty for none.
        std::string on;
    };

    // Called at every call before it is made, for a test that looks at what
    // else holds at that moment.
    void OnEveryCall(std::function<void(const Call&)> look) { look_ = std::move(look); }

    int Calls(FileOp op) const { return calls_[Index(op)]; }
    int AllCalls() const { return static_cast<int>(trace_.size()); }
    // Every call so far, in order.
    const std::vector<Call>& Trace() const { return trace_; }
    // The trace as text, one call a line, for failure messages.
    std::string TraceText() const;

    IoStatus OpenFolder(const std::string& path, FileId& folder) override;
    IoStatus OpenFolderIn(FileId folder, const std::string& name, FileId& inner) override;
    IoStatus Open(FileId folder, const std::string& name, OpenMode mode, FileId& file) override;
    IoStatus Read(FileId file, std::size_t max, std::string& out) override;
    IoStatus Write(FileId file, std::string_view bytes) override;
    IoStatus WriteAt(FileId file, std::uint64_t offset, std::string_view bytes) override;
    IoStatus Truncate(FileId file, std::uint64_t length) override;
    IoStatus Flush(FileId file) override;
    IoStatus Info(FileId file, EntryInfo& info) override;
    IoStatus SetPermissions(FileId file, unsigned permissions) override;
    IoStatus SetOwner(FileId file, unsigned owner, unsigned group) override;
    IoStatus Close(FileId file) override;
    IoStatus Rename(FileId folder, const std::string& from, const std::string& to) override;
    IoStatus Remove(FileId folder, const std::string& name) override;
    IoStatus Look(FileId folder, const std::string& name, EntryInfo& info) override;
    IoStatus ReadLink(FileId folder, const std::string& name, std::string& target) override;
    IoStatus Lock(FileId file, bool exclusive, std::chrono::milliseconds wait) override;

private:
    struct Rule {
        FileOp op;
        int nth;
        bool persistent;
        int error;
    };

    static std::size_t Index(FileOp op) { return static_cast<std::size_t>(op); }
    // Counts the call, stops the process when it is the one to stop at, and
    // tells the error it is to fail with, 0 for none.
    int Check(FileOp op, std::string what, FileId on = -1);
    // The name an open file or folder was opened with.
    std::string NameOf(FileId file) const;
    // file is read once status is known, so that it holds what the call gave.
    IoStatus Opened(IoStatus status, const FileId& file, const std::string& name);
    // Whether the call just counted is the one a torn stop is at.
    bool TornHere() const { return stopTorn_ && AllCalls() == stopAt_; }
    [[noreturn]] static void Stop();

    FileSystem& inner_;
    std::vector<Rule> rules_;
    std::array<int, AllFileOps.size()> calls_{};
    std::vector<Call> trace_;
    std::map<FileId, std::string> names_;
    std::function<void(const Call&)> look_;
    int stopAt_ = 0;
    bool stopTorn_ = false;
    bool skipFlushes_ = false;
};

} // namespace tav
