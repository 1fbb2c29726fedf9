// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a file operation of the distributors list reports: done, or failed with
// the platform's words for the reason. Nothing in this layer throws or shows
// anything; the windows turn a failure into their message.
#pragma once

#include "distributors/dist_file_system.h"

#include <string>

namespace tav {

struct Outcome {
    bool done = false;
    std::string reason; // the platform's text ("No such file or directory") when not done

    explicit operator bool() const { return done; }
    // Done for a status that is ok; otherwise failed with its reason.
    static Outcome Of(const IoStatus& status) { return {status.ok(), status.Reason()}; }
};

} // namespace tav
