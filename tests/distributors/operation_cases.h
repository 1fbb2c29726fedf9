// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The writing operations on a folder, each with the files before and after
// it, for the tests that make every call of an operation fail or stop.
#pragma once

#include "distributors/copy_number.h"
#include "distributors/insert_distributor.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tav::matrix {

using rules::Group;
using rules::ListOf;
using rules::Nobodies;
using rules::PersonNo;
using rules::Record;

inline const std::string kDdf = "TAVCALC.DDF";
inline const std::string kKdf = "TAVCALC.KDF";
inline const std::string kNmr = "TAVCALC.NMR";
inline const std::string kLck = "TAVCALC.LCK";
inline const std::string kJrn = "TAVCALC.JRN";
inline const std::string& Missing = TempFolder::Missing;
inline const std::string kOldNumber = " 1999-1-1-1-1-1-1\r\n";

struct World {
    std::string list, kept, number;
    bool operator==(const World&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const World& w) {
    const auto show = [](const std::string& s) {
        return s.size() > 40 ? std::to_string(s.size()) + " bytes" : "\"" + s + "\"";
    };
    return out << "{list " << show(w.list) << ", kept " << show(w.kept) << ", number "
               << show(w.number) << "}";
}

inline void Lay(const TempFolder& dir, const World& w) {
    if (w.list != Missing) dir.Write(kDdf, w.list);
    if (w.kept != Missing) dir.Write(kKdf, w.kept);
    if (w.number != Missing) dir.Write(kNmr, w.number);
}

inline World Snapshot(const TempFolder& dir) {
    return {dir.State(kDdf), dir.State(kKdf), dir.State(kNmr)};
}

struct Result {
    bool done = false;
    std::string reason;
};

using Action = std::function<Result(const DistFolder&)>;

struct MatrixCase {
    const char* name;
    World before;
    World after;
    Action action;
    std::set<FileOp> steps; // the kinds of calls the operation makes, each to fail in some row
};

inline void PrintTo(const MatrixCase& c, std::ostream* out) {
    *out << c.name;
}

inline Result Insert11(const DistFolder& where) {
    const rules::Person p = PersonNo(11);
    const Outcome o = InsertDistributor(p.name, p.addr, p.pay, where);
    return {o.done, o.reason};
}

inline Result Reset(const DistFolder& where) {
    const Outcome o = ResetList(where);
    return {o.done, o.reason};
}

inline Result WriteNumber(const DistFolder& where) {
    const Outcome o = WriteCopyNumber(" 2026-12-20-3-4-5-37", where);
    return {o.done, o.reason};
}

// A kept file one byte longer than the longest an insertion still appends to.
inline std::string KeptBeyondTheLimit() {
    return rules::KeptOfLength(90001);
}

inline std::vector<MatrixCase> Cases() {
    const std::string big = KeptBeyondTheLimit();
    using enum FileOp;
    // Taking the lock, finding the files (no links here), reading the list,
    // the journal, the kept file written at its old length and cut there, the
    // new list beside the old one with its permissions, the old one renamed
    // to its kept name and removed once the change is done.
    const std::set<FileOp> append = {OpenFolder, OpenFolderIn,   Lock,  Look,    Open,
                                     Read,       Info,           Write, WriteAt, Truncate,
                                     Flush,      SetPermissions, Close, Rename,  Remove};
    const std::set<FileOp> replace = {OpenFolder, OpenFolderIn,   Lock,   Look,
                                      Open,       Info,           Write,  Flush,
                                      Close,      SetPermissions, Rename, Remove};
    const std::set<FileOp> create = {OpenFolder, OpenFolderIn, Lock,  Look,   Open,  Info,
                                     Write,      Flush,        Close, Rename, Remove};
    return {
        {"InsertAppends",
         {ListOf(1, 10), Group(PersonNo(0)), kOldNumber},
         {ListOf(2, 11), Group(PersonNo(0)) + Group(PersonNo(1)), kOldNumber},
         Insert11,
         append},
        {"InsertRestartsTheKeptFile",
         {ListOf(1, 10), big, kOldNumber},
         {ListOf(2, 11), rules::Marker() + Group(PersonNo(1)), kOldNumber},
         Insert11,
         replace},
        {"InsertCreatesTheKeptFile",
         {ListOf(1, 10), Missing, Missing},
         {ListOf(2, 11), Group(PersonNo(1)), Missing},
         Insert11,
         {OpenFolder, OpenFolderIn, Lock, Look, Open, Read, Info, Write, Flush, SetPermissions,
          Close, Rename, Remove}},
        {"InsertWithoutAList",
         {Missing, Group(PersonNo(0)), Missing},
         {Nobodies(9) + Record(PersonNo(11)), Group(PersonNo(0)) + Group(rules::Nobody()), Missing},
         Insert11,
         {OpenFolder, OpenFolderIn, Lock, Look, Open, Info, Write, WriteAt, Truncate, Flush, Close,
          Rename, Remove}},
        {"InsertIntoAShortList",
         {ListOf(1, 2), Group(PersonNo(0)), Missing},
         {Record(PersonNo(2)) + Nobodies(8) + Record(PersonNo(11)),
          Group(PersonNo(0)) + Group(PersonNo(1)), Missing},
         Insert11,
         append},
        {"ResetList",
         {ListOf(1, 10) + "beyond", Group(PersonNo(0)), kOldNumber},
         {rules::NobodyList() + "beyond", Group(PersonNo(0)), kOldNumber},
         Reset,
         replace},
        {"ResetCreatesTheList",
         {Missing, Missing, Missing},
         {rules::NobodyList(), Missing, Missing},
         Reset,
         create},
        {"WriteCopyNumber",
         {ListOf(1, 10), Group(PersonNo(0)), kOldNumber},
         {ListOf(1, 10), Group(PersonNo(0)), " 2026-12-20-3-4-5-37\r\n"},
         WriteNumber,
         replace},
        {"WriteCopyNumberCreatesTheFile",
         {ListOf(1, 10), Group(PersonNo(0)), Missing},
         {ListOf(1, 10), Group(PersonNo(0)), " 2026-12-20-3-4-5-37\r\n"},
         WriteNumber,
         create},
    };
}

// The names an operation may leave in the folder: the three files.
inline bool IsFileOfTheScheme(const std::string& name) {
    return name == kDdf || name == kKdf || name == kNmr;
}

} // namespace tav::matrix
