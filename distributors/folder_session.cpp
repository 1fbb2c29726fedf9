// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/folder_session.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace tav {
namespace {

const std::string kJournal(JournalFileName);

// An internal answer: the files are not those the journal was written for.
constexpr int kNotTheSameFiles = 0x10100;

// Could be a journal of the user's: what a reading looks for before it
// takes the lock to itself.
bool MayBeOwn(const EntryInfo& info) {
    return info.kind == EntryKind::Regular && info.owner == ::geteuid();
}

// A journal that can be trusted: the user's, written by nobody else, and no
// longer than one of ours.
bool Trusted(const EntryInfo& info) {
    return MayBeOwn(info) && (info.permissions & 022) == 0 && info.size <= kJournalLimit;
}

bool SameFile(const EntryInfo& info, const UndoStep& step) {
    return info.device == step.device && info.inode == step.inode;
}

// Removes the name when it is the file the step recorded, whoever's it is:
// the old version of a replaced file.
IoStatus RemoveIfSame(FileSystem& files, FileId folder, const std::string& name,
                      const UndoStep& step) {
    EntryInfo info;
    const IoStatus status = files.Look(folder, name, info);
    if (!status.ok() || info.kind != EntryKind::Regular || !SameFile(info, step)) return status;
    return files.Remove(folder, name);
}

// Whether a failure to find a file means it is not where it was: then the
// journal does not apply. Any other failure may pass, and is tried again.
bool Moved(const IoStatus& status) {
    switch (status.error) {
    case kForeignLink:
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case EISDIR: return true;
    default: return false;
    }
}

// One step of taking back, worked out before any is done.
struct Planned {
    enum class What { Nothing, RemoveName, RenameBack, Cut };

    explicit Planned(FileSystem& files) : place(files), file(files) {}

    const UndoStep* step = nullptr;
    Place place;
    What what = What::Nothing;
    OpenFile file; // for Cut: the file, open
};

IoStatus Plan(FileSystem& files, FileId working, std::string_view token, const UndoStep& step,
              Planned& planned) {
    planned.step = &step;
    IoStatus status = Locate(files, working, step.name, planned.place);
    if (Moved(status) || (status.ok() && planned.place.via != step.via)) return {kNotTheSameFiles};
    if (!status.ok()) return status;
    const FileId folder = planned.place.folder.Id();
    const std::string& name = planned.place.name;
    EntryInfo info;
    switch (step.kind) {
    case UndoStep::Kind::Create:
        status = files.Info(folder, info);
        if (!status.ok()) return status;
        if (!SameFile(info, step)) return {kNotTheSameFiles};
        status = files.Look(folder, name, info);
        if (!status.ok() || info.kind == EntryKind::Missing) return status;
        if (info.kind != EntryKind::Regular || !MadeHere(files, folder, info))
            return {kNotTheSameFiles};
        planned.what = Planned::What::RemoveName;
        return {};
    case UndoStep::Kind::Replace:
        // The old file is at its kept name once it has been replaced, and
        // at its own name before.
        status = files.Look(folder, OldNameFor(name, token), info);
        if (!status.ok()) return status;
        if (info.kind == EntryKind::Regular && SameFile(info, step)) {
            planned.what = Planned::What::RenameBack;
            return {};
        }
        if (info.kind != EntryKind::Missing) return {kNotTheSameFiles};
        status = files.Look(folder, name, info);
        if (!status.ok()) return status;
        if (info.kind != EntryKind::Regular || !SameFile(info, step)) return {kNotTheSameFiles};
        return {};
    case UndoStep::Kind::CutBack:
        status = planned.file.Open(folder, name, OpenMode::Update);
        if (status.error == ENOENT) return {};
        if (status.ok()) status = files.Info(planned.file.Id(), info);
        if (!status.ok()) return status;
        if (!SameFile(info, step)) return {kNotTheSameFiles};
        if (info.size > step.length) planned.what = Planned::What::Cut;
        return {};
    }
    return {};
}

} // namespace

FolderSession::FolderSession(const DistFolder& where)
    : files_(*where.files), lock_(where), token_(NewToken()), journalFile_(files_) {}

FolderSession::~FolderSession() {
    // Covers a caller that leaves between Record and Commit. The lock is still held here, since
    // members go after this body.
    if (recorded_) TakeBack();
}

IoStatus FolderSession::BeginWriting() {
    const IoStatus status = lock_.TakeForWriting();
    if (!status.ok()) return status;
    return Recover(true);
}

