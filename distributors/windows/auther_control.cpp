// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/auther_control.h"

#include "distributors/copy_number.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "distributors/windows/scheme_services.h"
#include "distributors/windows/scheme_text.h"
#include "ui/accessibility.h"
#include "ui/busy_cursor.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/line_printer.h"
#include "ui/message_box.h"
#include "ui/twips.h"

#include <QListWidget>
#include <QPushButton>

namespace tav::scheme {

namespace {

// Prints the kept file's lines; the reason of a failure, or a null text.
QString PrintKeptFile(bool& cut) {
    // The file is read before the printer is begun, so one that gives no lines because of a
    // failure returns without starting a print job.
    const KeptLines kept = ReadKeptLines(Services().folder);
    // Set before any return, so the caller has a value on each path, though it looks at it only
    // when no failure is reported.
    cut = kept.cut;
    if (!kept.done && kept.lines.empty()) return QString::fromStdString(kept.reason);
    ui::LinePrinter printer;
    if (!printer.Begin()) return printer.ErrorText();
    for (const std::string& line : kept.lines)
        if (!printer.PrintLine(FromStoredText(line))) return printer.ErrorText();
    // What was read before a failure is printed; then the failure is told.
    if (!printer.End()) return printer.ErrorText();
    if (!kept.done) return QString::fromStdString(kept.reason);
    // The null text stands for success, and PrintKept tests for exactly that.
    return {};
}

} // namespace

// Creates the controls, connects the three buttons to their handlers and fills in the copy number.
// The list of kept distributors starts empty, as the kept file is read only when a button asks for
// it.
AutherControl::AutherControl(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("AutherControl"),
                   QString::fromLatin1(kAutherControlCaption), Border::Sizable, 1380, 1635, 7530,
                   4650, ui::kLightGrey) {
    QWidget* client = Client();
    QPushButton* nobody =
        ui::MakeCommandButton(client, QStringLiteral("writenobody"), {180, 120, 1935, 375},
                              QStringLiteral("Write Nobody"));
    const QFont fixedsys = ui::DesignFont(QStringLiteral("Fixedsys"), 9);
    // Created without text; ShowCopyNumber fills it at the end of the constructor, and so has to
    // come after this.
    copyNumber_ = ui::MakeLabel(client, QStringLiteral("CopyNumber"), {2640, 180, 4695, 255},
                                QString(), ui::kBlack, ui::kLightGrey, &fixedsys);
    QPushButton* show =
        ui::MakeCommandButton(client, QStringLiteral("ShowKept"), {180, 2580, 2055, 375},
                              QStringLiteral("Show Kept Dist"));
    keptDist_ =
        ui::MakeControl<QListWidget>(client, QStringLiteral("KeptDist"), {180, 3000, 7275, 1395},
                                     ui::AccessibleText{QStringLiteral("Kept distributers")});
    QPushButton* print =
        ui::MakeCommandButton(client, QStringLiteral("Command1"), {2460, 2580, 2115, 375},
                              QStringLiteral("Print Kept Dist"));

    connect(nobody, &QPushButton::clicked, this, &AutherControl::WriteNobody);
    connect(show, &QPushButton::clicked, this, &AutherControl::ShowKept);
    connect(print, &QPushButton::clicked, this, &AutherControl::PrintKept);
    // The pairs form a chain, each beginning with the control that ended the one before: Write
    // Nobody, Show Kept Dist, the list, Print Kept Dist. A new control must be linked in at its
    // place.
    setTabOrder(nobody, show);
    setTabOrder(show, keptDist_);
    setTabOrder(keptDist_, print);
    nobody->setFocus();

    ShowCopyNumber();
}

void AutherControl::ShowCopyNumber() {
    const CopyNumberRead read = ReadCopyNumber(Services().folder);
    if (read.done) {
        copyNumber_->setText(FromStoredText(read.text));
        // Removes the reason that an earlier failed read would have left beside a good number.
        copyNumber_->setToolTip(QString());
    } else {
        copyNumber_->setText(QString::fromLatin1(kNoCopyNumber));
        // Both texts go into one arg call, which fills the places in a single pass, so a "%1"
        // within the reason stays as it is.
        copyNumber_->setToolTip(QStringLiteral("%1: %2").arg(
            QString::fromLatin1(CopyNumberFileName), QString::fromStdString(read.reason)));
    }
}

void AutherControl::WriteNobody() {
    // The lambda limits the busy cursor to the work itself: it is gone before a message box waits
    // for the user.
    const Outcome done = [] {
        ui::BusyCursor busy; // another copy of the program may keep the files a while
        return ResetList(Services().folder);
    }();
    if (!done)
        ui::ShowMessage(this, QString::fromLatin1(kWriteNobodyFailedText) +
                                  QString::fromStdString(done.reason) + QStringLiteral(")"));
}

void AutherControl::ShowKept() {
    // Declared outside the block, because the outcome is still needed after the busy cursor has
    // ended.
    KeptLines kept;
    {
        // Another copy of the program may keep the files a while, and a
        // large file takes a moment.
        ui::BusyCursor busy;
        kept = ReadKeptLines(Services().folder);
        // Whatever was read before a failure stays in the list.
        for (const std::string& line : kept.lines) {
            const QString text = FromStoredText(line);
            // Giving the list as parent adds the item at its end and makes the list its owner, so
            // no addItem or delete is needed.
            auto* item = new QListWidgetItem(OneLineItem(text), keptDist_);
            // The row shows what OneLineItem makes of the line; the unaltered text is kept with
            // the item under UserRole.
            item->setData(Qt::UserRole, text);
        }
    }
    // Failure is tested first, so a read that both failed and was cut gives one message, the
    // failure.
    if (!kept.done)
        ui::ShowMessage(this, QString::fromLatin1(kShowKeptFailedText));
    else if (kept.cut)
        ui::ShowMessage(this, QString::fromLatin1(kKeptTooLargeToShowText));
}

void AutherControl::PrintKept() {
    QString failure;
    bool cut = false;
    {
        // The print system may take up to its time limit to answer.
        ui::BusyCursor busy;
        failure = PrintKeptFile(cut);
    }
    // Tests for null, not for empty: a failure whose reason is an empty text is still reported.
    // The note about a cut file appears only when the printing itself succeeded.
    if (!failure.isNull())
        ui::ShowMessage(this,
                        QString::fromLatin1(kPrintKeptFailedText) + failure + QStringLiteral(")"));
    else if (cut)
        ui::ShowMessage(this, QString::fromLatin1(kKeptTooLargeToPrintText));
}

} // namespace tav::scheme
