// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The about window: its layout, the scrolling sheet, the focus on Scroll and
// the window kept between showings.
#include "auxwin/about_window.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tav {
namespace {

using ui::TwipsRect;

// Tests the about window at three levels. Table-driven cases build a window without showing it and
// compare geometry, captions and the sheet's position with fixed design values. A second group
// shows and activates a window of its own to test keys and focus, which need an active window. The
// last group goes through ShowAboutProgram, which blocks while the window is up, so each test sets
// up what the user does beforehand and checks afterwards whether the kept window still exists.
// Child controls are found by object name throughout, so renaming one breaks these tests.
QScrollBar* Scroll(QWidget* window) {
    return window->findChild<QScrollBar*>("Scroll");
}

QWidget* Sheet(QWidget* window) {
    return window->findChild<QWidget*>("Sheet");
}

// Pixels of a rendered area that are not its light grey background.
int InkPixels(QWidget* area) {
    // In RGB32 pixel() reports full opacity, as rgb() does for the colour, so the two compare
    // equal whenever red, green and blue match.
    const QImage image = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ui::kLightGrey.rgb()) ++n;
    return n;
}

// One control's expected place, relative to its direct parent. The table gives twips, which
// TwipsRect turns into pixels at 15 to the pixel: the sheet's 6015 x 5415 becomes 401 x 361.
struct Placement {
    const char* name;
    const char* parent;
    QRect place;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the bytes of the struct.
void PrintTo(const Placement& c, std::ostream* os) {
    *os << c.name;
}

class AboutPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(AboutPlacement, MatchesTheDesign) {
    AboutWindow window;
    auto* control = window.findChild<QWidget*>(GetParam().name);
    ASSERT_NE(control, nullptr);
    // Asserted, not expected, because the next line dereferences the parent.
    ASSERT_NE(control->parentWidget(), nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), GetParam().parent);
    EXPECT_EQ(control->geometry(), GetParam().place);
    // The window is not shown here, so isVisible() would be false for every control. isHidden()
    // tells whether the control itself was hidden and would stay so once the window appears.
    EXPECT_FALSE(control->isHidden());
}

const Placement kPlacements[] = {
    {"AboutPanel", "tavClientArea", TwipsRect(0, 0, 6855, 6315)},
    {"TitlePanel", "AboutPanel", TwipsRect(240, 240, 6375, 795)},
    {"VersionFrame", "AboutPanel", TwipsRect(300, 1140, 6255, 795)},
    {"VersionCaption", "AboutPanel", TwipsRect(1800, 1200, 1395, 255)},
    {"Version", "AboutPanel", TwipsRect(3360, 1200, 810, 300)},
    {"TextPanel", "AboutPanel", TwipsRect(240, 2820, 6375, 2775)},
    {"SheetWindow", "TextPanel", TwipsRect(60, 60, 6015, 2655)},
    {"Sheet", "SheetWindow", TwipsRect(0, 0, 6015, 5415)},
    {"Warranty", "Sheet", TwipsRect(60, 1080, 5835, 1575)},
    {"ThankYou", "Sheet", TwipsRect(60, 4980, 1515, 195)},
    {"Scroll", "TextPanel", TwipsRect(6060, 60, 255, 2655)},
    {"OkBtn", "AboutPanel", TwipsRect(4380, 5700, 2055, 375)},
};

INSTANTIATE_TEST_SUITE_P(Table, AboutPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& row) { return std::string(row.param.name); });

struct Caption {
    const char* name;
    QString text;
    const char* family;
    double points;
    bool bold;
    bool italic;
};

void PrintTo(const Caption& c, std::ostream* os) {
    *os << c.name;
}

class AboutCaptions : public ::testing::TestWithParam<Caption> {};

// One body serves three kinds of control. The casts pick the matching accessor, and a control of
// another kind leaves the text empty, which fails the comparison with the table.
TEST_P(AboutCaptions, HaveTheirTextAndFontAndFitTheirControl) {
    const Caption& c = GetParam();
    AboutWindow window;
    auto* control = window.findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr);
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* panel = qobject_cast<ui::Panel3D*>(control)) text = panel->Caption();
    if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(control->font().family(), c.family);
    EXPECT_EQ(control->font().pixelSize(), ui::DesignPixelSize(c.points));
    EXPECT_EQ(control->font().bold(), c.bold);
    EXPECT_EQ(control->font().italic(), c.italic);
    // One line, not wrapped and not cut off.
    const QFontMetrics metrics = control->fontMetrics();
    // The & marks the shortcut letter and takes no room of its own on the button, so it is left
    // out of the measured width.
    EXPECT_LE(metrics.horizontalAdvance(QString(text).remove('&')), control->width());
    // The font's line height may exceed the control by one pixel.
    EXPECT_LE(metrics.height(), control->height() + 1);
}

