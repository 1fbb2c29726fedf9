#include "distributors/windows/reg_describe.h"

#include "distributors/windows/scheme_controls.h"
#include "ui/accessibility.h"
#include "ui/bevel.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"

#include <QCloseEvent>

namespace tav::scheme {

namespace {

// Rising bars under an arrow, and a coin.
void DrawGrowth(QWidget* picture) {
    MakeLine(picture, QStringLiteral("Ground"), ui::kBlack, 120, 975, 2400, 975);
    const double lefts[] = {240, 780, 1320, 1860};
    const double heights[] = {180, 360, 540, 720};
    for (int i = 0; i < 4; ++i) {
        ui::ShapeRect* bar = MakeRect(picture, QStringLiteral("Bar(%1)").arg(i), ui::kBlack,
                                      ui::kGreen, lefts[i], 975 - heights[i], 420, heights[i]);
        bar->SetBorderWidth(1);
    }
    // The arrow over the bars, with its head: two strokes of equal length,
    // each about 24 degrees off the shaft, the lower one ending above the
    // tallest bar.
    MakeLine(picture, QStringLiteral("Arrow(0)"), ui::kDarkRed, 240, 690, 2340, 90);
    MakeLine(picture, QStringLiteral("Arrow(1)"), ui::kDarkRed, 2340, 90, 2130, 60);
    MakeLine(picture, QStringLiteral("Arrow(2)"), ui::kDarkRed, 2340, 90, 2180, 225);

    ui::ShapeRect* coin = MakeRect(picture, QStringLiteral("Coin"), ui::kDarkRed,
                                   ui::VbColor(0x0000FFFF), 2580, 240, 675, 615);
    coin->SetRounded(true);
    coin->SetBorderWidth(2);
    const QFont dollarFont = ui::DesignFont(QStringLiteral("Times New Roman"), 18, true);
    ui::DesignLabel* dollar = MakeLabel(coin, QStringLiteral("Dollar"), QStringLiteral("$"),
                                        ui::kDarkRed, ui::kWhite, 0, 90, 675, 435, &dollarFont);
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
        MakePanel(Client(), QStringLiteral("Panel3D1(0)"), ui::kLightGrey, 0, 0, 7335, 5235);

    const QFont welcomeFont = ui::DesignFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    ui::DesignLabel* welcome =
        MakeLabel(back, QStringLiteral("Label1(1)"),
                  QStringLiteral("Welcome to the %1 of Tav Calculator !")
                      .arg(QString::fromLatin1(kSchemeName)),
                  ui::kDarkRed, ui::kLightGrey, 180, 180, 6975, 375, &welcomeFont);
    welcome->SetHorizontalAlignment(Qt::AlignHCenter);

    ui::Panel3D* sheet =
        MakePanel(back, QStringLiteral("Panel3D1(1)"), ui::kWhite, 180, 600, 6975, 3795);
    sheet->SetCaption(QString::fromLatin1(kSchemeName));
    sheet->SetCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    sheet->SetCaptionColor(ui::kCyan);
    sheet->SetCaptionEffect(ui::CaptionEffect::RaisedHeavy);
    sheet->setFont(ui::DesignFont(QStringLiteral("Times New Roman"), 39.75, true));
    MakeLine(sheet, QStringLiteral("Line1"), ui::kBlack, 240, 1020, 6720, 1020);

    const QFont bold12 = ui::DesignFont(QStringLiteral("MS Sans Serif"), 12, true);
    MakeLabel(sheet, QStringLiteral("Label2"),
              QStringLiteral("YOU can make BIG BUCKS with this one !"), ui::kDarkBlue, ui::kWhite,
              240, 1320, 6495, 375, &bold12)
        ->SetHorizontalAlignment(Qt::AlignHCenter);
    MakeLabel(sheet, QStringLiteral("Label3"), QStringLiteral("WHY NOT ?"), ui::kBlue, ui::kWhite,
              180, 1860, 6675, 435, &bold12)
        ->SetHorizontalAlignment(Qt::AlignHCenter);
    DrawGrowth(MakePicture(sheet, QStringLiteral("Picture1"), ui::kWhite, 1920, 2520, 3375, 1095));

    ui::Button3D* ok = MakeButton(back, QStringLiteral("ContinueBtn"), QStringLiteral("&OK"), 3060,
                                  4560, 1275, 435);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void RegDescribe::closeEvent(QCloseEvent* event) {
    // Only the window system's close (Alt+F4) is refused; the program's own
    // closing goes on.
    if (event->spontaneous())
        event->ignore();
    else
        SchemeWindow::closeEvent(event);
}

} // namespace tav::scheme
