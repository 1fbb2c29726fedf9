// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The copy number: when this copy was passed on, written to TAVCALC.NMR in
// clear as one line, and shown by the maintenance window.
#pragma once

#include "distributors/dist_file_system.h"
#include "distributors/dist_outcome.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tav {

inline constexpr std::string_view CopyNumberFileName = "TAVCALC.NMR";

struct ClockTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Where a copy number comes from; tests fix both.
struct CopyNumberSeam {
    std::function<ClockTime()> now;  // the local date and time
    std::function<int()> randomPart; // 0 to 99
};

// The local clock, and a random number generator seeded from the clock for
// every copy number.
CopyNumberSeam SystemCopyNumberSeam();

// The seven numbers joined without separators, each in the default
// number-to-text form: the year (a leading blank), then -month, -day, -hour,
// -minute, -second and -random, so " 2026-12-20-3-4-5-37". A component that
// is 0 negates to 0 and is written "0", without a blank.
std::string CopyNumberText(const ClockTime& time, int randomPart);

std::string MakeCopyNumber(const CopyNumberSeam& seam = SystemCopyNumberSeam());

// Replaces TAVCALC.NMR in one step by the copy number and CR LF (created if
// missing). Fails, leaving the file as it was, when it cannot be written.
Outcome WriteCopyNumber(const DistFolder& where = {},
                        const CopyNumberSeam& seam = SystemCopyNumberSeam());
Outcome WriteCopyNumber(std::string_view copyNumber, const DistFolder& where);

struct CopyNumberRead : Outcome {
    std::string text; // the first item: the first line up to a comma, leading blanks skipped
};

// A missing file fails, and so does another user's link. Only the first
// CopyNumberReadLimit bytes are read.
CopyNumberRead ReadCopyNumber(const DistFolder& where = {});

// Far more than a copy number's line; a longer line is cut there.
inline constexpr std::size_t CopyNumberReadLimit = 4096;

// The first item of the bytes of a copy-number file: the first line, up to a
// comma, its leading blanks skipped.
std::string CopyNumberItem(std::string_view bytes);

} // namespace tav
