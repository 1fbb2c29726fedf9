#include "distributors/windows/profit_example.h"

#include "distributors/windows/scheme_controls.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"

#include <array>

namespace tav::scheme {

namespace {

struct Point {
    double x;
    double y;
};

// Three branches from a node down to x - 480, x and x + 480, `drop` lower.
void Branch(QWidget* tree, int& count, Point from, double drop) {
    for (const double dx : {-480.0, 0.0, 480.0}) {
        MakeLine(tree, QStringLiteral("Branch(%1)").arg(count++), ui::kBlack, from.x, from.y,
                 from.x + dx, from.y + drop);
    }
}

void DrawTree(QWidget* tree) {
    int count = 0;
    const Point apex{3000, 60};
    const std::array<Point, 3> level1 = {{{1080, 660}, {3000, 600}, {4800, 660}}};
    for (const Point& node : level1)
        MakeLine(tree, QStringLiteral("Branch(%1)").arg(count++), ui::kBlack, apex.x, apex.y,
                 node.x, node.y);
    for (const Point& node : level1)
        Branch(tree, count, node, 480);
    // The leftmost new node, (600, 1140), branches once more, down to 1620.
    Branch(tree, count, {600, 1140}, 480);

    int dots = 0;
    for (const double x : {120.0, 600.0, 1080.0, 1620.0, 2100.0})
        MakeLine(tree, QStringLiteral("Continues(%1)").arg(dots++), ui::kBlack, x, 1740, x, 2220,
                 true);
    for (const double x : {1380.0, 1860.0, 2520.0, 3000.0})
        MakeLine(tree, QStringLiteral("Continues(%1)").arg(dots++), ui::kBlack, x, 1260, x, 1560,
                 true);
}

} // namespace

ProfitExample::ProfitExample(QWidget* parent)
    : SchemeWindow(parent, QStringLiteral("ProfitExample"),
                   QStringLiteral("\" Disributer's Profits Example \""), Border::Fixed, 225, 390,
                   9135, 6675, ui::kWhite) {
    ui::Panel3D* panel =
        MakePanel(Client(), QStringLiteral("Panel3D1"), ui::kWhite, 0, 0, 9135, 6675);
    panel->SetCaption(QStringLiteral("A Distributer's Profit Example"));
    panel->SetCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    panel->SetCaptionColor(ui::kGreen);
    panel->setFont(ui::DesignFont(QStringLiteral("MS Sans Serif"), 18, true));
    MakeLine(panel, QStringLiteral("Line4"), ui::kGrey, 240, 540, 8880, 540);

    const QFont windowFont = WindowFont();
    const QFont levelFont = ui::DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
    auto text = [&](const QString& name, const QString& caption, const QColor& fore, double left,
                    double top, double width, double height, const QFont& font) {
        return MakeLabel(panel, name, caption, fore, ui::kWhite, left, top, width, height, &font);
    };

    text(QStringLiteral("Label"),
         QStringLiteral("If only 3 other distributers take your copy with your name at position "
                        "#10. And each one gives his copy, which will have your name at position "
                        "#9, to other 3 distributers. And each one of them, gives it to other 3, "
                        ".... and so on. Then:"),
         ui::kBlack, 300, 600, 8295, 675, windowFont);

    text(QStringLiteral("Level(0)"), QStringLiteral("  - You:"), ui::kDarkBlue, 300, 1320, 1395,
         255, levelFont);
    text(QStringLiteral("Level(1)"), QStringLiteral("1- Other 3 distributers take your copy:"),
         ui::kDarkBlue, 300, 1680, 2595, 435, levelFont);
    text(QStringLiteral("Level(2)"), QStringLiteral("2- Other 3^2=9 distributers take their copy:"),
         ui::kDarkBlue, 300, 2160, 2595, 435, levelFont);
    text(QStringLiteral("Level(3)"),
         QStringLiteral("3- Other 3^3=27 distributers take their copy:"), ui::kDarkBlue, 300, 2640,
         2595, 435, levelFont);
    text(QStringLiteral("Level(4)"),
         QStringLiteral("10- Other 3^10=59,049 persons get a copy with your name listed at "
                        "position #1 !"),
         ui::kDarkBlue, 300, 3600, 2595, 675, levelFont);
    // The levels left out between 3 and 10.
    MakeLine(panel, QStringLiteral("Line3(3)"), ui::kBlack, 1140, 3060, 1140, 3540, true);

    DrawTree(MakePicture(panel, QStringLiteral("Picture1"), ui::kWhite, 3060, 1320, 5535, 2475));

    text(QStringLiteral("Label1(0)"),
         QStringLiteral("In fact, many more than 59,049 persons get a copy with your name at "
                        "position #1, because that copy stays available to anybody who takes it "
                        "from the places where it was spread."),
         ui::kBlack, 300, 4380, 8415, 435, windowFont);
    text(QStringLiteral("Label1(1)"),
         QStringLiteral("So, if each of these 59,049 persons sends you only $1 as your commision,"),
         ui::kBlack, 300, 4920, 8415, 255, windowFont);
    text(QStringLiteral("Label1(2)"), QStringLiteral("you will receive more than $59,049 !"),
         ui::kBlack, 360, 5280, 8415, 255, windowFont);
    text(QStringLiteral("Label1(3)"),
         QStringLiteral("And all that for entering your name once and spreading your copy."),
         ui::kBlack, 300, 5580, 8475, 255, windowFont);
    text(QStringLiteral("Label1(4)"),
         QStringLiteral("  NOTE:  This is Just an Example. You shouldn't expect the same result. "
                        "May be less and may be more ! But remember, The Wider You Spread, The "
                        "More Money You Gain."),
         ui::kDarkRed, 300, 5940, 6435, 615, windowFont);

    ui::Button3D* ok =
        MakeButton(panel, QStringLiteral("OKBotton"), QStringLiteral("&Ok"), 6900, 5940, 1875, 435);
    ok->setFont(windowFont);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

} // namespace tav::scheme