const Caption kCaptions[] = {
    {"TitlePanel", "Tav Calculator", "Times New Roman", 28.5, true, false},
    {"VersionCaption", "Version:", "Times New Roman", 12, true, true},
    {"Version", "2.0 OE", "MS Sans Serif", 12, true, false},
    {"ThankYou", "Thank You", "MS Sans Serif", 8.25, false, false},
    {"OkBtn", "&Ok", "MS Sans Serif", 8.25, false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, AboutCaptions, ::testing::ValuesIn(kCaptions),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AboutWindowLayout, MatchesTheDesign) {
    AboutWindow window;
    EXPECT_EQ(window.objectName(), "AboutProgram");
    EXPECT_EQ(window.windowTitle(), "About  Tav Calculator");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The window has not been shown, so its size is settled explicitly before it is measured.
    window.adjustSize();
    EXPECT_EQ(window.size(), TwipsRect(0, 0, 6855, 6315).size());
    // Equal minimum and maximum sizes leave the user nothing to resize.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_EQ(window.pos(), QPoint(ui::Twips(1575), ui::Twips(555)));

    auto* title = window.findChild<ui::Panel3D*>("TitlePanel");
    EXPECT_EQ(title->CaptionColor(), ui::VbColor(0x00808000));
    auto* panel = window.findChild<ui::Panel3D*>("AboutPanel");
    EXPECT_EQ(panel->BackColor(), ui::kLightGrey);
    EXPECT_TRUE(window.findChild<ui::ShapeRect*>("VersionFrame")->Rounded());
    for (const char* name : {"SheetWindow", "Sheet"})
        EXPECT_EQ(window.findChild<QWidget*>(name)->palette().color(QPalette::Window),
                  ui::kLightGrey)
            << name;

    QScrollBar* scroll = Scroll(&window);
    EXPECT_EQ(scroll->orientation(), Qt::Vertical);
    EXPECT_EQ(scroll->minimum(), 0);
    // The maximum is also the divisor of the scrolling formula: at 20 the sheet has moved up by
    // its whole height.
    EXPECT_EQ(scroll->maximum(), 20);
    EXPECT_EQ(scroll->value(), 0);
}

TEST(AboutWindowLayout, WarrantyTextFitsItsLabel) {
    AboutWindow window;
    auto* warranty = window.findChild<QLabel*>("Warranty");
    ASSERT_NE(warranty, nullptr);
    EXPECT_TRUE(warranty->text().startsWith("      This program is provided"));
    EXPECT_TRUE(warranty->text().contains("without warranty"));
    EXPECT_TRUE(warranty->wordWrap());
    // heightForWidth gives the height of the text once wrapped to the label's real width; anything
    // taller would be cut off at the bottom.
    EXPECT_LE(warranty->heightForWidth(warranty->width()), warranty->height());
}

struct ScrollCase {
    const char* name;
    int value;
    int sheetTop; // pixels: -(value / 20) x the sheet's 361 pixels
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutScrolling : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(AboutScrolling, MovesTheSheetUpByItsShareOfTheSheetHeight) {
    AboutWindow window;
    // The sheet has to follow the value at once, even in a window that is not shown.
    Scroll(&window)->setValue(GetParam().value);
    EXPECT_EQ(Sheet(&window)->geometry(), QRect(0, GetParam().sheetTop, 401, 361));
    EXPECT_FALSE(Sheet(&window)->isHidden());
}

// Positions are rounded to the nearest pixel, with an exact half going away from 0. Value 1 gives
// -18.05, so -18; value 10 gives -180.5, so -181; value 19 gives -342.95, so -343.
const ScrollCase kScrollCases[] = {
    {"Top", 0, 0},      {"OneStep", 1, -18},       {"OnePage", 9, -162},
    {"Half", 10, -181}, {"OneBelowEnd", 19, -343}, {"End", 20, -361},
};

INSTANTIATE_TEST_SUITE_P(Table, AboutScrolling, ::testing::ValuesIn(kScrollCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AboutScrollingText, AtTheEndShowsNothingAndBackAtTheTopShowsTheWarranty) {
    AboutWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The surrounding SheetWindow is rendered rather than the sheet, because it clips the sheet to
    // what the user can see.
    QWidget* sheetWindow = window.findChild<QWidget*>("SheetWindow");
    const int inkAtStart = InkPixels(sheetWindow);
    EXPECT_GT(inkAtStart, 200) << "the warranty text is visible at first";

    Scroll(&window)->setValue(20);
    // The sheet's top is now at -361 and its height is 361, so it ends just above the visible area
    // and plain background remains.
    EXPECT_EQ(InkPixels(sheetWindow), 0);

    Scroll(&window)->setValue(0);
    // An exact match with the first count shows that scrolling back restores the same picture.
    EXPECT_EQ(InkPixels(sheetWindow), inkAtStart);
}

// Gives each test a window of its own that is shown and active. If activation fails, the assertion
// in SetUp makes GoogleTest skip the test body, since the focus checks would mean nothing.
class AboutShown : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    AboutWindow window;
};

TEST_F(AboutShown, ArrowPageAndEndKeysScroll) {
    QScrollBar* scroll = Scroll(&window);
    ASSERT_EQ(QApplication::focusWidget(), scroll);
    // Keys go to the native window instead of the scroll bar, so Qt delivers them to whichever
    // control has the focus, as with real typing.
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(scroll->value(), AboutWindow::kScrollArrowStep);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    EXPECT_EQ(scroll->value(), AboutWindow::kScrollArrowStep + AboutWindow::kScrollPageStep);
    QTest::keyClick(window.windowHandle(), Qt::Key_End);
    EXPECT_EQ(scroll->value(), 20);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    // A page down at the end must stay at the maximum and not run past it.
    EXPECT_EQ(scroll->value(), 20);
    QTest::keyClick(window.windowHandle(), Qt::Key_Up);
    EXPECT_EQ(scroll->value(), 19);
    // Value 19 of 20 moves the sheet by 342.95 pixels, rounded to 343, so the sheet followed the
    // keys as well.
    EXPECT_EQ(Sheet(&window)->y(), -343);
}

TEST_F(AboutShown, SheetHandsTheFocusOnToScroll) {
    // The focus is moved away first; it starts on Scroll, and the check below would otherwise pass
    // without any hand-over.
    window.findChild<QPushButton*>("OkBtn")->setFocus();
    QTest::mouseClick(Sheet(&window), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), Scroll(&window));
    window.findChild<QPushButton*>("OkBtn")->setFocus();
    // The same hand-over for focus given by code, without a mouse click.
    Sheet(&window)->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), Scroll(&window));
}

