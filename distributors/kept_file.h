// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept file TAVCALC.KDF: the log of the distributors who left position #1,
// as text lines, each stored scrambled and ended by a clear CR LF. A group of
// four lines per distributor; a restarted file begins with a marker line.
#pragma once

#include "distributors/dist_file_steps.h"
#include "distributors/dist_file_system.h"
#include "distributors/dist_outcome.h"
#include "distributors/dist_record.h"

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
// CR LF; a last line without one counts too. A missing file fails; so does
// anything but a regular file (links are followed).
KeptLines ReadKeptLines(const DistFolder& where = {});

// Adds group to the kept file at its old length (0 for a missing file,
// which is then created), cutting off whatever a change interrupted there
// had left beyond it, and flushes it to the disk.
IoStatus AppendKeptGroup(FileSystem& files, const std::string& target, std::uint64_t oldLength,
                         bool exists, std::string_view group);

} // namespace tav
