// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as the bytes of a list file. The ten
// positions read from it are written back as the same records, and a
// missing or short record reads as the placeholder.
#include "distributors/list_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tav::DistList list = tav::ListFromBytes(bytes);
    const std::string written = tav::ListFileBytes(list);
    if (written.size() != tav::ListFileLength) std::abort();
    const std::string placeholder = tav::RecordBytes(tav::PlaceholderRecord());
    for (std::size_t n = 0; n < tav::ListPositions; ++n) {
        const std::size_t at = n * tav::RecordLength;
        const std::string_view record = std::string_view(written).substr(at, tav::RecordLength);
        const bool whole = bytes.size() >= at + tav::RecordLength;
        if (record != (whole ? bytes.substr(at, tav::RecordLength) : placeholder)) std::abort();
        // What the list window shows of it is the same number of characters.
        if (tav::ScrambleText(list[n].NameField).size() != tav::NameFieldWidth) std::abort();
    }
    return 0;
}
