// Entering a new distributor: the new entry at position #10, everybody else one
// place up, and the distributor leaving #1 logged in the kept file.
#pragma once

#include "dist_file_system.h"
#include "dist_outcome.h"

#include <string>
#include <string_view>

namespace tav {

struct InsertOutcome : Outcome {
    // Set only when, after a failure, the kept file could not be put back
    // either: the list is unchanged, the kept file may hold the leaving #1's
    // group (or a part of it).
    bool keptFileOutOfStep = false;
};

// The texts are Windows-1252 bytes with their CR LF; each is made up to its
// field's width. The list file is read (a missing or short one gives
// placeholders at the missing positions), the new list written beside it and
// flushed, the leaving #1 logged in the kept file, and then the list replaced
// in one step; when it cannot be replaced the kept file is put back. So after
// a failure both files hold their old bytes. A list file that cannot be read
// or written is left alone and fails the insertion.
InsertOutcome InsertDistributor(std::string_view nameText, std::string_view addrText,
                                std::string_view payText, const DistFolder& where = {});

} // namespace tav
