// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/kept_file.h"

#include "distributors/folder_session.h"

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
    FolderSession session(where);
    session.BeginReading();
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

IoStatus AppendKeptGroup(FileSystem& files, const std::string& target, std::uint64_t oldLength,
                         bool exists, std::string_view group) {
    OpenFile file(files);
    IoStatus status = file.Open(target, OpenMode::OpenOrCreate);
    if (!status.ok()) return status;
    // Written at the old length rather than appended, so that doing it again
    // gives the same bytes.
    status = files.WriteAt(file.Id(), oldLength, group);
    if (status.ok()) status = files.Truncate(file.Id(), oldLength + group.size());
    if (status.ok()) status = files.Flush(file.Id());
    const IoStatus closed = file.Close();
    if (status.ok()) status = closed;
    if (status.ok() && !exists) status = files.SyncFolder(FolderOf(target));
    return status;
}

} // namespace tav
