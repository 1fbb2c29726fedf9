// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/insert_distributor.h"

#include "distributors/dist_file_steps.h"
#include "distributors/folder_session.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"

#include <algorithm>

namespace tav {
namespace {

// Carries out one insertion inside a folder session. Both files are looked up and the old records
// read, the shifted list is built in memory, an undo step for each file is recorded, and only then
// is anything written: the kept file first, the list second. A failure up to the recording returns
// at once; from the first write on it goes through TakeBack, and success ends in Commit.
// InsertDistributor opens the session and runs this only when BeginWriting has succeeded.
IoStatus Insert(std::string_view nameText, std::string_view addrText, std::string_view payText,
                FolderSession& session) {
    FileSystem& files = session.Files();
    FoundFile list(files), kept(files);
    IoStatus status = session.Find(ListFileName, list);
    std::string oldRecords;
    // With no list file oldRecords stays empty and all ten records become placeholders, so the
    // leaving #1 that is logged is then a placeholder too.
    if (status.ok() && list.file.IsOpen())
        status = ReadFrom(files, list.file.Id(), oldRecords, ListFileLength);
    if (status.ok()) status = session.Find(KeptFileName, kept);
    if (!status.ok()) return status;

    DistList records = ListFromBytes(oldRecords);
    // Taken before the rotation, while front() is still the leaving #1.
    const std::string group = KeptGroup(records.front());
    // Old #2 lands at index 0 and old #10 at index 8; old #1 wraps round to index 9, where the new
    // record overwrites it.
    std::rotate(records.begin(), records.begin() + 1, records.end());
    records.back() = MakeRecord(nameText, addrText, payText);

    // One flag picks both the undo step and the way of writing below, so that a file added to is
    // cut back and a replaced one is restored.
    const bool appended = kept.info.kind != EntryKind::Missing && kept.info.size <= KeptFileLimit;
    UndoStep listStep, keptStep;
    status = session.StepFor(ListFileName, list.place, list.info, false, listStep);
    if (status.ok())
        status = session.StepFor(KeptFileName, kept.place, kept.info, appended, keptStep);
    if (status.ok()) status = session.Record({listStep, keptStep});
    if (!status.ok()) return status;
    // The leaving #1 is logged before the list changes.
    if (appended) {
        status = AppendKeptGroup(files, kept.file.Id(), kept.info.size, group);
    } else {
        // Missing, or restarted beyond the limit.
        const std::string bytes =
            kept.info.kind == EntryKind::Missing ? group : KeptMarkerLine() + group;
        status = ReplaceAt(files, kept.place, session.Token(), kept.info,
                           [&bytes](FileSystem& fs, FileId file) { return fs.Write(file, bytes); });
    }
    if (status.ok())
        status = ReplaceAt(files, list.place, session.Token(), list.info,
                           [&](FileSystem& fs, FileId file) {
                               // The read above left list.file behind the old records, so only
                               // what follows them is copied on.
                               return WriteListFile(fs, records, list.file, file);
                           });
    if (!status.ok()) {
        session.TakeBack();
        return status;
    }
    return session.Commit();
}

} // namespace

Outcome InsertDistributor(std::string_view nameText, std::string_view addrText,
                          std::string_view payText, const DistFolder& where) {
    FolderSession session(where);
    IoStatus status = session.BeginWriting();
    if (status.ok()) status = Insert(nameText, addrText, payText, session);
    return Outcome::Of(status);
}

} // namespace tav
