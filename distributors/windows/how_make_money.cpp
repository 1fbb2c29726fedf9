#include "distributors/windows/how_make_money.h"

#include "distributors/windows/profit_example.h"
#include "distributors/windows/scheme_controls.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"

namespace tav::scheme {

namespace {

const QString kIndent(8, QLatin1Char(' '));

// Two banknotes and a coin.
void DrawMoney(QWidget* money) {
    const QColor darkGreen = ui::kGreen;
    MakeRect(money, QStringLiteral("Note(0)"), darkGreen, ui::kLightGreen, 300, 180, 1335, 675);
    ui::ShapeRect* front =
        MakeRect(money, QStringLiteral("Note(1)"), darkGreen, ui::kLightGreen, 120, 420, 1335, 675);
    front->SetBorderWidth(2);
    MakeRect(money, QStringLiteral("NoteFrame"), darkGreen, QColor(), 240, 525, 1095, 465);
    const QFont dollarFont = ui::DesignFont(QStringLiteral("Times New Roman"), 18, true);
    ui::DesignLabel* dollar =
        MakeLabel(money, QStringLiteral("Dollar"), QStringLiteral("$"), darkGreen, ui::kLightGreen,
                  660, 540, 255, 435, &dollarFont);
    dollar->SetTransparent(true);
    dollar->SetHorizontalAlignment(Qt::AlignHCenter);
    ui::ShapeRect* coin = MakeRect(money, QStringLiteral("Coin"), ui::kDarkRed,
                                   ui::VbColor(0x0000FFFF), 1020, 1140, 495, 435);
    coin->SetRounded(true);
    coin->SetBorderWidth(2);
    const QFont coinFont = ui::DesignFont(QStringLiteral("Times New Roman"), 12, true);
    ui::DesignLabel* cent = MakeLabel(coin, QStringLiteral("CoinDollar"), QStringLiteral("$"),
                                      ui::kDarkRed, ui::kWhite, 0, 60, 495, 375, &coinFont);
    cent->SetTransparent(true);
    cent->SetHorizontalAlignment(Qt::AlignHCenter);
}

} // namespace

HowMakeMoney::HowMakeMoney(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("HowMakeMoney"),
                   QStringLiteral("\" How to Make Money with This Program ? \""), Border::Fixed,
                   240, 375, 9150, 6660, ui::kWhite) {
    QWidget* client = Client();

    ui::Panel3D* title =
        MakePanel(client, QStringLiteral("Title"), ui::kLightGreen, 120, 120, 8895, 615);
    title->SetCaption(QStringLiteral("$$$   $$$    M A K E  M O N E Y    $$$   $$$"));
    title->SetCaptionColor(ui::kDarkRed);
    title->setFont(ui::DesignFont(QStringLiteral("MS Sans Serif"), 18, true));

    const QFont par0Font = ui::DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    MakeLabel(client, QStringLiteral("Par(0)"),
              kIndent + QStringLiteral("YES, You can make BIG BUCKS with this program.  Just be a "
                                       "Distributer of it and you can make Big Money easily. "
                                       "Click the Botton below to see an example of profits."),
              ui::kBlack, ui::kWhite, 300, 840, 8655, 795, &par0Font);
    MakeLabel(client, QStringLiteral("Par(1)"),
              kIndent + QStringLiteral("First, from the list window, click \"I want to be a "
                                       "Distributer\" and enter your name, your mail address and "
                                       "your method of payment. The distributer at position #1 "
                                       "is then deleted from the list, all the others move up "
                                       "one place (#2 becomes #1, #3 becomes #2, and so on), and "
                                       "your name is listed at position #10."),
              ui::kBlack, ui::kWhite, 300, 1680, 8655, 1035);
    MakeLabel(client, QStringLiteral("Par(2)"),
              kIndent + QStringLiteral(
                            "Next, you must archive the program files and spread it to the "
                            "Biggest Number of Computer Clubs, Online Services, Computer "
                            "Societies, and Others, with the Biggest Number of Members. Use the "
                            "modem if you have one and/or mail the program in a 3.5\" disk "
                            "and/or give it to your friends ... etc. Spread your copy to at least "
                            "10 stations with different memebers. "),
              ui::kBlack, ui::kWhite, 300, 2760, 8655, 855);
    MakeLabel(client, QStringLiteral("Par(3)"),
              kIndent + QStringLiteral("Everyone who takes your copy can enter himself in the same "
                                       "way, and every copy he passes on carries his name at "
                                       "position #10 and yours one place higher. So with every "
                                       "new distributer your name moves up one place: from #10 "
                                       "to #9, from #9 to #8, and so on, until it reaches "
                                       "position #1."),
              ui::kBlack, ui::kWhite, 300, 3720, 6735, 1695);

    DrawMoney(MakePicture(client, QStringLiteral("Money"), ui::kWhite, 7140, 3720, 1755, 1635));

    ui::Panel3D* more =
        MakePanel(client, QStringLiteral("MoreMore"), ui::kWhite, 300, 5460, 8595, 315);
    more->SetCaption(QStringLiteral(">>> THE MORE YOU'LL SPREAD, THE MORE MONEY YOU'LL MAKE <<<"));
    more->SetCaptionColor(ui::kDarkRed);
    more->setFont(par0Font);

    MakePanel(client, QStringLiteral("Bottom"), ui::kLightGreen, 120, 5880, 8895, 675);
    ui::Button3D* example = MakeButton(client, QStringLiteral("ExampleOfProfitBtn"),
                                       QStringLiteral("Example of Profits"), 2160, 6000, 3015, 435);
    ui::Button3D* ok =
        MakeButton(client, QStringLiteral("OKBtn"), QStringLiteral("Ok"), 5880, 6000, 1335, 435);
    for (ui::Button3D* button : {example, ok}) {
        button->SetCaptionColor(ui::kDarkBlue);
        button->setFont(par0Font);
        button->raise(); // in front of the button bar
    }

    connect(example, &QPushButton::clicked, this, &HowMakeMoney::ShowProfitExample);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(ok, example);
    ok->setFocus();
}

void HowMakeMoney::ShowProfitExample() {
    auto* window = new ProfitExample(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::ExecModal(window);
}

} // namespace tav::scheme
