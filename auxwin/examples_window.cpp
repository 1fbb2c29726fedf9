// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "auxwin/examples_window.h"

#include "engine/engine.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/line_shape.h"
#include "ui/modal.h"
#include "ui/shape_rect.h"
#include "ui/text_bridge.h"
#include "ui/twips.h"

#include <string>

namespace tav {

namespace {

// The expression is a std::string because the root rows are joined at start-up from a blank,
// kRootSign and the rest. The result is plain text, read as Latin-1, and needs no such joining.
struct ExampleRow {
    std::string expression; // code page 437, as the expression box holds it
    const char* result;
};

// Each result is what the calculator shows for its expression in degree
// mode, without the leading blank, or the error message.
const ExampleRow kRows[] = {
    {" 4!", "24."},
    {" sin 20", ".342020143325669"},
    {" cos tan 75", "Syntax Error"},
    {" cos (tan 75)", ".997879363275693"},
    {std::string(" ") + kRootSign + " 16 / 2", "2."},
    {std::string(" ") + kRootSign + " (16 / 2)", "2.82842712474619"},
    {" ln e", "Syntax Error"},
    {" ln (e)", "1."},
    {" log 1000", "3."},
    {" int 3.2!", "Must be Integer"},
    {" (int 3.2)!", "6."},
    {" 10^2^3", "100000000."},
    {" (10^2)^3", "1000000."},
};

} // namespace

// Positions and sizes are in twips, given as left, top, width and height, except for HeadingRule,
// which takes its two end points. No control is kept in a field, as nothing changes once the
// window is built.
ExamplesWindow::ExamplesWindow(QWidget* parent) : QDialog(parent) {
    using namespace ui;
    setObjectName(QStringLiteral("Examples"));
    setWindowTitle(QStringLiteral("Examples"));
    // Adds one flag to those the dialog already has; setWindowFlags would replace them all.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette back = palette();
    back.setColor(QPalette::Window, kButtonFace);
    setPalette(back);
    QWidget* client = SetClientAreaTwips(this, 8355, 5775);
    MoveWindowTwips(this, 810, 1095);

    MakeControl<ShapeRect>(client, QStringLiteral("Outline"), {0, 0, 8355, 5775});
    MakeControl<DesignLabel>(client, QStringLiteral("ExpressionsHeading"), {180, 180, 1875, 255},
                             QStringLiteral("Expressions:"));
    MakeControl<DesignLabel>(client, QStringLiteral("ResultsHeading"), {4980, 180, 1695, 255},
                             QStringLiteral("Results:"));
    MakeLine(client, QStringLiteral("HeadingRule"), {60, 480, 8280, 480}, kBlack);

    const QFont terminal = DesignFont(QStringLiteral("Terminal"), 9);
    int k = 0;
    for (const ExampleRow& row : kRows) {
        // Rows are 360 twips apart, starting below the rule at 480. The thirteenth (k = 12) has
        // its top at 600 + 360 * 12 = 4920 and its expression ends at 5175, just above CloseBtn at
        // 5280. A fourteenth would start at 5280, on the button, so adding a row means moving the
        // button and enlarging the window and its outline.
        const double top = 600 + 360 * k;
        auto* expression =
            MakeControl<DesignLabel>(client, QStringLiteral("Expression(%1)").arg(k),
                                     {180, top, 4575, 255}, FromCp437(row.expression));
        expression->setFont(terminal);
        // Expressions end at 180 + 4575 = 4755 and results begin at 5040, so the two meet across a
        // narrow gap whatever their lengths.
        expression->SetHorizontalAlignment(Qt::AlignRight);
        MakeControl<DesignLabel>(client, QStringLiteral("Result(%1)").arg(k),
                                 {5040, top, 3135, 195}, QString::fromLatin1(row.result))
            ->setFont(terminal);
        ++k;
    }

    auto* close = MakeButton(client, QStringLiteral("CloseBtn"), {3480, 5280, 1875, 375},
                             QStringLiteral("&Close"));
    // This must be close and not hide: Qt::WA_DeleteOnClose, set in ShowExamples, takes effect
    // only on closing.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void ShowExamples(QWidget* parent) {
    auto* examples = new ExamplesWindow(parent);
    // "Close" destroys it; the next showing starts from the design.
    examples->setAttribute(Qt::WA_DeleteOnClose);
    // Do not use the pointer after this call, since closing the window deletes it.
    ui::ExecModal(examples);
}

} // namespace tav
