// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/insert_distributor.h"

#include "distributors/dist_file_steps.h"
#include "distributors/folder_session.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"

#include <algorithm>
#include <cerrno>

namespace tav {
namespace {

// The kept file as the insertion finds it.
struct FoundKept {
    bool exists = false;
    FileInfo info;
    std::string bytes; // read only when the file is to be restarted
};

IoStatus ReadKept(FileSystem& files, const std::string& target, FoundKept& kept) {
    OpenFile file(files);
    IoStatus status = file.Open(target, OpenMode::Update);
    if (status.error == ENOENT) return {};
    if (!status.ok()) return status;
    kept.exists = true;
    status = files.Info(file.Id(), kept.info);
    if (status.ok() && kept.info.size > KeptFileLimit)
        status = ReadFrom(files, file.Id(), kept.bytes);
    return status;
}

UndoStep KeptUndo(const FoundKept& kept) {
    if (!kept.exists) return {UndoStep::Kind::Remove, std::string(KeptFileName), 0, {}};
    if (kept.info.size > KeptFileLimit)
        return {UndoStep::Kind::Restore, std::string(KeptFileName), 0, kept.bytes};
    return {UndoStep::Kind::CutBack, std::string(KeptFileName), kept.info.size, {}};
}

IoStatus Insert(std::string_view nameText, std::string_view addrText, std::string_view payText,
                FolderSession& session) {
    FileSystem& files = session.Files();
    std::string listTarget, keptTarget;
    IoStatus status = session.Target(ListFileName, listTarget);
    if (!status.ok()) return status;
    FoundFile oldList;
    status = ReadFound(files, listTarget, OpenMode::Update, oldList);
    if (!status.ok()) return status;
    status = session.Target(KeptFileName, keptTarget);
    if (!status.ok()) return status;
    FoundKept kept;
    status = ReadKept(files, keptTarget, kept);
    if (!status.ok()) return status;

    DistList list = ListFromBytes(oldList.bytes);
    const std::string group = KeptGroup(list.front());
    std::rotate(list.begin(), list.begin() + 1, list.end());
    list.back() = MakeRecord(nameText, addrText, payText);
    const std::string newList = ListFileBytes(list, oldList.bytes);
    const unsigned listPermissions = oldList.permissions;

    status = session.Record({UndoOf(ListFileName, oldList), KeptUndo(kept)});
    if (!status.ok()) return status;
    // The leaving #1 is logged before the list changes.
    if (kept.exists && kept.info.size > KeptFileLimit) {
        status = ReplaceFile(files, keptTarget, session.TempPathFor(keptTarget),
                             KeptMarkerLine() + group, kept.info.permissions);
    } else {
        status = AppendKeptGroup(files, keptTarget, kept.exists ? kept.info.size : 0, kept.exists,
                                 group);
    }
    if (status.ok())
        status = ReplaceFile(files, listTarget, session.TempPathFor(listTarget), newList,
                             listPermissions);
    if (!status.ok()) {
        session.TakeBack();
        return status;
    }
    return session.Commit();
}

} // namespace

InsertOutcome InsertDistributor(std::string_view nameText, std::string_view addrText,
                                std::string_view payText, const DistFolder& where) {
    FolderSession session(where);
    IoStatus status = session.BeginWriting();
    if (status.ok()) status = Insert(nameText, addrText, payText, session);
    return Outcome::Of(status);
}

} // namespace tav
