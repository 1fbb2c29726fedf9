// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of a change to the scheme's files, TAVCALC.JRN: how to put
// every file back as it was. A writing operation writes it, and flushes it to
// the disk, before it changes the first file; once every file has changed it
// adds a line that marks the change done, and removes the journal as the
// last step. So a journal that is found means a change that did not finish:
// the next operation takes it back, or, when it was marked done, finishes
// clearing up after it.
//
// It holds no bytes of the files and no paths: the files are named by their
// bare names in the journal's folder, with the text of the link each was
// reached through, and the identity (device and inode) of what stood there:
// the old file, or the folder a new one went into. A replaced file's old
// version is kept beside it, named with the change's token, until the change
// is done, and putting it back is a rename; so the journal stays small
// whatever the size of the files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

inline constexpr std::string_view JournalFileName = "TAVCALC.JRN";
// No journal of this program's is longer; a longer file is not one.
inline constexpr std::size_t kJournalLimit = 64 * 1024;

// How one file is put back.
struct UndoStep {
    enum class Kind {
        Create,  // it did not exist, and goes; the identity is its folder's
        Replace, // it was replaced, and its kept old version comes back; the identity is that one's
        CutBack, // it was `length` bytes long and has been added to; the identity is the file's
    };

    Kind kind = Kind::Replace;
    std::string name; // TAVCALC.DDF, TAVCALC.KDF or TAVCALC.NMR
    std::string via;  // the text of the link at the name, empty when it was no link
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t length = 0;

    bool operator==(const UndoStep&) const = default;
};

struct Journal {
    std::string token; // names the change's temporary and kept files (NewToken)
    std::vector<UndoStep> steps;

    bool operator==(const Journal&) const = default;
};

std::string JournalBytes(const Journal& journal);

// The line that, added after a journal's bytes, marks its change done.
std::string DoneLine(std::string_view journalBytes);

struct FoundJournal {
    enum class State {
        Damaged, // cut short while it was written (so before anything changed), or no journal at
                 // all
        Old,     // an earlier version's journal, which records no identities
        Open,    // a change to take back
        Done,    // a change that is complete, to clear up after
    };
    State state = State::Damaged;
    Journal journal; // for Open and Done
};

// What the bytes of a journal say. A journal that names anything but the three
// files, or has a token that is not one of ours, is Damaged.
FoundJournal JournalFromBytes(std::string_view bytes);

} // namespace tav
