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

#include <cstddef>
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

// The most of the kept file that is shown or printed: far more than any kept
// file the program writes (about 400 lines), so that only a damaged or
// foreign file is cut, and the window answers at once whatever its size.
inline constexpr std::size_t KeptShowLimit = std::size_t{1024} * 1024;

struct KeptLines : Outcome {
    // Unscrambled, without their CR LF; on failure the whole lines read so far.
    std::vector<std::string> lines;
    // The file goes on beyond KeptShowLimit bytes: lines holds only the whole
    // lines within them.
    bool cut = false;
};

// The kept file's lines in clear, for showing and printing: at most its first
// KeptShowLimit bytes are read. A line ends at a CR LF; a last line without
// one counts too. A missing file fails; so does anything but a regular file,
// and another user's link (the user's own links are followed).
KeptLines ReadKeptLines(const DistFolder& where = {});

// The lines in clear of the bytes of a kept file; with `whole`, a last line
// without its CR LF counts, otherwise it is left out (it goes on beyond).
std::vector<std::string> KeptLinesFromBytes(std::string_view bytes, bool whole);

// Adds group to the open kept file at its old length, cutting off whatever a
// change interrupted there had left beyond it, and flushes it to the disk.
IoStatus AppendKeptGroup(FileSystem& files, FileId kept, std::uint64_t oldLength,
                         std::string_view group);

} // namespace tav
