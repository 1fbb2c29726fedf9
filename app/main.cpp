// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Tav Calc: the scientific calculator's program.
#include "app/runtime_folder.h"
#include "calculator/start_up.h"
#include "calculator/working_folder_lock.h"
#include "ui/app_style.h"
#include "ui/fonts.h"
#include "ui/single_instance.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    tav::app::SetRuntimeFolder();
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    // The application's id names the installed desktop entry, through which a
    // Wayland compositor finds the program's name and icon, and the icon,
    // which the window carries as well.
    const QString appId = QStringLiteral("org.tavcalc.TavCalc");
    QGuiApplication::setDesktopFileName(appId);
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();

    // No 256 px image: the X11 window icon property cannot take it along
    // with the others (Qt leaves it out), so decoding it would only slow
    // down every new window. The desktop takes its large icons from the
    // installed icon theme.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(appId).arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Held for the whole run: while it lives, another start is refused.
    tav::ui::SingleInstanceGuard guard(QStringLiteral("tavcalc"), tav::WorkingFolderLock());
    return tav::StartUp(guard);
}
