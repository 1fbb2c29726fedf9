// The graph window's controls, placed as the design states them (twips).
#include "graph_dialog.h"
#include "range_box.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/colors.h"
#include "ui/design_label.h"
#include "ui/drawing_area.h"
#include "ui/fonts.h"
#include "ui/frame3d.h"
#include "ui/panel3d.h"
#include "ui/spin_button.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QPalette>

namespace tav {

using namespace ui;

namespace {

// Hands the same pointer back with its own type, so a control can be created, named and stored in
// its typed member in one expression.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

// Each control is created with its parent, which deletes it as Qt parents do, so the members are
// plain pointers that own nothing. The places are relative to that parent, as left, top, width,
// height. This has to run before SetTabOrder, which uses the pointers set here.
void GraphWindow::BuildControls() {
    setObjectName(QStringLiteral("GW"));
    setWindowTitle(QStringLiteral("Tav Calc Graph"));
    // Fixed single border with a close box only.
    setWindowFlags(FixedDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    // The form's default font; controls without a font of their own use it.
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    FillBackground(this, kLightGrey);

    QWidget* client = SetClientAreaTwips(this, 7875, 5895);
    MoveWindowTwips(this, 1080, 585);

    Frame3D1 = Named(new Frame3D(client), "Frame3D1");
    // The frame leaves 60 twips of the client area free at the left, right and bottom: 60 + 7755 +
    // 60 = 7875 and 5835 + 60 = 5895.
    PlaceTwips(Frame3D1, 60, 0, 7755, 5835);

    Gr = Named(new DrawingArea(Frame3D1), "Gr");
    PlaceTwips(Gr, 120, 180, 7515, 4635);
    Gr->SetBackColor(palette().color(QPalette::Base)); // the system window colour
    // The plot is only painted, so its role and name have to be stated for assistive technology.
    SetAccessibleRole(Gr, QAccessible::Graphic);
    SetAccessible(Gr, QStringLiteral("Graph"), QStringLiteral("The plot of y = f(x)"));

    // The letter after "&" is the Alt shortcut. S, E, R, C, M and D are taken in this window, and
    // a repeated letter would make the shortcut ambiguous.
    StartBtn = Named(new Button3D(QStringLiteral("&START"), Frame3D1), "StartBtn");
    PlaceTwips(StartBtn, 120, 4920, 1095, 375);
    StartBtn->SetCaptionColor(kDarkBlue);

    EditBtn = Named(new Button3D(QStringLiteral("&Edit"), Frame3D1), "EditBtn");
    PlaceTwips(EditBtn, 120, 5340, 1095, 375);
    EditBtn->SetCaptionColor(kDarkBlue);

    RoughOpt = Named(new Check3D(QStringLiteral("&Rough Dr."), Frame3D1), "RoughOpt");
    PlaceTwips(RoughOpt, 1320, 4920, 1095, 375);
    RoughOpt->setChecked(false);

    ClrGr = Named(new Button3D(QStringLiteral("&Clear"), Frame3D1), "ClrGr");
    PlaceTwips(ClrGr, 1320, 5340, 1095, 375);

    Panel3D1 = Named(new Panel3D(Frame3D1), "Panel3D1");
    // Fills the space between the button columns with 105 twips on either side: 1320 + 1095 + 105
    // = 2520 and 2520 + 3855 + 105 = 6480. Its height spans both button rows: 5340 + 375 - 4920 =
    // 795.
    PlaceTwips(Panel3D1, 2520, 4920, 3855, 795);
    Panel3D1->SetBackColor(kLightGrey);

    MarksOpt = Named(new Check3D(QStringLiteral("&Marks"), Frame3D1), "MarksOpt");
    PlaceTwips(MarksOpt, 6480, 4920, 1095, 375);
    MarksOpt->setChecked(true);

    DefaultBtn = Named(new Button3D(QStringLiteral("&Default"), Frame3D1), "DefaultBtn");
    PlaceTwips(DefaultBtn, 6480, 5340, 1095, 375);

    Label1 = Named(new DesignLabel(QStringLiteral("X Range:"), Panel3D1), "Label1");
    PlaceTwips(Label1, 120, 120, 810, 195);

    xRange_from = Named(new RangeBox(QStringLiteral("-15"), Panel3D1), "xRange_from");
    PlaceTwips(xRange_from, 1020, 60, 1005, 315);

    Spin_XFrom = Named(new SpinButton(Panel3D1), "Spin_XFrom");
    PlaceTwips(Spin_XFrom, 2040, 60, 195, 315);

    const QFont tilde = DesignFont(QStringLiteral("MS Sans Serif"), 13.5, false);
    // Both labels get the same object name, so only the "index" property tells them apart. They
    // are made together but placed separately, each beside the boxes of its own row.
    for (int i = 0; i < 2; ++i) {
        Label3[i] = Named(new DesignLabel(QStringLiteral("~"), Panel3D1), "Label3");
        Label3[i]->setProperty("index", i); // a control array: Label3(0), Label3(1)
        Label3[i]->setFont(tilde);
    }
    PlaceTwips(Label3[0], 2280, 120, 165, 195);

    xRange_to = Named(new RangeBox(QStringLiteral("+15"), Panel3D1), "xRange_to");
    PlaceTwips(xRange_to, 2520, 60, 1005, 315);

    Spin_XTo = Named(new SpinButton(Panel3D1), "Spin_XTo");
    PlaceTwips(Spin_XTo, 3540, 60, 195, 315);

    Label2 = Named(new DesignLabel(QStringLiteral("Y Range:"), Panel3D1), "Label2");
    // The Y row repeats the X row's columns 360 twips lower: labels at 480 instead of 120, boxes
    // and spin buttons at 420 instead of 60.
    PlaceTwips(Label2, 120, 480, 810, 195);

    yRange_from = Named(new RangeBox(QStringLiteral("-10"), Panel3D1), "yRange_from");
    PlaceTwips(yRange_from, 1020, 420, 1005, 315);

    Spin_YFrom = Named(new SpinButton(Panel3D1), "Spin_YFrom");
    PlaceTwips(Spin_YFrom, 2040, 420, 195, 315);

    PlaceTwips(Label3[1], 2280, 480, 165, 195);

    yRange_to = Named(new RangeBox(QStringLiteral("+10"), Panel3D1), "yRange_to");
    PlaceTwips(yRange_to, 2520, 420, 1005, 315);

    Spin_YTo = Named(new SpinButton(Panel3D1), "Spin_YTo");
    PlaceTwips(Spin_YTo, 3540, 420, 195, 315);

    // The design's tab order has no place for the spin buttons: they act on
    // the mouse only.
    for (SpinButton* spin : {Spin_XFrom, Spin_XTo, Spin_YFrom, Spin_YTo})
        spin->setFocusPolicy(Qt::NoFocus);

    // The labels "X Range:" and "Y Range:" name a pair of boxes each.
    const struct {
        QWidget* box;
        SpinButton* spin;
        const char* name;
    } ranges[] = {{xRange_from, Spin_XFrom, "X range from"},
                  {xRange_to, Spin_XTo, "X range to"},
                  {yRange_from, Spin_YFrom, "Y range from"},
                  {yRange_to, Spin_YTo, "Y range to"}};
    for (const auto& range : ranges) {
        const QString name = QString::fromLatin1(range.name);
        SetAccessible(range.box, name, QStringLiteral("Enter or leaving the box applies it"));
        // Prefixing the box's name keeps the four spin buttons distinct, for example "Step X range
        // from".
        SetAccessible(range.spin, QStringLiteral("Step ") + name,
                      QStringLiteral("The upper arrow adds 1, the lower one takes 1"));
    }
}

void GraphWindow::SetTabOrder() {
    // Frame3D1 and Panel3D1 hold places in the design's order but take no
    // focus, so the chain runs through the controls that do.
    QWidget* const order[] = {xRange_from, xRange_to,  yRange_from, yRange_to, StartBtn, EditBtn,
                              MarksOpt,    DefaultBtn, RoughOpt,    ClrGr,     Gr};
    // Each pass links a control to the one before it, so i starts at 1 and eleven controls need
    // ten links. The links must be made from front to back, because setTabOrder moves its second
    // widget to just behind the first.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace tav
