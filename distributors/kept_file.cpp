#include "kept_file.h"

#include <cerrno>
#include <limits>

namespace tav {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kKeptReadChunk = 4096;

std::string StoredLine(std::string_view clearPrefix, std::string_view storedField) {
    std::string line = ScrambleText(clearPrefix);
    line.append(storedField);
    line.append(kLineEnd);
    return line;
}

} // namespace

std::string KeptGroup(const DistRecord& leaving) {
    return StoredLine("Name: ", leaving.NameField) + StoredLine("Adr: ", leaving.AddrField) +
           StoredLine("Pay: ", leaving.PayField) + StoredLine("-", {});
}

std::string KeptMarkerLine() {
    return StoredLine(KeptFileMarker, {});
}

KeptLines ReadKeptLines(const DistFolder& where) {
    KeptLines result;
    FileSystem& files = *where.files;
    OpenFile file(files);
    IoStatus status = file.Open(where.PathOf(KeptFileName), OpenMode::Read);
    if (!status.ok()) {
        result.reason = status.Reason();
        return result;
    }
    std::string bytes;
    status =
        ReadFrom(files, file.Id(), bytes, std::numeric_limits<std::size_t>::max(), kKeptReadChunk);
    // After a failed read the lines ended before it still count.
    const std::string_view read = bytes;
    std::size_t start = 0;
    for (std::size_t end; (end = read.find(kLineEnd, start)) != std::string_view::npos;
         start = end + kLineEnd.size())
        result.lines.push_back(ScrambleText(read.substr(start, end - start)));
    if (!status.ok()) {
        result.reason = status.Reason();
        return result;
    }
    if (start < read.size()) result.lines.push_back(ScrambleText(read.substr(start)));
    result.done = true;
    return result;
}

KeptFileLog::KeptFileLog(const DistFolder& where)
    : files_(*where.files), path_(where.PathOf(KeptFileName)), tempPath_(TempPathFor(path_)),
      oldCopyPath_(path_ + ".old"), file_(files_) {}

IoStatus KeptFileLog::Apply(std::string_view group) {
    IoStatus status = file_.Open(path_, OpenMode::Append);
    Change change = Change::Appended;
    if (status.error == ENOENT) {
        status = file_.Open(path_, OpenMode::CreateAppend);
        change = Change::Created;
    }
    if (!status.ok()) return status;
    if (change == Change::Appended) {
        status = files_.Size(file_.Id(), oldLength_);
        if (!status.ok()) return status;
        if (oldLength_ > KeptFileLimit) return Restart(group);
    }
    change_ = change;
    group_ = group;
    status = files_.Append(file_.Id(), group);
    if (status.ok()) status = files_.Flush(file_.Id());
    if (!status.ok()) Undo(); // a part of the group may have been written
    return status;
}

IoStatus KeptFileLog::Restart(std::string_view group) {
    // Emptying the file in place could not be undone: the restarted file is
    // built beside it and renamed over it, and a copy of the old bytes stays
    // until the insertion is complete.
    std::string old;
    IoStatus status = ReadFrom(files_, file_.Id(), old);
    if (!status.ok()) return status;
    file_.Close(); // only read from
    status = WriteWholeFile(files_, tempPath_, KeptMarkerLine() + std::string(group));
    if (status.ok()) status = WriteWholeFile(files_, oldCopyPath_, old);
    if (status.ok()) status = files_.Rename(tempPath_, path_);
    if (!status.ok()) {
        files_.Remove(tempPath_);
        files_.Remove(oldCopyPath_);
        return status;
    }
    change_ = Change::Restarted;
    return {};
}

IoStatus KeptFileLog::TakeBack() {
    switch (change_) {
    case Change::None: return {};
    case Change::Appended: {
        const IoStatus status = files_.Truncate(file_.Id(), oldLength_);
        // Once cut back the file reads as before; a failed flush only leaves
        // the group to a crash, so it does not count as a failed undo.
        if (status.ok()) files_.Flush(file_.Id());
        return status;
    }
    case Change::Created: return files_.Remove(path_); // the open handle may still complete it
    case Change::Restarted: return files_.Rename(oldCopyPath_, path_);
    }
    return {};
}

void KeptFileLog::CompleteGroup() {
    if (change_ != Change::Appended && change_ != Change::Created) return;
    std::uint64_t size = 0;
    if (!files_.Size(file_.Id(), size).ok()) return;
    if (size < oldLength_ || size >= oldLength_ + group_.size()) return; // nothing to complete
    const std::size_t written = static_cast<std::size_t>(size - oldLength_);
    if (files_.Append(file_.Id(), std::string_view(group_).substr(written)).ok())
        files_.Flush(file_.Id());
}

IoStatus KeptFileLog::Undo() {
    const IoStatus status = TakeBack();
    if (!status.ok()) {
        undoFailed_ = true;
        CompleteGroup();
    }
    change_ = Change::None;
    file_.Close();
    return status;
}

void KeptFileLog::Commit() {
    if (change_ == Change::Restarted) files_.Remove(oldCopyPath_);
    change_ = Change::None;
    file_.Close(); // the change is on the disk already
}

} // namespace tav
