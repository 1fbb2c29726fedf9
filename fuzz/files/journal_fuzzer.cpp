// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as the bytes of a journal found in a
// folder. Besides the sanitizers' checks, a journal that is read back must
// be exactly what writing it again gives.
#include "distributors/journal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tav::FoundJournal found = tav::JournalFromBytes(bytes);
    using State = tav::FoundJournal::State;
    if (found.state != State::Open && found.state != State::Done) return 0;
    const std::string written = tav::JournalBytes(found.journal);
    if (!bytes.starts_with(written)) std::abort();
    if (found.state == State::Done && bytes != written + tav::DoneLine(written)) std::abort();
    const tav::FoundJournal again = tav::JournalFromBytes(written);
    if (again.state != State::Open || !(again.journal == found.journal)) std::abort();
    return 0;
}
