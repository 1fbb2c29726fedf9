// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/enter_dist.h"

#include "distributors/copy_number.h"
#include "distributors/insert_distributor.h"
#include "distributors/windows/entry_line.h"
#include "distributors/windows/entry_texts.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/scheme_services.h"
#include "ui/accessibility.h"
#include "ui/busy_cursor.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"
#include "ui/virtual_keys.h"

#include <QKeyEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace tav::scheme {

namespace {

// One row for each text box. Left edge and height are the same for all boxes and so stand apart as
// constants.
struct BoxDesign {
    const char* name;
    double top;
    double width;
    int maxLength;
    int group;                  // 0 name, 1 address, 2 method of payment
    const char* accessibleName; // the group's label, which a screen reader does not link
};

constexpr double kBoxLeft = 2940;
constexpr double kBoxHeight = 270;

// The row order is the focus order and also the order in which a group's lines are stored. Rows of
// one group must stay next to each other, because eventFilter looks only at the direct neighbour
// to decide whether the focus may move.
constexpr std::array<BoxDesign, 8> kBoxes = {{
    {"ENameLine1", 960, 2895, 23, 0, "Full name, line 1"},
    {"ENameLine2", 1320, 2895, 23, 0, "Full name, line 2"},
    {"EAddrLine1", 1800, 2955, 24, 1, "Mail address, line 1"},
    {"EAddrLine2", 2160, 2955, 24, 1, "Mail address, line 2"},
    {"EAddrLine3", 2520, 2955, 24, 1, "Mail address, line 3"},
    {"EPayWayLine1", 3000, 1695, 13, 2, "Method of payment, line 1"},
    {"EPayWayLine2", 3360, 1695, 13, 2, "Method of payment, line 2"},
    {"EPayWayLine3", 3720, 1695, 13, 2, "Method of payment, line 3"},
}};

// Collects the stored bytes of one group in table order. Empty boxes are kept, so group 0 gives
// two strings and groups 1 and 2 give three, however little was typed.
std::vector<std::string> GroupLines(const std::array<EntryLine*, 8>& lines, int group) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (kBoxes[i].group == group) texts.push_back(lines[i]->StoredText());
    return texts;
}

// Inserts the entry at #10, says above `parent` how it went, and refreshes
// `list`; false when nothing was inserted, or when the new list could not be
// read back (the program stops then). The texts are Windows-1252 bytes with
// their CR LF.
bool InsertAndShow(QWidget* parent, RegMenu& list, const std::string& nameText,
                   const std::string& addrText, const std::string& payText) {
    const Outcome done = [&] {
        ui::BusyCursor busy; // another copy of the program may keep the files a while
        return tav::InsertDistributor(nameText, addrText, payText, Services().folder);
    }();
    if (!done) {
        ui::ShowMessage(parent, QString::fromLatin1(kNotInsertedText), ui::MsgButtons::Ok,
                        ui::MsgIcon::None, QString::fromLatin1(kNotInsertedCaption));
        return false;
    }
    ui::ShowMessage(parent, QString::fromLatin1(kInsertedText), ui::MsgButtons::Ok,
                    ui::MsgIcon::None, QString::fromLatin1(kInsertedCaption));
    return LoadDistributorList(list);
}

} // namespace

// The list window serves twice, as the parent and as the list that Agree reloads through *list_,
// so it must not be null.
EnterDist::EnterDist(RegMenu* list)
    : SchemeWindow(list, QStringLiteral("EnterDist"),
                   QStringLiteral("Entering A New Distributer Information"), Border::Fixed, 1515,
                   375, 6960, 6690, ui::kWhite),
      list_(list) {
    QWidget* client = Client();
    // The frames first, so that everything else lies in front of them.
    ui::MakeRect(client, QStringLiteral("Shape3"), {240, 240, 6495, 3975}, ui::kBlack, QColor())
        ->SetBorderWidth(2);
    // This frame starts at 4200 while the one above ends at 240 + 3975 = 4215, so their borders
    // overlap by 15 units instead of leaving a gap.
    ui::MakeRect(client, QStringLiteral("Shape1"), {240, 4200, 6495, 2295}, ui::kBlack, QColor())
        ->SetBorderWidth(2);
    // The boxes must exist before the agreement is built, because BuildAgreement chains the tab
    // order through lines_ and gives the first box the focus; until BuildBoxes has run, those
    // pointers are null.
    BuildBoxes(client);
    BuildAgreement(client);
}

