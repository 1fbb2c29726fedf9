// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The maintenance window's "Print Kept Dist" on the real default printer, for
// the print queue test (cups_print_test.sh). Writes a kept file into the
// folder named on the command line, the lines a printout must show into
// expected.txt there (UTF-8, without trailing blanks, empty lines left out),
// and prints. Any message box is a failure: its text goes to stderr.
//
//   kept_print_probe FOLDER            the print must succeed
//   kept_print_probe --fails FOLDER    the print must fail with one message,
//                                      whose text goes to stdout
#include "distributors/dist_files.h"
#include "distributors/windows/auther_control.h"
#include "distributors/windows/scheme_services.h"
#include "distributors/windows/scheme_text.h"
#include "tests/distributors/windows/kept_print_lines.h"
#include "ui/app_style.h"
#include "ui/fonts.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <cstdio>
#include <cstring>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    const bool fails = argc == 3 && std::strcmp(argv[1], "--fails") == 0;
    if (argc != 2 && !fails) {
        std::fprintf(stderr, "usage: kept_print_probe [--fails] FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));

    const tav::DistRecord groups[] = {
        tav::PlaceholderRecord(),
        tav::MakeRecord("Jos\xE9 M\xFCller\r\nK\xF6ln\r\n",
                        "Hauptstra\xDF"
                        "e 1\r\n50667\r\n\r\n",
                        "5 \x80 cash\r\n\r\n\r\n"),
    };
    std::string kept = tav::KeptMarkerLine();
    for (const tav::DistRecord& r : groups)
        kept += tav::KeptGroup(r);
    if (!WriteFile(folder.filePath(QString::fromLatin1(tav::KeptFileName)),
                   QByteArray::fromStdString(kept))) {
        std::fprintf(stderr, "kept_print_probe: cannot write the kept file\n");
        return 1;
    }
    const QStringList expected = tav::scheme::testing::PrintedKeptLines(
        tav::ReadKeptLines({&tav::RealFileSystem(), folder.path().toStdString()}).lines);
    if (!WriteFile(folder.filePath(QStringLiteral("expected.txt")),
                   (expected.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        std::fprintf(stderr, "kept_print_probe: cannot write expected.txt\n");
        return 1;
    }

    tav::scheme::SchemeServices services;
    services.folder.dir = folder.path().toStdString();
    tav::scheme::ScopedSchemeServices use(services);
    int messages = 0;
    tav::ui::ScopedMessageResponder answer([&](const tav::ui::MessageRecord& m) {
        ++messages;
        std::fprintf(fails ? stdout : stderr, "%s\n", m.text.toLocal8Bit().constData());
        return tav::ui::MsgResult::Ok;
    });
    tav::scheme::AutherControl window(nullptr);
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return messages == (fails ? 1 : 0) ? 0 : 1;
}
