// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the examples window and the about window to PNG files:
//   auxwin_shots <folder>   writes examples-window.png and about-window.png
// The windows are drawn as they are at their first showing, with a plain
// caption bar above the client area (the window manager's frame is not part
// of a widget's rendering).
#include "auxwin/about_window.h"
#include "auxwin/examples_window.h"
#include "ui/app_style.h"
#include "ui/colors.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <cstdio>

namespace {

QImage WithCaptionBar(QWidget& window) {
    const QImage client = window.grab().toImage();
    const int bar = 20;
    QImage shot(client.width(), client.height() + bar, QImage::Format_RGB32);
    QPainter painter(&shot);
    painter.fillRect(0, 0, shot.width(), bar, tav::ui::kDarkBlue);
    painter.setPen(tav::ui::kWhite);
    painter.setFont(tav::ui::DesignFont("System", 9.75, true));
    painter.drawText(QRect(0, 0, shot.width(), bar), Qt::AlignCenter, window.windowTitle());
    painter.drawImage(0, bar, client);
    return shot;
}

bool Save(QWidget& window, const QString& path) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    const bool saved = WithCaptionBar(window).save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "failed to write", qPrintable(path));
    window.hide();
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: auxwin_shots <folder>\n");
        return 2;
    }
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;

    tav::ExamplesWindow examples;
    tav::AboutWindow about;
    const bool ok = Save(examples, folder.filePath("examples-window.png")) &&
                    Save(about, folder.filePath("about-window.png"));
    return ok ? 0 : 1;
}
