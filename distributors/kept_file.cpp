// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/kept_file.h"

#include "distributors/folder_session.h"

namespace tav {
namespace {

// Builds the kept file's stored lines, adds groups to it and reads it back in clear. StoredLine is
// the one place where a line is put together; KeptLinesFromBytes undoes it by splitting at CR LF
// and running ScrambleText over each line again. ReadKeptLines feeds it the bytes read under the
// lock.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kKeptReadChunk = 4096;

// Only the prefix is scrambled here, since the record's field is in its stored form already and a
// second pass would turn it back into clear text.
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

std::vector<std::string> KeptLinesFromBytes(std::string_view bytes, bool whole) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find(kLineEnd, start)) != std::string_view::npos;
         start = end + kLineEnd.size())
        lines.push_back(ScrambleText(bytes.substr(start, end - start)));
    // After a final CR LF start equals the size, so no empty line is added.
    if (whole && start < bytes.size()) lines.push_back(ScrambleText(bytes.substr(start)));
    return lines;
}

KeptLines ReadKeptLines(const DistFolder& where) {
    KeptLines result;
    std::string bytes;
    const IoStatus status = ReadUnderLock(where, KeptFileName, [&](FileSystem& files, FileId file) {
        // One byte beyond the limit is asked for, to tell a file of exactly KeptShowLimit bytes
        // from a longer one.
        return ReadFrom(files, file, bytes, KeptShowLimit + 1, kKeptReadChunk);
    });
    result.cut = bytes.size() > KeptShowLimit;
    if (result.cut) bytes.resize(KeptShowLimit);
    // After a failed read the lines ended before it still count.
    result.lines = KeptLinesFromBytes(bytes, status.ok() && !result.cut);
    result.done = status.ok();
    result.reason = status.Reason();
    return result;
}

IoStatus AppendKeptGroup(FileSystem& files, FileId kept, std::uint64_t oldLength,
                         std::string_view group) {
    // Written at the old length rather than appended, so that doing it again
    // gives the same bytes.
    IoStatus status = files.WriteAt(kept, oldLength, group);
    // With an old length of 470 and a group of 235 bytes the file ends at 705, whatever lay
    // beyond.
    if (status.ok()) status = files.Truncate(kept, oldLength + group.size());
    if (status.ok()) status = files.Flush(kept);
    return status;
}

} // namespace tav
