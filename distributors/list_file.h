// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The list file TAVCALC.DDF: ten records of RecordLength bytes, position #n at
// (n - 1) * RecordLength, no header.
#pragma once

#include "distributors/dist_file_steps.h"
#include "distributors/dist_file_system.h"
#include "distributors/dist_outcome.h"
#include "distributors/dist_record.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

inline constexpr std::string_view ListFileName = "TAVCALC.DDF";
inline constexpr std::size_t ListPositions = 10;
inline constexpr std::size_t ListFileLength = ListPositions * RecordLength;

using DistList = std::array<DistRecord, ListPositions>;

// The clear texts of one position, each the whole field width with its padding blanks.
struct DistEntry {
    std::string name;
    std::string address;
    std::string payment;
};

struct LoadResult : Outcome {
    std::array<DistEntry, ListPositions> entries; // #1 first; meaningful only when done
};

// The ten positions for the list window. A missing file, or a position whose
// record is missing or incomplete because the file is short, reads as the
// placeholder record. A file that exists but cannot be read fails, as does
// anything but a regular file, and another user's link (the user's own links
// are followed). Only the first ListFileLength bytes are read. Reading
// creates or changes a file only to take back a change left unfinished.
LoadResult ReadDistributorList(const DistFolder& where = {});

// Makes all ten positions the placeholder record, replacing the list file in
// one step (created if missing). Bytes beyond the tenth record are kept,
// copied without holding them all in memory.
// Fails, leaving the file as it was, when it cannot be read or written.
Outcome ResetList(const DistFolder& where = {});

// The ten positions held in the bytes of a list file; missing or incomplete
// records are placeholders.
DistList ListFromBytes(std::string_view bytes);

// The bytes of the ten records.
std::string ListFileBytes(const DistList& list);

// Writes a new list file: the ten records, then what the old file (when
// open) holds from its current place on, copied a chunk at a time.
IoStatus WriteListFile(FileSystem& files, const DistList& list, const OpenFile& old, FileId file);

} // namespace tav
