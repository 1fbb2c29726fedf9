#include "insert_distributor.h"

#include "dist_file_steps.h"
#include "kept_file.h"
#include "list_file.h"

#include <algorithm>

namespace tav {
namespace {

InsertOutcome Failed(const IoStatus& status, bool keptFileOutOfStep = false) {
    return {Outcome::Of(status), keptFileOutOfStep};
}

} // namespace

InsertOutcome InsertDistributor(std::string_view nameText, std::string_view addrText,
                                std::string_view payText, const DistFolder& where) {
    FileSystem& files = *where.files;
    const std::string listPath = where.PathOf(ListFileName);
    const std::string listTemp = TempPathFor(listPath);

    std::string old;
    IoStatus status = ReadWholeFile(files, listPath, OpenMode::Update, old);
    if (!status.ok()) return Failed(status);

    DistList list = ListFromBytes(old);
    const DistRecord leaving = list.front();
    std::rotate(list.begin(), list.begin() + 1, list.end());
    list.back() = MakeRecord(nameText, addrText, payText);

    // Everything that can go wrong with the new list happens before the kept
    // file is touched, so that only the rename is left to undo it for.
    status = WriteWholeFile(files, listTemp, ListFileBytes(list, old));
    if (!status.ok()) {
        files.Remove(listTemp);
        return Failed(status);
    }

    KeptFileLog kept(where);
    status = kept.Apply(KeptGroup(leaving));
    if (!status.ok()) {
        files.Remove(listTemp);
        return Failed(status, kept.UndoFailed());
    }

    status = files.Rename(listTemp, listPath);
    if (!status.ok()) {
        files.Remove(listTemp);
        kept.Undo();
        return Failed(status, kept.UndoFailed());
    }
    kept.Commit();
    return {Outcome::Of({}), false};
}

} // namespace tav
