// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/reg_menu.h"

#include "distributors/list_file.h"
#include "distributors/windows/auther_control.h"
#include "distributors/windows/damaged_copy.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/how_make_money.h"
#include "distributors/windows/list_rows.h"
#include "distributors/windows/scheme_services.h"
#include "distributors/windows/scheme_text.h"
#include "distributors/windows/typed_char_preview.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace tav::scheme {

namespace {

// Half a row for an arrow, about the viewport's height for a page.
constexpr int kListScrollSmallChange = 1;
// One step moves the list by 7320 / 20 = 366 twips, so a page of 8 moves it 2928. The viewport is
// 3015 high, which keeps a narrow strip of the old view visible.
constexpr int kListScrollLargeChange = 8;

} // namespace

RegMenu::RegMenu(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("RegMenu"), QStringLiteral("Make Money for You"),
                   Border::Fixed, 165, 450, 9255, 6615, ui::kLightGrey) {
    QWidget* client = Client();
    // The body must come before the buttons, because BuildButtons puts listScroll_ in the tab
    // order and gives it the focus.
    BuildBanner(client);
    BuildBody(client);
    BuildButtons(client);
    new TypedCharPreview(this, [this](char32_t c) { CharTyped(c); });
}

void RegMenu::BuildBanner(QWidget* client) {
    ui::Panel3D* banner =
        ui::MakePanel(client, QStringLiteral("Panel3D1"), {0, 0, 9255, 795}, ui::kTeal);
    banner->SetCaption(QStringLiteral("$$$  BIG MONEY FOR YOU  $$$"));
    banner->SetCaptionColor(ui::kCyan);
    banner->setFont(ui::DesignFont(QStringLiteral("MS Sans Serif"), 24, true));
    ui::MakeLine(banner, QStringLiteral("Line1"), {120, 660, 9120, 660}, ui::VbColor(0x00C0C000));
}

void RegMenu::BuildBody(QWidget* client) {
    ui::Panel3D* body =
        ui::MakePanel(client, QStringLiteral("Panel3D3"), {0, 780, 9255, 5055}, ui::kLightGrey);

    const QFont introFont = ui::DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    ui::MakeLabel(
        body, QStringLiteral("Label1"), {240, 120, 8775, 1395},
        QStringLiteral("These are the ten distributers of this copy. Click \"I want to be a "
                       "Distributer\" to add your name at position #10. Every new distributer "
                       "who takes your copy moves your name up one place, until it reaches "
                       "position #1. Click \"How to Make MONEY ?\" to see how you profit "
                       "from it."),
        ui::kDarkBlue, ui::kLightGrey, &introFont);

    ui::Panel3D* listPanel =
        ui::MakePanel(body, QStringLiteral("Panel3D5"), {240, 1620, 8775, 3315}, ui::kWhite);
    listPanel->SetCaption(QStringLiteral(" The Distributers List:"));
    listPanel->SetCaptionColor(ui::kDarkBlue);
    listPanel->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The viewport is a window onto the taller list: Qt clips a child to its parent, so only 3015
    // of the list's 7320 twips show. At the top that is rows 1 to 4, whose last line is at 3000.
    QWidget* viewport =
        ui::MakePicture(listPanel, QStringLiteral("Picture1"), {120, 240, 8355, 3015}, ui::kWhite);
    list_ =
        ui::MakePicture(viewport, QStringLiteral("List"), {0, 0, 8295, kListHeight}, ui::kWhite);
    // A click on the list gives it the focus, which it hands on to the
    // scroll bar (see eventFilter); Tab skips it, so it cannot trap Tab.
    list_->setFocusPolicy(Qt::ClickFocus);
    // listScroll_ must exist before the list can get the focus, since eventFilter passes the focus
    // straight to it.
    list_->installEventFilter(this);
    rows_ = BuildListRows(list_);
    ui::SetAccessible(list_, QStringLiteral("The distributers list"));

    listScroll_ = ui::MakeControl<QScrollBar>(
        listPanel, QStringLiteral("ListScroll"), {8460, 240, 255, 3015},
        ui::AccessibleText{QStringLiteral("Scroll the distributers list"),
                           QStringLiteral("Arrow and page keys")},
        Qt::Vertical);
    listScroll_->setRange(0, kListScrollMax);
    listScroll_->setSingleStep(kListScrollSmallChange);
    listScroll_->setPageStep(kListScrollLargeChange);
    listScroll_->setFocusPolicy(Qt::StrongFocus);
    connect(listScroll_, &QScrollBar::valueChanged, this, &RegMenu::ListScrolled);
}

