// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared by the graph window's tests: the colours the plot is drawn in, and
// a fixture that starts every test with the shared engine in a known state.
#pragma once

#include "engine/engine.h"
#include "tests/ui/support/ui_test_support.h"

#include <QRgb>

namespace tav::testing {

inline constexpr QRgb kPointRgb = qRgb(1, 0, 0); // colour 1
inline constexpr QRgb kAxisRgb = qRgb(0, 0, 0);  // colour 0
inline constexpr QRgb kWhiteRgb = qRgb(255, 255, 255);

// Radians, x = 0 and no fault notifier before every test; no notifier after
// it, so a test's notifier does not outlive it.
class GraphTest : public ui::testing::UiTest {
protected:
    void SetUp() override {
        ResetSharedEngine();
        SharedEngine().AngleMode = kRadians;
    }
    void TearDown() override {
        SharedEngine().SetFaultNotifier(nullptr);
        ui::testing::UiTest::TearDown();
    }
};

} // namespace tav::testing
