// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "auxwin/about_window.h"

#include "auxwin/program_end.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScrollBar>

#include <cmath>

namespace tav {

namespace {

// The six blanks of the label's design caption indent the paragraph.
const char* const kWarrantyText =
    "      This program is provided \"as is\", without warranty of any kind, either "
    "expressed or implied, including but not limited to the implied warranties of "
    "merchantability and fitness for a particular purpose. The entire risk as to the "
    "quality and performance of the program is with you. In no event shall the author "
    "be liable for any damages arising out of the use of, or the inability to use, "
    "this program.";

// The pointer becomes null by itself when the window is deleted, be it by its owner, at program
// end or by DestroyAboutProgram, so callers test it before use.
QPointer<AboutWindow>& Kept() {
    static QPointer<AboutWindow> kept;
    return kept;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    using namespace ui;
    setObjectName(QStringLiteral("AboutProgram"));
    setWindowTitle(QStringLiteral("About  Tav Calculator"));
    setWindowFlags(FixedDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));
    QWidget* client = SetClientAreaTwips(this, 6855, 6315);
    MoveWindowTwips(this, 1575, 555);

    auto* panel = MakePanel(client, QStringLiteral("AboutPanel"), {0, 0, 6855, 6315}, kLightGrey);
    auto* title = MakeControl<Panel3D>(panel, QStringLiteral("TitlePanel"), {240, 240, 6375, 795});
    title->SetCaption(QStringLiteral("Tav Calculator"));
    title->setFont(DesignFont(QStringLiteral("Times New Roman"), 28.5, true));
    title->SetCaptionColor(VbColor(0x00808000));
    MakeControl<ShapeRect>(panel, QStringLiteral("VersionFrame"), {300, 1140, 6255, 795})
        ->SetRounded(true);
    MakeControl<DesignLabel>(panel, QStringLiteral("VersionCaption"), {1800, 1200, 1395, 255},
                             QStringLiteral("Version:"))
        ->setFont(DesignFont(QStringLiteral("Times New Roman"), 12, true, true));
    MakeControl<DesignLabel>(panel, QStringLiteral("Version"), {3360, 1200, 810, 300},
                             QStringLiteral("2.0 OE"))
        ->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 12, true));
    BuildText(MakeControl<Panel3D>(panel, QStringLiteral("TextPanel"), {240, 2820, 6375, 2775}));

    auto* ok =
        MakeButton(panel, QStringLiteral("OkBtn"), {4380, 5700, 2055, 375}, QStringLiteral("&Ok"));
    // Hiding sends no close event, so closed_ stays false and the window survives with its scroll
    // position.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // Enter closes the box, as in every about box, while the arrow and page
    // keys scroll the text.
    ok->setDefault(true);

    scroll_->setFocus();
}

void AboutWindow::BuildText(QWidget* textPanel) {
    using namespace ui;
    // Children are clipped to their parent: SheetWindow shows a part of Sheet.
    QWidget* sheetWindow =
        MakePicture(textPanel, QStringLiteral("SheetWindow"), {60, 60, 6015, 2655}, kLightGrey);
    // The sheet is 5415 twips high behind a window of 2655, so about half of it shows at once. A
    // scroll step moves it 5415 / 20, about 271 twips; the closing line at 4980 comes fully into
    // view at value 10.
    sheet_ = MakePicture(sheetWindow, QStringLiteral("Sheet"), {0, 0, 6015, 5415}, kLightGrey);
    MakeControl<DesignLabel>(sheet_, QStringLiteral("Warranty"), {60, 1080, 5835, 1575},
                             QString::fromLatin1(kWarrantyText));
    MakeControl<DesignLabel>(sheet_, QStringLiteral("ThankYou"), {60, 4980, 1515, 195},
                             QStringLiteral("Thank You"));

    scroll_ = MakeControl<QScrollBar>(textPanel, QStringLiteral("Scroll"), {6060, 60, 255, 2655},
                                      AccessibleText{QStringLiteral("Scroll the about text"),
                                                     QStringLiteral("Arrow and page keys")},
                                      Qt::Vertical);
    scroll_->setRange(0, kScrollMax);
    scroll_->setSingleStep(kScrollArrowStep);
    scroll_->setPageStep(kScrollPageStep);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, &AboutWindow::ScrollSheet);

    // The sheet hands the focus on to Scroll as soon as it has it.
    sheet_->setFocusPolicy(Qt::ClickFocus);
    sheet_->setFocusProxy(scroll_);
    SetAccessible(sheet_, QStringLiteral("About text"));
}

void AboutWindow::ScrollSheet(int value) {
    sheet_->hide();
    // The cast keeps the fraction: an integer division would give 0 for values below 20. With a
    // sheet 361 pixels high, value 5 gives -90.25, rounded to -90, and value 20 gives -361.
    const double top = -(static_cast<double>(value) / kScrollMax) * sheet_->height();
    sheet_->move(sheet_->x(), static_cast<int>(std::lround(top)));
    sheet_->show();
}

// Setters in the constructor can send events here while scroll_ is still null. Only activation and
// showing may touch it, as both come after BuildText has made it.
bool AboutWindow::event(QEvent* event) {
    // Showing it again need not reactivate it (nothing else became active
    // meanwhile), so the focus is set on both.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        scroll_->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // The base class goes first because it can refuse the event, and only an accepted close
    // counts. Nothing resets closed_.
    QDialog::closeEvent(event);
    if (event->isAccepted()) closed_ = true;
}

void ShowAboutProgram(QWidget* parent) {
    QPointer<AboutWindow>& kept = Kept();
    if (!kept) {
        kept = new AboutWindow(parent);
        DeleteAtProgramEnd(kept);
    } else if (parent && kept->parentWidget() != parent) {
        // Owned by the calculator window from now on, and stacked above it.
        const QPoint position = kept->pos();
        // Without the flags, setParent would turn the dialog into a child widget inside the
        // parent. It also resets the position, hence the saved one.
        kept->setParent(parent, kept->windowFlags());
        kept->move(position);
    }
    // kept refers to the shared pointer and is no copy, so a window deleted during the modal run
    // is seen as null below.
    ui::ExecModal(kept);
    // Closed from its title bar rather than hidden: the next showing starts anew.
    if (kept && kept->WasClosed()) delete kept.data();
}

AboutWindow* ExistingAboutProgram() {
    return Kept().data();
}

void DestroyAboutProgram() {
    delete Kept().data();
}

} // namespace tav
