// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/reg_describe.h"

#include "ui/accessibility.h"
#include "ui/bevel.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"

#include <QCloseEvent>

namespace tav::scheme {

namespace {

// Rising bars under an arrow, and a coin.
void DrawGrowth(QWidget* picture) {
    // All bars stand on the ground line at y = 975. Since y grows downwards, a bar's top is 975
    // less its height: 795 for the first and 255 for the last. A bar is 420 wide and the next
    // starts 540 further on, leaving gaps of 120.
    ui::MakeLine(picture, QStringLiteral("Ground"), {120, 975, 2400, 975}, ui::kBlack);
    const double lefts[] = {240, 780, 1320, 1860};
    const double heights[] = {180, 360, 540, 720};
    for (int i = 0; i < 4; ++i) {
        ui::ShapeRect* bar =
            ui::MakeRect(picture, QStringLiteral("Bar(%1)").arg(i),
                         {lefts[i], 975 - heights[i], 420, heights[i]}, ui::kBlack, ui::kGreen);
        bar->SetBorderWidth(1);
    }
    // The arrow over the bars, with its head: two strokes of equal length,
    // each about 24 degrees off the shaft, the lower one ending above the
    // tallest bar.
    ui::MakeLine(picture, QStringLiteral("Arrow(0)"), {240, 690, 2340, 90}, ui::kDarkRed);
    ui::MakeLine(picture, QStringLiteral("Arrow(1)"), {2340, 90, 2130, 60}, ui::kDarkRed);
    ui::MakeLine(picture, QStringLiteral("Arrow(2)"), {2340, 90, 2180, 225}, ui::kDarkRed);

    ui::ShapeRect* coin = ui::MakeRect(picture, QStringLiteral("Coin"), {2580, 240, 675, 615},
                                       ui::kDarkRed, ui::VbColor(0x0000FFFF));
    coin->SetRounded(true);
    coin->SetBorderWidth(2);
    const QFont dollarFont = ui::DesignFont(QStringLiteral("Times New Roman"), 18, true);
    // The label is a child of the coin, so its place counts from the coin's corner and its width
    // of 675 is the coin's own, which centres the sign.
    ui::DesignLabel* dollar =
        ui::MakeLabel(coin, QStringLiteral("Dollar"), {0, 90, 675, 435}, QStringLiteral("$"),
                      ui::kDarkRed, ui::kWhite, &dollarFont);
    // Without this the label's white back would cover the coin's fill.
    dollar->SetTransparent(true);
    dollar->SetHorizontalAlignment(Qt::AlignHCenter);
}

} // namespace

RegDescribe::RegDescribe(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("RegDescribe"), QStringLiteral(" "),
                   Border::FixedNoControlMenu, 1230, 1395, 7335, 5235, ui::kLightGrey) {
    // The caption is a blank; a screen reader names the window after the scheme.
    ui::SetAccessible(this,
                      QStringLiteral("%1 of Tav Calculator").arg(QString::fromLatin1(kSchemeName)));
    ui::Panel3D* back =
        ui::MakePanel(Client(), QStringLiteral("Panel3D1(0)"), {0, 0, 7335, 5235}, ui::kLightGrey);

    const QFont welcomeFont = ui::DesignFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    ui::DesignLabel* welcome =
        ui::MakeLabel(back, QStringLiteral("Label1(1)"), {180, 180, 6975, 375},
                      QStringLiteral("Welcome to the %1 of Tav Calculator !")
                          .arg(QString::fromLatin1(kSchemeName)),
                      ui::kDarkRed, ui::kLightGrey, &welcomeFont);
    welcome->SetHorizontalAlignment(Qt::AlignHCenter);

    ui::Panel3D* sheet =
        ui::MakePanel(back, QStringLiteral("Panel3D1(1)"), {180, 600, 6975, 3795}, ui::kWhite);
    sheet->SetCaption(QString::fromLatin1(kSchemeName));
    sheet->SetCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    sheet->SetCaptionColor(ui::kCyan);
    sheet->SetCaptionEffect(ui::CaptionEffect::RaisedHeavy);
    sheet->setFont(ui::DesignFont(QStringLiteral("Times New Roman"), 39.75, true));
    ui::MakeLine(sheet, QStringLiteral("Line1"), {240, 1020, 6720, 1020}, ui::kBlack);

    // The sheet's own font is 39.75 point for its caption and would pass to its children, so both
    // lines of text are given this smaller one.
    const QFont bold12 = ui::DesignFont(QStringLiteral("MS Sans Serif"), 12, true);
    ui::MakeLabel(sheet, QStringLiteral("Label2"), {240, 1320, 6495, 375},
                  QStringLiteral("YOU can make BIG BUCKS with this one !"), ui::kDarkBlue,
                  ui::kWhite, &bold12)
        ->SetHorizontalAlignment(Qt::AlignHCenter);
    ui::MakeLabel(sheet, QStringLiteral("Label3"), {180, 1860, 6675, 435},
                  QStringLiteral("WHY NOT ?"), ui::kBlue, ui::kWhite, &bold12)
        ->SetHorizontalAlignment(Qt::AlignHCenter);
    DrawGrowth(
        ui::MakePicture(sheet, QStringLiteral("Picture1"), {1920, 2520, 3375, 1095}, ui::kWhite));

    // The button belongs to the back panel, not the sheet, which ends at 600 + 3795 = 4395. It
    // needs no font of its own because the back panel was not given a special one.
    ui::Button3D* ok = ui::MakeButton(back, QStringLiteral("ContinueBtn"), {3060, 4560, 1275, 435},
                                      QStringLiteral("&OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

// Qt marks an event as spontaneous when it comes from outside the program. Ignoring such a close
// event leaves the window open; a close() called in code is not spontaneous and reaches the base
// class.
void RegDescribe::closeEvent(QCloseEvent* event) {
    // Only the window system's close (Alt+F4) is refused; the program's own
    // closing goes on.
    if (event->spontaneous())
        event->ignore();
    else
        SchemeWindow::closeEvent(event);
}

} // namespace tav::scheme
