// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the list window and the entry window, as a new user first sees
// them, into list-window.png and entry-window.png of the folder named on the
// command line (the pictures in docs/). Not a test: run it by hand, offscreen.
#include "distributors/dist_files.h"
#include "distributors/windows/auther_control.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/entry_line.h"
#include "distributors/windows/how_make_money.h"
#include "distributors/windows/profit_example.h"
#include "distributors/windows/reg_describe.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/scheme_services.h"
#include "ui/app_style.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Writes the sample records to a list file in a temporary folder, points the scheme services at
// that folder and has the list window load them from there. The windows are then shown and grabbed
// one after another, and the results of the saves gather in one flag. The services must be in
// place before the list is loaded. The program returns 0 on success, 1 when a file cannot be
// written or the list cannot be loaded, and 2 on wrong usage.
struct Sample {
    const char* name;
    const char* address;
    const char* payment;
};

// Each line within the entry window's lengths (23, 24 and 13 characters).
constexpr Sample kSamples[] = {
    {"Margaret Whitfield\r\n\r\n", "14 Elm Grove\r\nBristol BS8 2QT\r\nEngland\r\n",
     "Postal order\r\nin pounds\r\n\r\n"},
    {"Jos\xE9 Mar\xEDn\r\nGarc\xED"
     "a\r\n",
     "C/ Mayor 7, 3\xBA\r\n28013 Madrid\r\nSpain\r\n", "Cheque\r\n\r\n\r\n"},
    {"Henrik Larsen\r\n\r\n", "Vestergade 21\r\n8000 Aarhus C\r\nDenmark\r\n",
     "Bank draft\r\n\r\n\r\n"},
    {"Anna M\xFCller\r\n\r\n",
     "Lindenstra\xDF"
     "e 3\r\n10969 Berlin\r\nGermany\r\n",
     "Cash (EUR)\r\n\r\n\r\n"},
    {"Pierre Dubois\r\n\r\n", "8 rue des Lilas\r\n69003 Lyon\r\nFrance\r\n",
     "Mandat\r\npostal\r\n\r\n"},
    {"Yuki Tanaka\r\n\r\n", "2-4-1 Shibakoen\r\nMinato-ku, Tokyo\r\nJapan\r\n",
     "Money order\r\n\r\n\r\n"},
    {"Robert O'Neill\r\n\r\n", "55 Harbour Road\r\nCork T12 X7P2\r\nIreland\r\n",
     "Cheque\r\n\r\n\r\n"},
    {"Sofia Rossi\r\n\r\n", "Via Roma 112\r\n10121 Torino\r\nItaly\r\n",
     "Vaglia\r\npostale\r\n\r\n"},
    {"David Cohen\r\n\r\n", "PO Box 4471\r\nHaifa 31043\r\nIsrael\r\n", "Cash (USD)\r\n\r\n\r\n"},
    {"Li Wei\r\n\r\n", "88 Nathan Road\r\nKowloon\r\nHong Kong\r\n", "Bank draft\r\n\r\n\r\n"},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: scheme_screenshots OUTPUT_FOLDER [all]\n");
        return 2;
    }
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before that. A value already set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();

    QTemporaryDir files;
    tav::DistList list;
    // The bound is the size of the list, not of the table: kSamples needs at least as many rows as
    // DistList has records.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = tav::MakeRecord(kSamples[i].name, kSamples[i].address, kSamples[i].payment);
    const std::string bytes = tav::ListFileBytes(list);
    QFile listFile(QDir(files.path()).filePath(QString::fromLatin1(tav::ListFileName)));
    // write() returns the number of bytes taken, or -1 on failure, so comparing it with the full
    // size catches a short write too.
    if (!files.isValid() || !listFile.open(QIODevice::WriteOnly) ||
        listFile.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "scheme_screenshots: cannot write the list file\n");
        return 1;
    }
    // Closing flushes the buffer of the QFile; without it the load below could find an incomplete
    // file.
    listFile.close();
    tav::scheme::SchemeServices services;
    services.folder.dir = files.path().toStdString();
    tav::scheme::ScopedSchemeServices use(services);

    // QPixmap::save() creates no folders, so this one must exist already; otherwise the saves fail
    // and the program ends with 1.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    tav::scheme::RegMenu menu(nullptr);
    if (!tav::scheme::LoadDistributorList(menu)) return 1;
    menu.show();
    bool saved = menu.grab().save(out.filePath("list-window.png"), "PNG");

    auto* entry = new tav::scheme::EnterDist(&menu);
    // Eight lines, split as in the samples: two for the name, three for the address, three for the
    // payment. There must be at least as many as Lines() has.
    const char* typed[] = {"Ada Lovelace",
                           "",
                           "12 St James's Square",
                           "London SW1Y 4JH",
                           "England",
                           "Postal order",
                           "",
                           ""};
    for (std::size_t i = 0; i < entry->Lines().size(); ++i)
        entry->Lines()[i]->setText(QString::fromLatin1(typed[i]));
    entry->show();
    entry->Lines()[3]->setFocus();
    entry->Lines()[0]->deselect();
    // No exec() runs here, so pending show, focus and layout events are handled by this call
    // before the grab.
    QApplication::processEvents();
    // The save stands left of && so that it is tried even after an earlier failure, while the flag
    // stays false once a save has failed.
    saved = entry->grab().save(out.filePath("entry-window.png"), "PNG") && saved;
    // With a second argument "all", the other windows too (for a look, not for docs/).
    if (argc == 3 && QString::fromLatin1(argv[2]) == "all") {
        // The windows are made on the heap and deleted one by one after their pictures, while the
        // list window still exists.
        const QList<QPair<QString, QDialog*>> others = {
            {"welcome-window.png", new tav::scheme::RegDescribe(nullptr)},
            {"explanation-window.png", new tav::scheme::HowMakeMoney(&menu)},
            {"example-window.png", new tav::scheme::ProfitExample(&menu)},
            {"maintenance-window.png", new tav::scheme::AutherControl(&menu)},
        };
        for (const auto& [name, window] : others) {
            window->show();
            QApplication::processEvents();
            saved = window->grab().save(out.filePath(name), "PNG") && saved;
            delete window;
        }
    }
    if (!saved) {
        std::fprintf(stderr, "scheme_screenshots: cannot save into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
