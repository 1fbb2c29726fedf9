// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/scheme_services.h"

#include <QTime>

#include <utility>

namespace tav::scheme {

namespace {

SchemeServices& Current() {
    // Built at the first call, so the order in which global objects start up does not matter.
    static SchemeServices services;
    return services;
}

} // namespace

const SchemeServices& Services() {
    return Current();
}

double SystemSecondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

ScopedSchemeServices::ScopedSchemeServices(SchemeServices services)
    : services_(Current(), std::move(services)) {}

} // namespace tav::scheme
