// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of a change to the scheme's files, TAVCALC.JRN: how to put
// every file back as it was. A writing operation writes it, and flushes it to
// the disk, before it changes the first file, and removes it as the last step;
// so a journal that is found means a change that did not finish, and the next
// operation takes it back. It holds only how to take the change back, never
// paths: the files are named by their bare names in the journal's folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

inline constexpr std::string_view JournalFileName = "TAVCALC.JRN";

// How one file is put back.
struct UndoStep {
    enum class Kind {
        Remove,  // it did not exist
        CutBack, // it was `length` bytes long and has been added to
        Restore, // it held `bytes`
    };

    Kind kind = Kind::Restore;
    std::string name; // TAVCALC.DDF, TAVCALC.KDF or TAVCALC.NMR
    std::uint64_t length = 0;
    std::string bytes;

    bool operator==(const UndoStep&) const = default;
};

struct Journal {
    std::string token; // names the change's temporary files (NewToken)
    std::vector<UndoStep> steps;

    bool operator==(const Journal&) const = default;
};

std::string JournalBytes(const Journal& journal);

// The journal in bytes, or nothing when they are cut short (the change had not
// begun when it was written), damaged, or not a journal of this program's: a
// name other than the three files' or a token that is not one of ours.
std::optional<Journal> JournalFromBytes(std::string_view bytes);

} // namespace tav