void EnterDist::BuildBoxes(QWidget* client) {
    // The installed face is wider than the design's: the label draws its
    // two lines a little narrower (ui::DesignLabel).
    const QFont label4Font = ui::DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
    ui::MakeLabel(
        client, QStringLiteral("Label4"), {420, 360, 6195, 435},
        QStringLiteral("Type in the information below. Use TAB to move through fields and "
                       "ENTER to move to next line. Make sure that the information is "
                       "correct before clicking the Agree Botton."),
        ui::kBlack, ui::kWhite, &label4Font);
    ui::MakeLabel(client, QStringLiteral("Label1"), {480, 960, 2235, 315},
                  QStringLiteral("Enter Your Full Name:"), ui::kBlack, ui::kWhite)
        ->SetHorizontalAlignment(Qt::AlignRight);
    ui::MakeLabel(client, QStringLiteral("Label2"), {600, 1800, 2115, 315},
                  QStringLiteral("Your Mail Address:"), ui::kBlack, ui::kWhite)
        ->SetHorizontalAlignment(Qt::AlignRight);
    ui::MakeLabel(client, QStringLiteral("Label3"), {660, 3000, 2055, 315},
                  QStringLiteral("Method of Payment:"), ui::kBlack, ui::kWhite)
        ->SetHorizontalAlignment(Qt::AlignRight);

    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const BoxDesign& d = kBoxes[i];
        // The maximum length is used twice, in the words for a screen reader and as the limit that
        // EntryLine sets, so the two cannot drift apart.
        auto* line = ui::MakeControl<EntryLine>(
            client, QString::fromLatin1(d.name), {kBoxLeft, d.top, d.width, kBoxHeight},
            ui::AccessibleText{QString::fromLatin1(d.accessibleName),
                               QStringLiteral("At most %1 characters").arg(d.maxLength)},
            d.maxLength);
        // This is a copy of the box's palette; the colours take effect only when it is handed back
        // with setPalette.
        QPalette palette = line->palette();
        palette.setColor(QPalette::Base, ui::kWhite);
        palette.setColor(QPalette::Text, ui::kBlack);
        line->setPalette(palette);
        // With the filter installed, this window sees each key press before the box does and can
        // keep it from the box.
        line->installEventFilter(this);
        // The line takes two end points, not a width and height. For ENameLine1 it runs from
        // (2940, 1230) to (5835, 1230), since 960 + 270 = 1230 and 2940 + 2895 = 5835. It marks
        // the box, which has no frame of its own.
        ui::MakeLine(client, QStringLiteral("%1Underline").arg(QString::fromLatin1(d.name)),
                     {kBoxLeft, d.top + kBoxHeight, kBoxLeft + d.width, d.top + kBoxHeight},
                     ui::kGrey);
        lines_[i] = line;
    }
}

void EnterDist::BuildAgreement(QWidget* client) {
    const QFont bold975 = ui::DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    ui::MakeLabel(client, QStringLiteral("Label5"), {300, 4260, 6375, 255},
                  QStringLiteral("DISTRIBUTER  AGREEMENT"), ui::kDarkRed, ui::kWhite, &bold975)
        ->SetHorizontalAlignment(Qt::AlignHCenter);
    ui::MakeLabel(client, QStringLiteral("AgreeTerm(3)"), {540, 4680, 6075, 435},
                  QStringLiteral("- I beleive that the Auther of the program didn't give me any "
                                 "Warranty for my profit  and  my profit depends on my work."),
                  ui::kBlack, ui::kWhite);
    ui::MakeLabel(client, QStringLiteral("AgreeTerm(0)"), {540, 5220, 3495, 255},
                  QStringLiteral("- I will NOT Sell the Program."), ui::kBlack, ui::kWhite);
    ui::MakeLabel(client, QStringLiteral("AgreeTerm(1)"), {540, 5580, 3495, 255},
                  QStringLiteral("- I will NOT Modify the Program."), ui::kBlack, ui::kWhite);
    ui::MakeLabel(client, QStringLiteral("AgreeTerm(2)"), {540, 5940, 3495, 255},
                  QStringLiteral("- I will Distribute Its Files Completely."), ui::kBlack,
                  ui::kWhite);

    ui::Button3D* agree = ui::MakeButton(client, QStringLiteral("OKBotton"),
                                         {4680, 5340, 1935, 435}, QStringLiteral("A&GREE"));
    ui::Button3D* cancel = ui::MakeButton(client, QStringLiteral("CancelBtn"),
                                          {4680, 5880, 1935, 435}, QStringLiteral("&Cancel"));
    agree->setFont(bold975);
    cancel->setFont(bold975);
    connect(agree, &QPushButton::clicked, this, &EnterDist::Agree);
    // Nothing typed is stored on this path, since storing happens only in Agree.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Each call places its second widget right behind its first, so the chain is built from front
    // to back: seven pairs for the eight boxes, then the two buttons.
    for (std::size_t i = 0; i + 1 < lines_.size(); ++i)
        setTabOrder(lines_[i], lines_[i + 1]);
    setTabOrder(lines_.back(), agree);
    setTabOrder(agree, cancel);
    lines_.front()->setFocus();
}

