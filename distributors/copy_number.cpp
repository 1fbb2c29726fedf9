// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/copy_number.h"

#include "distributors/dist_file_steps.h"
#include "distributors/folder_session.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

namespace tav {
namespace {

// The default number-to-text form of a whole number.
std::string WholeNumberText(long long v) {
    std::string text = std::to_string(v);
    // Inserting instead of " " + text keeps GCC 12 from a false -Wrestrict.
    if (v >= 0) text.insert(text.begin(), ' ');
    return text;
}

// WholeNumberText would give " 0" for zero, hence the separate case; 12 becomes "-12".
std::string NegatedText(int v) {
    return v == 0 ? "0" : WholeNumberText(-static_cast<long long>(v));
}

ClockTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

int RandomPartSeededFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<std::uint64_t>(ticks));
    const double fraction = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    // The cast cuts off the decimals: 0.379 gives 37.
    return std::clamp(static_cast<int>(fraction * 100), 0, 99); // a fraction can round up to 1
}

} // namespace

CopyNumberSeam SystemCopyNumberSeam() {
    return {LocalNow, RandomPartSeededFromClock};
}

std::string CopyNumberText(const ClockTime& time, int randomPart) {
    return WholeNumberText(time.year) + NegatedText(time.month) + NegatedText(time.day) +
           NegatedText(time.hour) + NegatedText(time.minute) + NegatedText(time.second) +
           NegatedText(randomPart);
}

std::string MakeCopyNumber(const CopyNumberSeam& seam) {
    return CopyNumberText(seam.now(), seam.randomPart());
}

Outcome WriteCopyNumber(const DistFolder& where, const CopyNumberSeam& seam) {
    return WriteCopyNumber(MakeCopyNumber(seam), where);
}

Outcome WriteCopyNumber(std::string_view copyNumber, const DistFolder& where) {
    const std::string line = std::string(copyNumber) + "\r\n";
    return Outcome::Of(ReplaceOne(
        CopyNumberFileName,
        [&line](FileSystem& files, const OpenFile&, FileId file) {
            return files.Write(file, line);
        },
        where));
}

std::string CopyNumberItem(std::string_view bytes) {
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    const std::size_t start = std::min(line.size(), line.find_first_not_of(' '));
    return std::string(line.substr(start, line.find(',', start) - start));
}

CopyNumberRead ReadCopyNumber(const DistFolder& where) {
    CopyNumberRead result;
    std::string bytes;
    const IoStatus status =
        ReadUnderLock(where, CopyNumberFileName, [&](FileSystem& files, FileId file) {
            return ReadFrom(files, file, bytes, CopyNumberReadLimit);
        });
    result.done = status.ok();
    result.reason = status.Reason();
    if (result.done) result.text = CopyNumberItem(bytes);
    return result;
}

} // namespace tav