IoStatus FolderSession::BeginReading() {
    const IoStatus locked = lock_.TakeForReading();
    if (!lock_.FolderOpen()) return locked;
    EntryInfo info;
    if (!files_.Look(Folder(), kJournal, info).ok() || !MayBeOwn(info)) return {};
    // Taking back needs the lock to oneself; flock turns the shared lock
    // into it, letting go of it first, so two readers never wait for each other.
    if (lock_.TakeForWriting().ok())
        Recover(false);
    else
        lock_.TakeForReading();
    return {};
}

IoStatus FolderSession::Locate(std::string_view name, Place& place) const {
    return tav::Locate(files_, Folder(), name, place);
}

IoStatus FolderSession::Find(std::string_view name, FoundFile& found) const {
    IoStatus status = Locate(name, found.place);
    if (!status.ok()) return status;
    status = found.file.Open(found.place.folder.Id(), found.place.name, OpenMode::Update);
    if (status.error == ENOENT) return {};
    if (status.ok()) status = files_.Info(found.file.Id(), found.info);
    return status;
}

IoStatus FolderSession::StepFor(std::string_view name, const Place& place, const EntryInfo& found,
                                bool addedTo, UndoStep& step) const {
    step = {};
    step.name = name;
    step.via = place.via;
    EntryInfo identity = found;
    if (found.kind == EntryKind::Missing) {
        step.kind = UndoStep::Kind::Create;
        const IoStatus status = files_.Info(place.folder.Id(), identity);
        if (!status.ok()) return status;
    } else if (addedTo) {
        step.kind = UndoStep::Kind::CutBack;
        step.length = found.size;
    } else {
        step.kind = UndoStep::Kind::Replace;
    }
    step.device = identity.device;
    step.inode = identity.inode;
    return {};
}

IoStatus FolderSession::Record(std::vector<UndoStep> steps) {
    journal_ = {token_, std::move(steps)};
    journalBytes_ = JournalBytes(journal_);
    IoStatus status = journalFile_.Open(Folder(), kJournal, OpenMode::CreatePrivate);
    if (!status.ok()) return status; // whatever is there now is not ours
    Ownership ownership;
    status = OwnershipFor(files_, Folder(), EntryInfo{}, ownership);
    if (status.ok()) status = GiveOwnership(files_, journalFile_.Id(), ownership);
    if (status.ok()) status = files_.Write(journalFile_.Id(), journalBytes_);
    if (status.ok()) status = files_.Flush(journalFile_.Id());
    // The journal's name must be on the disk before any file changes.
    if (status.ok()) status = files_.Flush(Folder());
    if (!status.ok()) {
        journalFile_.Close();
        files_.Remove(Folder(), kJournal); // nothing has changed yet
        return status;
    }
    recorded_ = true;
    return {};
}

IoStatus FolderSession::Commit() {
    if (!recorded_) return {};
    IoStatus status = files_.Write(journalFile_.Id(), DoneLine(journalBytes_));
    if (status.ok()) status = files_.Flush(journalFile_.Id());
    if (!status.ok()) {
        TakeBack(); // not marked done: a journal left behind would undo it later
        return status;
    }
    recorded_ = false;
    journalFile_.Close();
    // The change is done. What is left to clear up, the next operation
    // clears up when this cannot.
    if (ClearUp(journal_).ok()) RemoveJournal();
    return {};
}

IoStatus FolderSession::TakeBack() {
    if (!recorded_) return {};
    journalFile_.Close();
    IoStatus status = Undo(journal_);
    if (status.ok()) status = RemoveJournal();
    if (status.ok()) recorded_ = false;
    return status;
}

IoStatus FolderSession::Recover(bool writing) {
    EntryInfo info;
    IoStatus status = files_.Look(Folder(), kJournal, info);
    if (!status.ok() || info.kind == EntryKind::Missing) return status;
    const auto setAside = [&] { return writing ? SetAside() : IoStatus{}; };
    if (!Trusted(info)) return setAside();
    OpenFile file(files_);
    status = file.Open(Folder(), kJournal, OpenMode::Read);
    if (status.ok()) status = files_.Info(file.Id(), info);
    if (!status.ok() || !Trusted(info)) return setAside();
    std::string bytes;
    status = ReadFrom(files_, file.Id(), bytes, kJournalLimit + 1);
    file.Close();
    if (!status.ok()) return status;
    if (bytes.size() > kJournalLimit) return setAside();
    const FoundJournal found = JournalFromBytes(bytes);
    switch (found.state) {
    case FoundJournal::State::Damaged:
        // Cut short while it was written, so before anything changed.
        return RemoveJournal();
    case FoundJournal::State::Old:
        // It holds no identities, so it cannot be told that its files are
        // the same; the files are whole as they are.
        return setAside();
    case FoundJournal::State::Done:
        status = ClearUp(found.journal);
        return status.ok() ? RemoveJournal() : status;
    case FoundJournal::State::Open:
        status = Undo(found.journal);
        if (status.error == kNotTheSameFiles) return setAside();
        return status.ok() ? RemoveJournal() : status;
    }
    return {};
}