// Moves the focus within a group on Down, Enter and Up; Tab is left alone and is the key that
// crosses from group to group. Returning true swallows the key, returning false lets the box
// handle it.
bool EnterDist::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return SchemeWindow::eventFilter(watched, event);
    // Events from objects other than the eight boxes go to the base class, as do events other than
    // key presses.
    const auto found = std::find(lines_.begin(), lines_.end(), watched);
    if (found == lines_.end()) return SchemeWindow::eventFilter(watched, event);
    const auto i = static_cast<std::size_t>(found - lines_.begin());
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter, so
    // both are tested.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const int code = ui::VirtualKeyOf(*key).code;
    const bool down = code == ui::vk::Down || enter;
    const bool up = code == ui::vk::Up;
    // The bounds test comes first, so the table is not read past its end when i is 7. For the
    // second name line, i is 1 and row 2 belongs to group 1, so there is no next line and the
    // focus stays.
    const bool hasNext = i + 1 < lines_.size() && kBoxes[i + 1].group == kBoxes[i].group;
    const bool hasPrevious = i > 0 && kBoxes[i - 1].group == kBoxes[i].group;
    // A Down without a next line falls through to the last return, which is false for an arrow
    // key, so the box itself still gets it.
    if (down && hasNext) {
        lines_[i + 1]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (up && hasPrevious) {
        lines_[i - 1]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter in the last line of a group does nothing, silently; it must not
    // reach the window either, which would press a button.
    return enter;
}

// Runs when the Agree button is clicked. Each early return leaves the form open with its text;
// only the last step closes it.
void EnterDist::Agree() {
    // The numbers are the group values of kBoxes.
    const std::vector<std::string> name = GroupLines(lines_, 0);
    const std::vector<std::string> address = GroupLines(lines_, 1);
    const std::vector<std::string> payment = GroupLines(lines_, 2);
    // One character other than a space is enough for a group, in whichever line it stands: a name
    // in the first line with an empty second line passes, while lines of spaces alone count as
    // empty.
    if (GroupIsEmpty(name) || GroupIsEmpty(address) || GroupIsEmpty(payment)) {
        ui::ShowMessage(this, QString::fromLatin1(kRequiredText), ui::MsgButtons::Ok,
                        ui::MsgIcon::Exclamation, QString::fromLatin1(kEntryCaption));
        return;
    }
    // Anything but Yes goes back to the form with nothing written.
    if (ui::ShowMessage(this, QString::fromLatin1(kConfirmText), ui::MsgButtons::YesNo,
                        ui::MsgIcon::Question,
                        QString::fromLatin1(kConfirmCaption)) != ui::MsgResult::Yes)
        return;
    // GroupText ends every line with CR LF, so an address with only its first line filled is
    // passed as that line followed by three CR LF pairs. The number of line ends in a group
    // therefore does not depend on what was typed.
    if (!InsertAndShow(this, *list_, GroupText(name), GroupText(address), GroupText(payment)))
        return;
    ui::ShowMessage(this, QString::fromLatin1(kInstructionsText), ui::MsgButtons::Ok,
                    ui::MsgIcon::Information, QString::fromLatin1(kInstructionsCaption));
    // The copy number is written only after the insertion has succeeded, so a refused entry leaves
    // the old number in place. The lambda again ends the busy cursor before a message can appear.
    const Outcome written = [] {
        ui::BusyCursor busy;
        return WriteCopyNumber(Services().folder, Services().copyNumber);
    }();
    if (!written) {
        // The entry is in the list all the same; the maintenance window shows
        // the copy number that was there before.
        ui::ShowMessage(this, QString::fromLatin1(kCopyNumberNotWrittenText) +
                                  QString::fromStdString(written.reason) + QStringLiteral(")"));
    }
    // Reached even when the copy number could not be written: the entry is already in the list,
    // and keeping the form open would invite a second insertion of the same person.
    accept();
}

} // namespace tav::scheme