void RegMenu::BuildButtons(QWidget* client) {
    ui::Panel3D* bar =
        ui::MakePanel(client, QStringLiteral("Panel3D2"), {0, 5820, 9255, 795}, ui::kTeal);
    ui::MakeLine(bar, QStringLiteral("Line2"), {120, 120, 9120, 120}, ui::VbColor(0x00C0C000));
    ui::MakeLine(bar, QStringLiteral("Line3"), {120, 660, 9120, 660}, ui::VbColor(0x00C0C000));
    ui::Button3D* how =
        ui::MakeButton(bar, QStringLiteral("HowMakeMoneyBtn"), {240, 180, 2295, 435},
                       QStringLiteral("How to Make MONEY ?"));
    ui::Button3D* want = ui::MakeButton(bar, QStringLiteral("WantBeDist"), {5160, 180, 2535, 435},
                                        QStringLiteral("I want to be a Distributer"));
    // On the window, in front of the button bar.
    ui::Button3D* ok = ui::MakeButton(client, QStringLiteral("OkBotton"), {7800, 6000, 1215, 435},
                                      QStringLiteral("&OK"));
    ok->raise();

    connect(how, &QPushButton::clicked, this, &RegMenu::ShowHowMakeMoney);
    connect(want, &QPushButton::clicked, this, &RegMenu::ShowEnterDist);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Each call places its second widget after its first, so the three calls form a chain and must
    // stay in this order.
    setTabOrder(listScroll_, how);
    setTabOrder(how, want);
    setTabOrder(want, ok);
    listScroll_->setFocus();
}

// The event is not swallowed: after moving the focus, the filter still returns the base class's
// answer.
bool RegMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn) listScroll_->setFocus();
    return SchemeWindow::eventFilter(watched, event);
}

// At value 10 the list's top is at -(10 / 20) * 7320 = -3660, which is the line under row 5, so
// row 6 comes first in view. The cast matters: in whole numbers the quotient would be 0 for every
// value below 20.
void RegMenu::ListScrolled(int value) {
    // The whole list moves up by its height over the scroll bar's range, so at
    // the maximum it lies just above the viewport.
    ui::PlaceTwips(list_, 0, -(static_cast<double>(value) / kListScrollMax) * kListHeight, 8295,
                   kListHeight);
}

// sequence_ gets every character, even while the maintenance window is open. maintenanceOpen_ is
// set here, not when the window appears, so a second match before the timer fires cannot queue
// another window.
void RegMenu::CharTyped(char32_t c) {
    if (!sequence_.Typed(c, Services().secondsSinceMidnight())) return;
    if (maintenanceOpen_) return;
    maintenanceOpen_ = true;
    // After the character has reached the focused control.
    QTimer::singleShot(0, this, &RegMenu::ShowAutherControl);
}

void RegMenu::ShowHowMakeMoney() {
    auto* window = new HowMakeMoney(this);
    // The window is destroyed when it closes, so the pointer must not be used after ExecModal
    // returns. The same holds for the two methods below.
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ExecModal(window);
}

void RegMenu::ShowEnterDist() {
    auto* window = new EnterDist(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ExecModal(window);
}

void RegMenu::ShowAutherControl() {
    auto* window = new AutherControl(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ExecModal(window);
    // Runs once the modal call has returned. Until the flag is cleared, CharTyped ignores further
    // matches.
    sequence_.Closed();
    maintenanceOpen_ = false;
}

// The file is read in full before a label is touched, so a failed read leaves the rows as they
// were.
bool LoadDistributorList(RegMenu& menu) {
    const LoadResult loaded = ReadDistributorList(Services().folder);
    if (!loaded.done) {
        // ShowRegMenu loads before the window is shown, and a hidden window is no use as the
        // parent of a message; the menu's own parent, which may be null, takes its place.
        StopDamagedCopy(menu.isVisible() ? &menu : menu.parentWidget());
        return false;
    }
    // Positions count from 1 and entries from 0: position 1 is entries[0]. Row does its own
    // subtraction and throws for a number outside 1 to 10.
    for (int n = 1; n <= static_cast<int>(ListPositions); ++n) {
        const DistEntry& entry = loaded.entries[static_cast<std::size_t>(n - 1)];
        const ListRow& row = menu.Row(n);
        row.name->setText(FromStoredText(entry.name));
        row.address->setText(FromStoredText(entry.address));
        row.payment->setText(FromStoredText(entry.payment));
    }
    return true;
}

void ShowRegMenu(QWidget* parent) {
    QPointer<RegMenu> menu = new RegMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!LoadDistributorList(*menu)) {
        // A window that was never shown gets no close, so WA_DeleteOnClose would not free it. If
        // the menu has already been destroyed along with its parent, the QPointer is null and the
        // delete does nothing.
        delete menu.data();
        return;
    }
    ui::ExecModal(menu);
}

} // namespace tav::scheme
