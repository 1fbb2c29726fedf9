// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/how_make_money.h"

#include "distributors/windows/profit_example.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"

namespace tav::scheme {

namespace {

// Put in front of each paragraph, so that only its first line is moved in when the label wraps.
const QString kIndent(8, QLatin1Char(' '));

// Two banknotes and a coin.
void DrawMoney(QWidget* money) {
    const QColor darkGreen = ui::kGreen;
    // The rear note comes first so that the next one lies over it. The front note sits 180 units
    // further left and 240 lower, which leaves a strip of this one visible along the top and the
    // right.
    ui::MakeRect(money, QStringLiteral("Note(0)"), {300, 180, 1335, 675}, darkGreen,
                 ui::kLightGreen);
    ui::ShapeRect* front = ui::MakeRect(money, QStringLiteral("Note(1)"), {120, 420, 1335, 675},
                                        darkGreen, ui::kLightGreen);
    front->SetBorderWidth(2);
    // The inner frame is centred on the front note: 120 units in from the left and right edges,
    // 105 from top and bottom.
    ui::MakeRect(money, QStringLiteral("NoteFrame"), {240, 525, 1095, 465}, darkGreen, QColor());
    const QFont dollarFont = ui::DesignFont(QStringLiteral("Times New Roman"), 18, true);
    ui::DesignLabel* dollar =
        ui::MakeLabel(money, QStringLiteral("Dollar"), {660, 540, 255, 435}, QStringLiteral("$"),
                      darkGreen, ui::kLightGreen, &dollarFont);
    dollar->SetTransparent(true);
    dollar->SetHorizontalAlignment(Qt::AlignHCenter);
    // Visual Basic colour values hold blue in the high byte and red in the low one, so 0x0000FFFF
    // is full red and green without blue, which is yellow. The coin starts at 1140, just below the
    // front note's lower edge at 420 + 675 = 1095.
    ui::ShapeRect* coin = ui::MakeRect(money, QStringLiteral("Coin"), {1020, 1140, 495, 435},
                                       ui::kDarkRed, ui::VbColor(0x0000FFFF));
    coin->SetRounded(true);
    coin->SetBorderWidth(2);
    const QFont coinFont = ui::DesignFont(QStringLiteral("Times New Roman"), 12, true);
    // The parent is the coin, so these coordinates count from the coin's corner, not the
    // picture's. The label is as wide as the coin, which lets the centred sign sit in its middle.
    ui::DesignLabel* cent = ui::MakeLabel(coin, QStringLiteral("CoinDollar"), {0, 60, 495, 375},
                                          QStringLiteral("$"), ui::kDarkRed, ui::kWhite, &coinFont);
    // Needed because the label is made with a white background, which would otherwise cover the
    // coin's colour.
    cent->SetTransparent(true);
    cent->SetHorizontalAlignment(Qt::AlignHCenter);
}

} // namespace

// Widgets are made from top to bottom of the page. The order matters where they overlap, as with
// the button bar and its buttons.
HowMakeMoney::HowMakeMoney(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("HowMakeMoney"),
                   QStringLiteral("\" How to Make Money with This Program ? \""), Border::Fixed,
                   240, 375, 9150, 6660, ui::kWhite) {
    QWidget* client = Client();

    ui::Panel3D* title =
        ui::MakePanel(client, QStringLiteral("Title"), {120, 120, 8895, 615}, ui::kLightGreen);
    title->SetCaption(QStringLiteral("$$$   $$$    M A K E  M O N E Y    $$$   $$$"));
    title->SetCaptionColor(ui::kDarkRed);
    title->setFont(ui::DesignFont(QStringLiteral("MS Sans Serif"), 18, true));

    // Shared by the first paragraph, the slogan panel and both buttons.
    const QFont par0Font = ui::DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    ui::MakeLabel(client, QStringLiteral("Par(0)"), {300, 840, 8655, 795},
                  kIndent +
                      QStringLiteral("YES, You can make BIG BUCKS with this program.  Just be a "
                                     "Distributer of it and you can make Big Money easily. "
                                     "Click the Botton below to see an example of profits."),
                  ui::kBlack, ui::kWhite, &par0Font);
    // The text promises the behaviour of the entry window, including position #10, which
    // kInsertedText names too; a change to the insertion has to be carried into both.
    ui::MakeLabel(client, QStringLiteral("Par(1)"), {300, 1680, 8655, 1035},
                  kIndent +
                      QStringLiteral("First, from the list window, click \"I want to be a "
                                     "Distributer\" and enter your name, your mail address and "
                                     "your method of payment. The distributer at position #1 "
                                     "is then deleted from the list, all the others move up "
                                     "one place (#2 becomes #1, #3 becomes #2, and so on), and "
                                     "your name is listed at position #10."),
                  ui::kBlack, ui::kWhite);
    ui::MakeLabel(
        client, QStringLiteral("Par(2)"), {300, 2760, 8655, 855},
        kIndent +
            QStringLiteral("Next, you must archive the program files and spread it to the "
                           "Biggest Number of Computer Clubs, Online Services, Computer "
                           "Societies, and Others, with the Biggest Number of Members. Use the "
                           "modem if you have one and/or mail the program in a 3.5\" disk "
                           "and/or give it to your friends ... etc. Spread your copy to at least "
                           "10 stations with different memebers. "),
        ui::kBlack, ui::kWhite);
    // Narrower than the paragraphs above to make room for the drawing: it ends at 300 + 6735 =
    // 7035, and the picture starts at 7140.
    ui::MakeLabel(client, QStringLiteral("Par(3)"), {300, 3720, 6735, 1695},
                  kIndent +
                      QStringLiteral("Everyone who takes your copy can enter himself in the same "
                                     "way, and every copy he passes on carries his name at "
                                     "position #10 and yours one place higher. So with every "
                                     "new distributer your name moves up one place: from #10 "
                                     "to #9, from #9 to #8, and so on, until it reaches "
                                     "position #1."),
                  ui::kBlack, ui::kWhite);

    // The shapes are children of this picture area, so moving it moves the whole drawing.
    DrawMoney(
        ui::MakePicture(client, QStringLiteral("Money"), {7140, 3720, 1755, 1635}, ui::kWhite));

    ui::Panel3D* more =
        ui::MakePanel(client, QStringLiteral("MoreMore"), {300, 5460, 8595, 315}, ui::kWhite);
    more->SetCaption(QStringLiteral(">>> THE MORE YOU'LL SPREAD, THE MORE MONEY YOU'LL MAKE <<<"));
    more->SetCaptionColor(ui::kDarkRed);
    more->setFont(par0Font);

    // The bar reaches from 5880 to 6555 and the buttons from 6000 to 6435, so 120 units of it show
    // above and below them. The buttons are its siblings, not its children, and would not move
    // with it.
    ui::MakePanel(client, QStringLiteral("Bottom"), {120, 5880, 8895, 675}, ui::kLightGreen);
    ui::Button3D* example =
        ui::MakeButton(client, QStringLiteral("ExampleOfProfitBtn"), {2160, 6000, 3015, 435},
                       QStringLiteral("Example of Profits"));
    ui::Button3D* ok = ui::MakeButton(client, QStringLiteral("OKBtn"), {5880, 6000, 1335, 435},
                                      QStringLiteral("Ok"));
    for (ui::Button3D* button : {example, ok}) {
        button->SetCaptionColor(ui::kDarkBlue);
        button->setFont(par0Font);
        button->raise(); // in front of the button bar
    }

    connect(example, &QPushButton::clicked, this, &HowMakeMoney::ShowProfitExample);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Tab goes from Ok to the example, against their order on the screen, since Ok has the focus
    // when the page opens.
    setTabOrder(ok, example);
    ok->setFocus();
}

// Makes a new window for each click, with this page as its parent, and returns when that window
// has been closed.
void HowMakeMoney::ShowProfitExample() {
    auto* window = new ProfitExample(this);
    // The window frees itself on closing, so it must come from new and must not be touched after
    // ExecModal returns.
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ExecModal(window);
}

} // namespace tav::scheme
