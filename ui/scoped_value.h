// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts a value into a slot (usually a static test hook) for as long as the
// object lives, then puts the previous value back. Objects made in nested
// scopes undo each other in reverse order, so the innermost one wins.
//
//   ScopedValue<std::function<void()>> hook(Hook(), [] { ... });
#pragma once

#include <utility>

namespace tav::ui {

template <class T> class ScopedValue {
public:
    ScopedValue(T& slot, T value) : slot_(slot), previous_(std::exchange(slot, std::move(value))) {}
    ~ScopedValue() { slot_ = std::move(previous_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& slot_;
    T previous_;
};

} // namespace tav::ui
