// The kept file TAVCALC.KDF: the log of the distributors who left position #1,
// as text lines, each stored scrambled and ended by a clear CR LF. A group of
// four lines per distributor; a restarted file begins with a marker line.
#pragma once

#include "dist_file_steps.h"
#include "dist_file_system.h"
#include "dist_outcome.h"
#include "dist_record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

inline constexpr std::string_view KeptFileName = "TAVCALC.KDF";
// A file longer than this is restarted by the next insertion; one of exactly
// this length is still appended to.
inline constexpr std::uint64_t KeptFileLimit = 90000;
inline constexpr std::string_view KeptFileMarker = "===NEW FILE===";

// The stored lines of one leaving distributor: "Name: ", "Adr: " and "Pay: "
// followed by the record's stored fields, then "-" (235 bytes with their CR LF).
std::string KeptGroup(const DistRecord& leaving);

// The stored marker line that begins a restarted file (16 bytes with its CR LF).
std::string KeptMarkerLine();

struct KeptLines : Outcome {
    // Unscrambled, without their CR LF; on failure the whole lines read so far.
    std::vector<std::string> lines;
};

// The kept file's lines in clear, for showing and printing. A line ends at a
// CR LF; a last line without one counts too. A missing file fails.
KeptLines ReadKeptLines(const DistFolder& where = {});

// Logs one leaving distributor so that it can still be taken back: the
// insertion applies it before replacing the list and undoes it when the list
// cannot be replaced.
class KeptFileLog {
public:
    explicit KeptFileLog(const DistFolder& where);

    // Appends the group, or, when the file has grown beyond KeptFileLimit,
    // replaces it in one step by the marker line and the group; a missing file
    // is created. The change is on the disk when this succeeds. On failure the
    // file is put back as it was, unless UndoFailed().
    IoStatus Apply(std::string_view group);

    // Puts the file back to its bytes before Apply (or removes it again). When
    // that fails, a group written only in part is completed instead, so that
    // the file holds either its old bytes or its new ones.
    IoStatus Undo();

    // Keeps the change.
    void Commit();

    // Whether putting the file back failed, in Apply or in Undo.
    bool UndoFailed() const { return undoFailed_; }

private:
    enum class Change { None, Appended, Created, Restarted };

    IoStatus Restart(std::string_view group);
    IoStatus TakeBack();
    void CompleteGroup();

    FileSystem& files_;
    std::string path_;
    std::string tempPath_;
    std::string oldCopyPath_; // the old bytes of a restarted file, until Commit
    OpenFile file_;
    std::string group_;
    std::uint64_t oldLength_ = 0; // 0 for a created file
    Change change_ = Change::None;
    bool undoFailed_ = false;
};

} // namespace tav
