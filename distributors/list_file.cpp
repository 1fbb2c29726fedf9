// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/list_file.h"

#include "distributors/dist_file_steps.h"
#include "distributors/folder_session.h"

#include <cerrno>

namespace tav {

// Converts between the list file's bytes and its ten records, and loads or resets the list on
// disk. Reading pads a short file: two and a half records of bytes give #1 and #2, and
// placeholders from #3 to #10. WriteListFile expects the old file's place to be just behind its
// records, so a caller reads those first.
DistList ListFromBytes(std::string_view bytes) {
    DistList list;
    for (std::size_t n = 0; n < ListPositions; ++n) {
        const std::size_t start = n * RecordLength;
        list[n] = bytes.size() >= start + RecordLength
                      ? RecordFromBytes(bytes.substr(start, RecordLength))
                      : PlaceholderRecord();
    }
    return list;
}

std::string ListFileBytes(const DistList& list) {
    std::string bytes;
    bytes.reserve(ListFileLength);
    for (const DistRecord& record : list)
        bytes += RecordBytes(record);
    return bytes;
}

IoStatus WriteListFile(FileSystem& files, const DistList& list, const OpenFile& old, FileId file) {
    IoStatus status = files.Write(file, ListFileBytes(list));
    // When there was no old file, the ten records are the whole new file.
    if (status.ok() && old.IsOpen()) status = CopyRest(files, old.Id(), file);
    return status;
}

LoadResult ReadDistributorList(const DistFolder& where) {
    std::string bytes;
    IoStatus read = ReadUnderLock(where, ListFileName, [&](FileSystem& files, FileId file) {
        return ReadFrom(files, file, bytes, ListFileLength);
    });
    // Turned into success with bytes still empty, from which ListFromBytes makes ten placeholders;
    // other errors stay failures.
    if (read.error == ENOENT) read = {}; // no list yet: the placeholders
    LoadResult result{Outcome::Of(read), {}};
    if (!result) return result;
    const DistList list = ListFromBytes(bytes);
    for (std::size_t n = 0; n < ListPositions; ++n) {
        // The fields are stored scrambled, and the same ScrambleText brings them back to clear.
        result.entries[n] = {ScrambleText(list[n].NameField), ScrambleText(list[n].AddrField),
                             ScrambleText(list[n].PayField)};
    }
    return result;
}

Outcome ResetList(const DistFolder& where) {
    return Outcome::Of(ReplaceOne(
        ListFileName,
        [](FileSystem& files, const OpenFile& old, FileId file) {
            DistList list;
            list.fill(PlaceholderRecord());
            if (old.IsOpen()) {
                std::string records; // passed over: only what lies beyond them stays
                // The read moves the old file's place past the records; without it CopyRest would
                // add them again behind the placeholders.
                const IoStatus status = ReadFrom(files, old.Id(), records, ListFileLength);
                if (!status.ok()) return status;
            }
            return WriteListFile(files, list, old, file);
        },
        where));
}

} // namespace tav
