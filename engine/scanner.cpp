// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/scanner.h"

namespace tav {

std::string_view Scanner::WithoutBlanks(std::string_view text) {
    // The buffer only grows, so that it is not cleared again for every text.
    if (stripped_.size() < text.size()) stripped_.resize(text.size());
    char* const start = stripped_.data();
    char* out = start;
    for (char c : text)
        if (c != ' ') *out++ = c;
    return std::string_view(start, static_cast<std::size_t>(out - start));
}

int Scanner::EnteredPlace(int i) const {
    if (i <= 0) return 0;
    int kept = 0;
    for (std::size_t k = 0; k < entered_.size(); ++k) {
        if (entered_[k] != ' ' && ++kept == i) return static_cast<int>(k) + 1;
    }
    return static_cast<int>(entered_.size()) + 1; // just past the end
}

} // namespace tav
