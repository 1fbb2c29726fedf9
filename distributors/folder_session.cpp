// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/folder_session.h"

#include "distributors/dist_file_steps.h"

#include <cerrno>
#include <utility>

namespace tav {

FolderSession::FolderSession(const DistFolder& where)
    : files_(*where.files), where_(where), journalPath_(where.PathOf(JournalFileName)),
      lock_(where) {
    journal_.token = NewToken();
}

FolderSession::~FolderSession() {
    if (recorded_) TakeBack();
}

IoStatus FolderSession::BeginWriting() {
    const IoStatus status = lock_.TakeForWriting();
    if (!status.ok()) return status;
    return Recover();
}

void FolderSession::BeginReading() {
    lock_.TakeForReading();
    EntryKind kind = EntryKind::Missing;
    if (!files_.Kind(journalPath_, kind).ok() || kind == EntryKind::Missing) return;
    // Taking back needs the lock to oneself; a shared lock cannot be turned
    // into it in place without two readers waiting for each other.
    lock_.Release();
    if (lock_.TakeForWriting().ok())
        Recover();
    else
        lock_.TakeForReading();
}

IoStatus FolderSession::Target(std::string_view name, std::string& target) const {
    return ResolveLinks(files_, where_.PathOf(name), target);
}

std::string FolderSession::TempPathFor(const std::string& target) const {
    return tav::TempPathFor(target, journal_.token);
}

IoStatus FolderSession::Record(std::vector<UndoStep> steps) {
    journal_.steps = std::move(steps);
    OpenFile file(files_);
    IoStatus status = file.Open(journalPath_, OpenMode::CreateNew);
    if (!status.ok()) return status; // whatever is there is not ours
    status = files_.Write(file.Id(), JournalBytes(journal_));
    if (status.ok()) status = files_.Flush(file.Id());
    const IoStatus closed = file.Close();
    if (status.ok()) status = closed;
    // The journal's name must be on the disk before any file changes.
    if (status.ok()) status = files_.SyncFolder(FolderOf(journalPath_));
    if (!status.ok()) {
        files_.Remove(journalPath_); // nothing has changed yet
        return status;
    }
    recorded_ = true;
    return {};
}

IoStatus FolderSession::Commit() {
    if (!recorded_) return {};
    const IoStatus removed = files_.Remove(journalPath_);
    if (!removed.ok()) {
        TakeBack(); // a journal left behind would undo the change later
        return removed;
    }
    recorded_ = false;
    // The change is done and seen. A folder that cannot be flushed now only
    // risks the journal coming back after a power cut, and then the change
    // is taken back whole.
    files_.SyncFolder(FolderOf(journalPath_));
    return {};
}

IoStatus FolderSession::TakeBack() {
    if (!recorded_) return {};
    const IoStatus status = Undo(journal_);
    if (status.ok()) recorded_ = false;
    return status;
}

IoStatus FolderSession::Recover() {
    OpenFile file(files_);
    IoStatus status = file.Open(journalPath_, OpenMode::ReadOwn);
    if (status.error == ENOENT) return {};
    if (!status.ok()) return status;
    std::string bytes;
    status = ReadFrom(files_, file.Id(), bytes);
    file.Close();
    if (!status.ok()) return status;
    const std::optional<Journal> found = JournalFromBytes(bytes);
    if (found) return Undo(*found);
    // Cut short while it was written, so before anything changed.
    status = files_.Remove(journalPath_);
    if (status.ok()) files_.SyncFolder(FolderOf(journalPath_));
    return status;
}

IoStatus FolderSession::Undo(const Journal& journal) {
    for (const UndoStep& step : journal.steps) {
        const IoStatus status = UndoStepOf(journal, step);
        if (!status.ok()) return status;
    }
    // Only once every file is back may the journal go.
    IoStatus status = files_.Remove(journalPath_);
    if (status.error == ENOENT) status = {};
    if (status.ok()) status = files_.SyncFolder(FolderOf(journalPath_));
    return status;
}

IoStatus FolderSession::UndoStepOf(const Journal& journal, const UndoStep& step) {
    std::string target;
    IoStatus status = Target(step.name, target);
    if (!status.ok()) return status;
    const std::string temp = tav::TempPathFor(target, journal.token);
    status = RemoveIfRegular(files_, temp);
    if (!status.ok()) return status;

    switch (step.kind) {
    case UndoStep::Kind::Remove: {
        EntryKind kind;
        status = files_.Kind(target, kind);
        if (!status.ok() || kind != EntryKind::Regular) return status;
        status = files_.Remove(target);
        if (!status.ok()) return status;
        return files_.SyncFolder(FolderOf(target));
    }
    case UndoStep::Kind::CutBack: {
        OpenFile file(files_);
        status = file.Open(target, OpenMode::Update);
        if (status.error == ENOENT) return {};
        if (!status.ok()) return status;
        FileInfo info;
        status = files_.Info(file.Id(), info);
        if (!status.ok() || info.size <= step.length) return status;
        status = files_.Truncate(file.Id(), step.length);
        if (status.ok()) status = files_.Flush(file.Id());
        const IoStatus closed = file.Close();
        return status.ok() ? closed : status;
    }
    case UndoStep::Kind::Restore: {
        FoundFile found;
        status = ReadFound(files_, target, OpenMode::Read, found);
        if (!status.ok()) return status;
        if (found.exists && found.bytes == step.bytes) return {};
        return ReplaceFile(files_, target, temp, step.bytes, found.permissions);
    }
    }
    return {};
}

UndoStep UndoOf(std::string_view name, FoundFile& found) {
    if (!found.exists) return {UndoStep::Kind::Remove, std::string(name), 0, {}};
    return {UndoStep::Kind::Restore, std::string(name), 0, std::move(found.bytes)};
}

IoStatus ReplaceOne(std::string_view name, OpenMode mode,
                    const std::function<std::string(const FoundFile&)>& newBytes,
                    const DistFolder& where) {
    FolderSession session(where);
    IoStatus status = session.BeginWriting();
    if (!status.ok()) return status;
    std::string target;
    status = session.Target(name, target);
    if (!status.ok()) return status;
    FoundFile found;
    status = ReadFound(*where.files, target, mode, found);
    if (!status.ok()) return status;
    const std::string bytes = newBytes(found);
    const unsigned permissions = found.permissions;
    status = session.Record({UndoOf(name, found)});
    if (!status.ok()) return status;
    status = ReplaceFile(*where.files, target, session.TempPathFor(target), bytes, permissions);
    if (!status.ok()) {
        session.TakeBack();
        return status;
    }
    return session.Commit();
}

} // namespace tav