IoStatus FolderSession::SetAside() {
    const IoStatus status = files_.Rename(Folder(), kJournal, kJournal + "." + token_ + ".aside");
    if (status.error == ENOENT) return {};
    if (!status.ok()) return {kForeignJournal};
    return files_.Flush(Folder());
}

IoStatus FolderSession::Undo(const Journal& journal) {
    // Every step is checked before any is done: a journal that does not fit
    // the files is not obeyed in part.
    std::vector<Planned> plans;
    plans.reserve(journal.steps.size());
    for (const UndoStep& step : journal.steps) {
        plans.emplace_back(files_);
        const IoStatus status = Plan(files_, Folder(), journal.token, step, plans.back());
        if (!status.ok()) return status;
    }
    for (Planned& plan : plans) {
        const FileId folder = plan.place.folder.Id();
        const std::string& name = plan.place.name;
        IoStatus status;
        switch (plan.what) {
        case Planned::What::Nothing: break;
        case Planned::What::RemoveName:
            status = files_.Remove(folder, name);
            if (status.ok()) status = files_.Flush(folder);
            break;
        case Planned::What::RenameBack:
            status = files_.Rename(folder, OldNameFor(name, journal.token), name);
            if (status.ok()) status = files_.Flush(folder);
            break;
        case Planned::What::Cut:
            status = files_.Truncate(plan.file.Id(), plan.step->length);
            if (status.ok()) status = files_.Flush(plan.file.Id());
            if (const IoStatus closed = plan.file.Close(); status.ok()) status = closed;
            break;
        }
        if (status.ok()) status = RemoveIfOwn(files_, folder, TempNameFor(name, journal.token));
        if (!status.ok()) return status;
    }
    return {};
}

IoStatus FolderSession::ClearUp(const Journal& journal) {
    for (const UndoStep& step : journal.steps) {
        Place place(files_);
        IoStatus status = tav::Locate(files_, Folder(), step.name, place);
        if (Moved(status)) continue; // then nothing of ours is there
        if (status.ok())
            status = RemoveIfOwn(files_, place.folder.Id(), TempNameFor(place.name, journal.token));
        if (status.ok() && step.kind == UndoStep::Kind::Replace)
            status = RemoveIfSame(files_, place.folder.Id(), OldNameFor(place.name, journal.token),
                                  step);
        if (!status.ok()) return status;
    }
    return {};
}

IoStatus FolderSession::RemoveJournal() {
    IoStatus status = files_.Remove(Folder(), kJournal);
    if (status.error == ENOENT) status = {};
    if (status.ok()) status = files_.Flush(Folder());
    return status;
}

IoStatus ReadUnderLock(const DistFolder& where, std::string_view name,
                       const std::function<IoStatus(FileSystem& files, FileId file)>& read) {
    FolderSession session(where);
    IoStatus status = session.BeginReading();
    if (!status.ok()) return status;
    Place place(*where.files);
    status = session.Locate(name, place);
    if (!status.ok()) return status;
    OpenFile file(*where.files);
    status = file.Open(place.folder.Id(), place.name, OpenMode::Read);
    if (!status.ok()) return status;
    return read(*where.files, file.Id());
}

IoStatus ReplaceOne(
    std::string_view name,
    const std::function<IoStatus(FileSystem& files, const OpenFile& old, FileId file)>& write,
    const DistFolder& where) {
    FileSystem& files = *where.files;
    FolderSession session(where);
    IoStatus status = session.BeginWriting();
    if (!status.ok()) return status;
    FoundFile found(files);
    status = session.Find(name, found);
    if (!status.ok()) return status;
    UndoStep step;
    status = session.StepFor(name, found.place, found.info, false, step);
    if (status.ok()) status = session.Record({step});
    if (!status.ok()) return status;
    status = ReplaceAt(files, found.place, session.Token(), found.info,
                       [&](FileSystem& fs, FileId file) { return write(fs, found.file, file); });
    if (!status.ok()) {
        session.TakeBack();
        return status;
    }
    return session.Commit();
}

} // namespace tav
