// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows every message box of the program (message_cases.h) at the screen
// scale it is run with (QT_SCALE_FACTOR) and writes one line for each:
//
//   NAME WIDTH HEIGHT LINES DEVICE_WIDTH DEVICE_HEIGHT
//
// the box's size in logical pixels, the lines of its text, and the size of
// its picture in device pixels. With a folder, it also saves each picture
// there as message-NAME.png (NAME alone: message_box_probe DIR NAME...).
//
//   QT_SCALE_FACTOR=2 message_box_probe [DIR [NAME...]]
#include "tests/windows/message_cases.h"
#include "ui/app_style.h"
#include "ui/fonts.h"
#include "ui/message_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();
    const QStringList args = QApplication::arguments().mid(1);
    const QDir out(args.value(0));
    const QStringList only = args.mid(1);

    bool fine = true;
    for (const tav::testing::MessageCase& c : tav::testing::kMessageCases) {
        const QString name = QString::fromLatin1(c.name);
        if (!only.isEmpty() && !only.contains(name)) continue;
        const tav::ui::MessageRecord record{
            c.text, QString::fromLatin1(*c.caption != '\0' ? c.caption : tav::ui::kAppTitle),
            c.buttons, c.icon};
        tav::ui::MessageWindow box(nullptr, record);
        box.show();
        fine = QTest::qWaitForWindowExposed(&box) && fine;
        const QImage picture = box.grab().toImage();
        std::printf("%s %d %d %lld %d %d\n", c.name, box.width(), box.height(),
                    static_cast<long long>(box.Lines().size()), picture.width(), picture.height());
        if (!args.isEmpty())
            fine = picture.save(out.filePath(QStringLiteral("message-%1.png").arg(name)), "PNG") &&
                   fine;
    }
    return fine ? 0 : 1;
}
