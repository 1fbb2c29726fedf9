// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/busy_cursor.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

TEST(BusyCursor, HourglassWhileItLivesAndNestsBack) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor inner;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // Qt keeps override cursors on a stack, so the end of the inner scope takes off one entry
        // and the outer hourglass still shows. overrideCursor() returns null only when that stack
        // is empty, which the first and last checks rely on.
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tav::ui
