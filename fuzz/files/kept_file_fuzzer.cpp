// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as the bytes of a kept file. The lines
// shown of it, scrambled again and joined by CR LF, give back the bytes
// (without the last line end); with a last line that goes on beyond, that
// line is left out.
#include "distributors/dist_record.h"
#include "distributors/kept_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) bytes += "\r\n";
        bytes += tav::ScrambleText(lines[i]);
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view body = bytes.ends_with("\r\n") ? bytes.substr(0, size - 2) : bytes;
    const std::vector<std::string> whole = tav::KeptLinesFromBytes(bytes, true);
    if (Joined(whole) != body) std::abort();
    for (const std::string& line : whole)
        if (tav::ScrambleText(line).find("\r\n") != std::string::npos) std::abort();
    const std::vector<std::string> cut = tav::KeptLinesFromBytes(bytes, false);
    const std::size_t ends = bytes.ends_with("\r\n") || bytes.empty() ? 0 : 1;
    if (cut.size() + ends != whole.size()) std::abort();
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i] != whole[i]) std::abort();
    return 0;
}
