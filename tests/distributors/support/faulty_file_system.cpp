#include "faulty_file_system.h"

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
    case FileOp::Append: return "append";
    case FileOp::Truncate: return "truncate";
    case FileOp::Flush: return "flush";
    case FileOp::Size: return "size";
    case FileOp::Close: return "close";
    case FileOp::Rename: return "rename";
    case FileOp::Remove: return "remove";
    }
    return "?";
}

void FaultyFileSystem::Fail(FileOp op, int nth, bool persistent, int error) {
    rules_.push_back({op, nth, persistent, error});
}

int FaultyFileSystem::Check(FileOp op, std::string what) {
    const int call = ++calls_[Index(op)];
    int error = 0;
    for (const Rule& rule : rules_)
        if (rule.op == op && (call == rule.nth || (rule.persistent && call > rule.nth)))
            error = rule.error;
    trace_.push_back({op, call, std::move(what), error != 0});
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
    if (const int error = Check(FileOp::Write, std::to_string(bytes.size()))) {
        inner_.Write(file, bytes.substr(0, bytes.size() / 2));
        return {error};
    }
    return inner_.Write(file, bytes);
}

IoStatus FaultyFileSystem::Append(FileId file, std::string_view bytes) {
    if (const int error = Check(FileOp::Append, std::to_string(bytes.size()))) {
        inner_.Append(file, bytes.substr(0, bytes.size() / 2));
        return {error};
    }
    return inner_.Append(file, bytes);
}

IoStatus FaultyFileSystem::Truncate(FileId file, std::uint64_t length) {
    if (const int error = Check(FileOp::Truncate, std::to_string(length))) return {error};
    return inner_.Truncate(file, length);
}

IoStatus FaultyFileSystem::Flush(FileId file) {
    if (const int error = Check(FileOp::Flush, "")) return {error};
    return inner_.Flush(file);
}

IoStatus FaultyFileSystem::Size(FileId file, std::uint64_t& size) {
    if (const int error = Check(FileOp::Size, "")) return {error};
    return inner_.Size(file, size);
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

} // namespace tav
