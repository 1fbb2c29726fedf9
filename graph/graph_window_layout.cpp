// The graph window's controls, placed as the design states them (twips).
#include "graph/graph_window.h"
#include "graph/range_box.h"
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

template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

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

    auto* frame3D1 = Named(new Frame3D(client), "Frame3D1");
    PlaceTwips(frame3D1, 60, 0, 7755, 5835);

    gr_ = Named(new DrawingArea(frame3D1), "Gr");
    PlaceTwips(gr_, 120, 180, 7515, 4635);
    gr_->SetBackColor(palette().color(QPalette::Base)); // the system window colour
    SetAccessibleRole(gr_, QAccessible::Graphic);
    SetAccessible(gr_, QStringLiteral("Graph"), QStringLiteral("The plot of y = f(x)"));

    startBtn_ = Named(new Button3D(QStringLiteral("&START"), frame3D1), "StartBtn");
    PlaceTwips(startBtn_, 120, 4920, 1095, 375);
    startBtn_->SetCaptionColor(kDarkBlue);

    editBtn_ = Named(new Button3D(QStringLiteral("&Edit"), frame3D1), "EditBtn");
    PlaceTwips(editBtn_, 120, 5340, 1095, 375);
    editBtn_->SetCaptionColor(kDarkBlue);

    roughOpt_ = Named(new Check3D(QStringLiteral("&Rough Dr."), frame3D1), "RoughOpt");
    PlaceTwips(roughOpt_, 1320, 4920, 1095, 375);
    roughOpt_->setChecked(false);

    clrGr_ = Named(new Button3D(QStringLiteral("&Clear"), frame3D1), "ClrGr");
    PlaceTwips(clrGr_, 1320, 5340, 1095, 375);

    auto* panel3D1 = Named(new Panel3D(frame3D1), "Panel3D1");
    PlaceTwips(panel3D1, 2520, 4920, 3855, 795);
    panel3D1->SetBackColor(kLightGrey);

    marksOpt_ = Named(new Check3D(QStringLiteral("&Marks"), frame3D1), "MarksOpt");
    PlaceTwips(marksOpt_, 6480, 4920, 1095, 375);
    marksOpt_->setChecked(true);

    defaultBtn_ = Named(new Button3D(QStringLiteral("&Default"), frame3D1), "DefaultBtn");
    PlaceTwips(defaultBtn_, 6480, 5340, 1095, 375);

    // A range box, showing its end of the default ranges, and its spin button.
    // Their accessible names say which end they set: the labels "X Range:"
    // and "Y Range:" name a pair of boxes each.
    const RangeTexts defaults = DefaultRanges();
    const auto addRange = [&](RangeEnd end, const char* boxName, const char* spinName,
                              const char* accessibleName) {
        const auto i = static_cast<std::size_t>(end);
        const QString name = QString::fromLatin1(accessibleName);
        rangeBoxes_[i] =
            Named(new RangeBox(QString::fromStdString(TextOf(defaults, end)), panel3D1), boxName);
        SetAccessible(rangeBoxes_[i], name, QStringLiteral("Enter or leaving the box applies it"));
        rangeSpins_[i] = Named(new SpinButton(panel3D1), spinName);
        // The design's tab order has no place for the spin buttons: they act
        // on the mouse only.
        rangeSpins_[i]->setFocusPolicy(Qt::NoFocus);
        SetAccessible(rangeSpins_[i], QStringLiteral("Step ") + name,
                      QStringLiteral("The upper arrow adds 1, the lower one takes 1"));
    };

    auto* label1 = Named(new DesignLabel(QStringLiteral("X Range:"), panel3D1), "Label1");
    PlaceTwips(label1, 120, 120, 810, 195);

    addRange(RangeEnd::XFrom, "xRange_from", "Spin_XFrom", "X range from");
    PlaceTwips(BoxOf(RangeEnd::XFrom), 1020, 60, 1005, 315);
    PlaceTwips(SpinOf(RangeEnd::XFrom), 2040, 60, 195, 315);

    const QFont tilde = DesignFont(QStringLiteral("MS Sans Serif"), 13.5, false);
    DesignLabel* label3[2];
    for (int i = 0; i < 2; ++i) {
        label3[i] = Named(new DesignLabel(QStringLiteral("~"), panel3D1), "Label3");
        label3[i]->setProperty("index", i); // a control array: Label3(0), Label3(1)
        label3[i]->setFont(tilde);
    }
    PlaceTwips(label3[0], 2280, 120, 165, 195);

    addRange(RangeEnd::XTo, "xRange_to", "Spin_XTo", "X range to");
    PlaceTwips(BoxOf(RangeEnd::XTo), 2520, 60, 1005, 315);
    PlaceTwips(SpinOf(RangeEnd::XTo), 3540, 60, 195, 315);

    auto* label2 = Named(new DesignLabel(QStringLiteral("Y Range:"), panel3D1), "Label2");
    PlaceTwips(label2, 120, 480, 810, 195);

    addRange(RangeEnd::YFrom, "yRange_from", "Spin_YFrom", "Y range from");
    PlaceTwips(BoxOf(RangeEnd::YFrom), 1020, 420, 1005, 315);
    PlaceTwips(SpinOf(RangeEnd::YFrom), 2040, 420, 195, 315);

    PlaceTwips(label3[1], 2280, 480, 165, 195);

    addRange(RangeEnd::YTo, "yRange_to", "Spin_YTo", "Y range to");
    PlaceTwips(BoxOf(RangeEnd::YTo), 2520, 420, 1005, 315);
    PlaceTwips(SpinOf(RangeEnd::YTo), 3540, 420, 195, 315);
}

void GraphWindow::SetTabOrder() {
    // Frame3D1 and Panel3D1 hold places in the design's order but take no
    // focus, so the chain runs through the controls that do.
    QWidget* const order[] = {BoxOf(RangeEnd::XFrom),
                              BoxOf(RangeEnd::XTo),
                              BoxOf(RangeEnd::YFrom),
                              BoxOf(RangeEnd::YTo),
                              startBtn_,
                              editBtn_,
                              marksOpt_,
                              defaultBtn_,
                              roughOpt_,
                              clrGr_,
                              gr_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace tav
