// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the scheme's windows take from outside: where the three files are, the
// clock and random numbers of a copy number, and the clock of the hidden
// sequence. The program uses the defaults; a test puts its own in for a
// while with ScopedSchemeServices.
#pragma once

#include "distributors/copy_number.h"
#include "distributors/dist_file_system.h"
#include "ui/scoped_value.h"

#include <functional>

namespace tav::scheme {

// The local clock in seconds since midnight.
double SystemSecondsSinceMidnight();

struct SchemeServices {
    DistFolder folder; // the current directory's real files
    CopyNumberSeam copyNumber = SystemCopyNumberSeam();
    // The clock in seconds since midnight, with fractions.
    std::function<double()> secondsSinceMidnight = &SystemSecondsSinceMidnight;
};

// The services in force: the program's own unless a test replaced them.
const SchemeServices& Services();

class ScopedSchemeServices {
public:
    explicit ScopedSchemeServices(SchemeServices services);

private:
    ui::ScopedValue<SchemeServices> services_;
};

} // namespace tav::scheme
