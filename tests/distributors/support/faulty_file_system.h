// A FileSystem between the distributors files and the real one that makes
// chosen calls fail, for proving what a failure part-way leaves behind.
#pragma once

#include "dist_file_system.h"

#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

enum class FileOp { Open, Read, Write, Append, Truncate, Flush, Size, Close, Rename, Remove };
inline constexpr std::array AllFileOps = {
    FileOp::Open,  FileOp::Read, FileOp::Write, FileOp::Append, FileOp::Truncate,
    FileOp::Flush, FileOp::Size, FileOp::Close, FileOp::Rename, FileOp::Remove};

std::string_view FileOpName(FileOp op);

class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner = RealFileSystem()) : inner_(inner) {}

    // The nth call (from 1) of op fails with error; when persistent, every call
    // from the nth on. A failing Write or Append writes the first half of its
    // bytes first, as a disk that fills up does; a failing Close still closes.
    void Fail(FileOp op, int nth, bool persistent = false, int error = EIO);

    struct Call {
        FileOp op;
        int nth;          // this call's number among the calls of op, from 1
        std::string what; // e.g. "TAVCALC.DDF.tmp TAVCALC.DDF" for a rename
        bool failed;
    };

    int Calls(FileOp op) const { return calls_[Index(op)]; }
    // Every call so far, in order.
    const std::vector<Call>& Trace() const { return trace_; }
    // The trace as text, one call a line, for failure messages.
    std::string TraceText() const;

    IoStatus Open(const std::string& path, OpenMode mode, FileId& file) override;
    IoStatus Read(FileId file, std::size_t max, std::string& out) override;
    IoStatus Write(FileId file, std::string_view bytes) override;
    IoStatus Append(FileId file, std::string_view bytes) override;
    IoStatus Truncate(FileId file, std::uint64_t length) override;
    IoStatus Flush(FileId file) override;
    IoStatus Size(FileId file, std::uint64_t& size) override;
    IoStatus Close(FileId file) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;
    IoStatus Remove(const std::string& path) override;

private:
    struct Rule {
        FileOp op;
        int nth;
        bool persistent;
        int error;
    };

    static std::size_t Index(FileOp op) { return static_cast<std::size_t>(op); }
    // Counts the call and tells the error it is to fail with, 0 for none.
    int Check(FileOp op, std::string what);

    FileSystem& inner_;
    std::vector<Rule> rules_;
    std::array<int, AllFileOps.size()> calls_{};
    std::vector<Call> trace_;
};

} // namespace tav
