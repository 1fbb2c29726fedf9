// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/list_file.h"

#include "distributors/dist_file_steps.h"
#include "distributors/folder_session.h"

namespace tav {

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

std::string ListFileBytes(const DistList& list, std::string_view oldBytes) {
    std::string bytes;
    bytes.reserve(ListFileLength);
    for (const DistRecord& record : list)
        bytes += RecordBytes(record);
    if (oldBytes.size() > ListFileLength) bytes.append(oldBytes.substr(ListFileLength));
    return bytes;
}

LoadResult ReadDistributorList(const DistFolder& where) {
    FolderSession session(where);
    session.BeginReading();
    std::string bytes;
    const IoStatus read = ReadWholeFile(*where.files, where.PathOf(ListFileName), OpenMode::Read,
                                        bytes, ListFileLength);
    LoadResult result{Outcome::Of(read), {}};
    if (!result) return result;
    const DistList list = ListFromBytes(bytes);
    for (std::size_t n = 0; n < ListPositions; ++n) {
        result.entries[n] = {ScrambleText(list[n].NameField), ScrambleText(list[n].AddrField),
                             ScrambleText(list[n].PayField)};
    }
    return result;
}

Outcome ResetList(const DistFolder& where) {
    return Outcome::Of(ReplaceOne(
        ListFileName, OpenMode::Update,
        [](const FoundFile& old) {
            DistList list;
            list.fill(PlaceholderRecord());
            return ListFileBytes(list, old.bytes);
        },
        where));
}

} // namespace tav