// Qt by itself would give the focus back to the control that had it, here OkBtn. The window has to
// override that on activation, and the second window exists to take the activation away.
TEST_F(AboutShown, FocusReturnsToScrollWhenTheWindowBecomesActiveAgain) {
    window.findChild<QPushButton*>("OkBtn")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window.findChild<QPushButton*>("OkBtn"));
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), Scroll(&window));
}

// The program's about window outlives a single showing, so it is destroyed before and after each
// test. Otherwise a scroll position left by one test would show up in the next.
class ShowingAbout : public ui::testing::UiTest {
protected:
    void SetUp() override { DestroyAboutProgram(); }
    void TearDown() override {
        DestroyAboutProgram();
        UiTest::TearDown();
    }
};

TEST_F(ShowingAbout, IsShownModallyWithTheFocusOnScroll) {
    bool acted = false;
    // Queued before the showing because ShowAboutProgram does not return until the window is
    // hidden or closed. The action must therefore end the showing itself, here by clicking Ok.
    ui::QueueModalAction([&](QDialog* window) {
        acted = true;
        EXPECT_TRUE(window->isModal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), Scroll(window));
        QTest::mouseClick(window->findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
    });
    ShowAboutProgram(nullptr);
    // Without this flag the test could pass with the action not run and its expectations
    // unchecked.
    EXPECT_TRUE(acted);
    ASSERT_EQ(ui::ShownModals().size(), 1u);
    EXPECT_EQ(ui::ShownModals()[0].objectName, "AboutProgram");
    EXPECT_EQ(ui::ShownModals()[0].windowTitle, "About  Tav Calculator");
}

