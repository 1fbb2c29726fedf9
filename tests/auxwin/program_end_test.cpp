// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept windows and the hidden holders are deleted at program end, while
// the QApplication still exists. Runs its own QApplication.
#include "auxwin/about_window.h"
#include "auxwin/clipboard_slots.h"
#include "auxwin/display_fonts.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(ProgramEnd, DeletesTheKeptWindowsBeforeTheApplicationGoes) {
    QStringList deleted;
    {
        int argc = 1;
        char name[] = "program_end_test";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        ui::ScopedModalHandler hide([](QDialog* window) { window->hide(); });
        auto track = [&](QObject* object) {
            const QString objectName = object->objectName();
            QObject::connect(object, &QObject::destroyed, [&deleted, objectName] {
                // Deleting a widget needs the application to still be there.
                EXPECT_NE(QApplication::instance(), nullptr);
                deleted << objectName;
            });
        };
        ShowAboutProgram(nullptr);
        ClipStore(1, " 1.");
        QLabel display;
        TakeAnswerFont(&display);
        track(ExistingAboutProgram());
        track(CalcClipBoard());
        track(FontsAvail());
        EXPECT_TRUE(deleted.isEmpty());
    }
    deleted.sort();
    EXPECT_EQ(deleted, QStringList({"AboutProgram", "CalcClipBoard", "FontsAvail"}));
}

} // namespace
} // namespace tav
