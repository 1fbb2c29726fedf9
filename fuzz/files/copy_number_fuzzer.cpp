// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as the bytes of a copy-number file. The
// item read is a piece of its first line without a leading blank, a comma or
// a line end.
#include "distributors/copy_number.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string item = tav::CopyNumberItem(bytes);
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (item.find_first_of(",\r\n") != std::string::npos) std::abort();
    if (!item.empty() && item.front() == ' ') std::abort();
    const std::size_t at = line.find(item);
    if (at == std::string_view::npos ||
        line.substr(0, at).find_first_not_of(' ') != std::string_view::npos)
        std::abort();
    return 0;
}