TEST_F(ShowingAbout, OkHidesItAndTheNextShowingKeepsTheScrollPosition) {
    // A QPointer turns null when its window is deleted, which is how hiding and destroying are
    // told apart below.
    QPointer<QDialog> first;
    ui::QueueModalAction([&](QDialog* window) {
        first = window;
        Scroll(window)->setValue(12);
        QTest::mouseClick(window->findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
    });
    ShowAboutProgram(nullptr);
    ASSERT_NE(first, nullptr) << "Ok must hide the window, not destroy it";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(ExistingAboutProgram(), first.data());

    ui::QueueModalAction([&](QDialog* window) {
        EXPECT_EQ(window, first.data());
        EXPECT_EQ(Scroll(window)->value(), 12);
        // 12 / 20 x 361 is 216.6, rounded to 217: the sheet has kept its place along with the
        // scroll bar's value.
        EXPECT_EQ(Sheet(window)->y(), -217);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), Scroll(window));
        // Alt+O is the shortcut from the caption "&Ok", so this showing ends by keyboard while the
        // focus is on Scroll.
        QTest::keyClick(window->windowHandle(), Qt::Key_O, Qt::AltModifier);
    });
    ShowAboutProgram(nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(ui::ShownModals().size(), 2u);
}

TEST_F(ShowingAbout, EnterHidesItWhileTheFocusStaysOnScroll) {
    QPointer<QDialog> shown;
    ui::QueueModalAction([&](QDialog* window) {
        shown = window;
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(QApplication::focusWidget(), Scroll(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(Scroll(window)->value(), 1);
        // Sent to the scroll bar, which has no use for Return, so the key has to travel on to the
        // window and hide it from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ShowAboutProgram(nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    // The value set by the arrow key is unchanged, so Return did not scroll.
    EXPECT_EQ(Scroll(shown)->value(), 1);
}

TEST_F(ShowingAbout, ClosingFromTheTitleBarDestroysItAndTheNextShowingStartsAnew) {
    QPointer<QDialog> first;
    ui::QueueModalAction([&](QDialog* window) {
        first = window;
        Scroll(window)->setValue(7);
        window->close();
    });
    ShowAboutProgram(nullptr);
    // No events are processed in between: the window must already be deleted when ShowAboutProgram
    // returns, not merely scheduled for deletion.
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(ExistingAboutProgram(), nullptr);

    ui::QueueModalAction([&](QDialog* window) {
        // Value 0 instead of the 7 set before shows that this is a new window.
        EXPECT_EQ(Scroll(window)->value(), 0);
        EXPECT_EQ(Sheet(window)->y(), 0);
        window->findChild<QPushButton*>("OkBtn")->click();
    });
    ShowAboutProgram(nullptr);
    EXPECT_NE(ExistingAboutProgram(), nullptr);
}

// Shown first at start-up without a parent, later from the calculator window,
// which then owns it.
TEST_F(ShowingAbout, IsOwnedByTheCalculatorOnceShownFromIt) {
    // Unlike a queued action, this handler stays in force for both showings below and hides the
    // window each time.
    ui::ScopedModalHandler hide([](QDialog* window) { window->hide(); });
    ShowAboutProgram(nullptr);
    QPointer<AboutWindow> kept = ExistingAboutProgram();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->parentWidget(), nullptr);
    const QPoint position = kept->pos();

    // Allocated by hand because the test deletes it midway to see what happens to the window it
    // owns.
    auto* calculator = new QWidget;
    ShowAboutProgram(calculator);
    EXPECT_EQ(ExistingAboutProgram(), kept.data());
    EXPECT_EQ(kept->parentWidget(), calculator);
    // Changing a widget's parent in Qt can turn it into an embedded child and move it to (0, 0).
    // These two checks require that it stays a separate window at its old position.
    EXPECT_TRUE(kept->isWindow());
    EXPECT_EQ(kept->pos(), position);

    // Deleting a QWidget deletes its children, so the about window goes too, and the program's own
    // pointer to it must not be left dangling.
    delete calculator;
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(ExistingAboutProgram(), nullptr);
}

} // namespace
} // namespace tav
