// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window as the calculator shows it: layout, range editing, the
// buttons, the plot and what the calculator is told.
#include "engine/engine.h"
#include "engine/number_text.h"
#include "graph/graph_window.h"
#include "graph/show_graph_window.h"
#include "tests/graph/fake_calculator_link.h"
#include "tests/graph/graph_test_support.h"
#include "tests/ui/support/drawing_probe.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/drawing_area.h"
#include "ui/file_dialog.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/spin_button.h"
#include "ui/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tav {
namespace {

using testing::kAxisRgb;
using testing::kPointRgb;
using testing::kWhiteRgb;
using ui::DrawingArea;
using ui::SpinButton;
using ui::testing::CountPixels;
using ui::testing::Find;
using ui::testing::PixelOf;

QLineEdit* Box(QWidget* gw, const char* name) {
    return Find<QLineEdit>(gw, name);
}
// Returns the text exactly as the box holds it. The leading blank matters: " 14" is a number the
// window wrote back in the NumberText form, while "14" or "+15" is a text that was typed or set
// and then left alone. The tests below tell the two apart by comparing whole strings.
QString Text(QWidget* gw, const char* name) {
    return Box(gw, name)->text();
}
DrawingArea* AreaOf(QWidget* gw) {
    return Find<DrawingArea>(gw, "Gr");
}

// (x, y) are scale units as the graph shows them, while `offset` is added afterwards in pixels,
// where y grows downwards. So {0, -2} means two pixels higher on the screen, whatever the current
// ranges are.
QRgb RgbAt(const DrawingArea* area, double x, double y, QPoint offset = {}) {
    const QPoint at = PixelOf(*area, x, y) + offset;
    return area->PixelColor(at.x(), at.y()).rgb();
}

// Whether a plotted point lies in the pixel of (x, y) or next to it (the
// samples fall between whole units).
bool PointNear(const DrawingArea* area, double x, double y) {
    // Searches the 3 by 3 block of pixels around the place. The comparison is exact because a
    // plotted point (1, 0, 0) differs from the black of the axes by a single step of red.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (RgbAt(area, x, y, {dx, dy}) == kPointRgb) return true;
    return false;
}

// Plotted pixels away from the axes (drawing the axes again covers the
// points on them).
int CountPointsOffAxes(const DrawingArea* area) {
    // Scale point (0, 0) gives the pixel column of the y axis and the pixel row of the x axis.
    // Both are left out whole, so a count taken before the axes are redrawn equals one taken
    // afterwards.
    const QPoint origin = PixelOf(*area, 0, 0);
    int n = 0;
    for (int y = 0; y < area->PixelHeight(); ++y)
        for (int x = 0; x < area->PixelWidth(); ++x)
            if (x != origin.x() && y != origin.y() && area->PixelColor(x, y).rgb() == kPointRgb)
                ++n;
    return n;
}

// The tick at x = 5 on the x axis shows two pixels above the axis.
bool XTickAt5(const DrawingArea* area) {
    return RgbAt(area, 5, 0, {0, -2}) == kAxisRgb;
}
bool XAxisShown(const DrawingArea* area) {
    // 5.5 lies half a unit from the tick position at 5, about 8 pixels with the default 30 units
    // across 499 pixels, so the black found here is the axis line itself and not a tick.
    return RgbAt(area, 5.5, 0) == kAxisRgb;
}

void Click(QWidget* gw, const char* name) {
    QTest::mouseClick(Find(gw, name), Qt::LeftButton);
}

// Clicks "&START" and returns the points the plot set.
std::vector<DrawingArea::DrawOp> PointsOfStart(GraphWindow& gw) {
    std::vector<DrawingArea::DrawOp> points;
    // The recorder sees drawing operations rather than pixels, so points that fall on the same
    // pixel, or on a point of an earlier plot, still count one by one and in the order they were
    // drawn.
    AreaOf(&gw)->SetRecorder([&](const DrawingArea::DrawOp& op) {
        if (op.kind == DrawingArea::DrawOp::Kind::Point) points.push_back(op);
    });
    Click(&gw, "StartBtn");
    // The recorder refers to the local `points`, so it has to be taken off before this function
    // returns; a later plot would otherwise write to a vector that no longer exists.
    AreaOf(&gw)->SetRecorder({});
    return points;
}

void ClickArrow(QWidget* gw, const char* spin, SpinButton::Arrow arrow) {
    auto* button = Find<SpinButton>(gw, spin);
    // A spin button is one widget with two arrows, so the click must be aimed at the middle of the
    // wanted one; a click without a position would land in the centre of the widget.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->ArrowRect(arrow).center());
}

// Types into a range box as a user would: click into it, replace its text.
void TypeInto(QWidget* gw, const char* name, const QString& text) {
    QLineEdit* box = Box(gw, name);
    // The click gives the box the real keyboard focus, which the tests about leaving a box depend
    // on. Texts put in with setText() take neither the focus nor this path, and other tests use
    // that to get unchecked values into the window.
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Fixture for tests that drive the real window through its modal display. Each test sets
// `link.expression`, passes its steps to Open(), and then looks at what `link` recorded or opens
// the window again to see what was kept.
class GraphWindowTest : public testing::GraphTest {
protected:
    void SetUp() override {
        testing::GraphTest::SetUp();
        calculator = std::make_unique<QWidget>();
    }
    void TearDown() override {
        // "&Edit" only hides the window, so it would carry its ranges and options into the next
        // test if it were not destroyed here. It goes first, while the calculator widget it was
        // shown for still exists.
        DestroyGraphWindow();
        calculator.reset();
        testing::GraphTest::TearDown();
    }

    // Shows the graph window and runs `body` inside its modal display; if
    // the window is still shown afterwards, "&Edit" hides it.
    void Open(std::function<void(GraphWindow&)> body) {
        // The action has to be queued before ShowGraphWindow(), because that call returns only
        // when the modal display is over. An ASSERT_ that fails inside `body` leaves just that
        // lambda: the lines after it still hide the window, and the test then carries on after
        // Open().
        ui::QueueModalAction([body](QDialog* shown) {
            // Some bodies destroy the window, by DestroyGraphWindow() or close(). The guarded
            // pointer then turns null, so the visibility check at the end does not touch a deleted
            // dialog.
            QPointer<QDialog> gw(shown);
            // The offscreen platform does not always hand the activation of
            // a window shown again to the widgets; a desktop does.
            if (!QTest::qWaitFor([shown] { return shown->isActiveWindow(); }, 500))
                QApplication::setActiveWindow(shown);
            // Every showing, the first and any later one, activates the
            // window and so puts the focus on Gr.
            EXPECT_EQ(QApplication::focusWidget(), AreaOf(shown));
            body(*static_cast<GraphWindow*>(shown));
            if (gw && gw->isVisible()) Click(gw, "EditBtn");
        });
        ShowGraphWindow(calculator.get(), link);
    }

    // Passed to ShowGraphWindow() as the calculator's window. It stays hidden except in the test
    // that needs a second window of this application to take the activation.
    std::unique_ptr<QWidget> calculator;
    testing::FakeCalculatorLink link;
};

// One control and its design place. The numbers are twips relative to `parent`, not to the window.
// At 15 twips to a pixel, Gr is 7515 / 15 = 501 pixels wide, and the drawing area reports 499
// pixels to draw on.
struct PlaceCase {
    const char* name;
    const char* parent;
    int left, top, width, height;
};

class GraphLayoutTest : public GraphWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(GraphLayoutTest, ControlSitsAtItsDesignPlace) {
    const PlaceCase& c = GetParam();
    Open([&](GraphWindow& gw) {
        QWidget* control = Find(&gw, c.name);
        ASSERT_NE(control, nullptr);
        // The geometry is relative to the parent widget, so the numbers checked next mean the
        // right place only if the control sits in the expected frame.
        EXPECT_EQ(control->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(control->geometry(), ui::TwipsRect(c.left, c.top, c.width, c.height));
        // Qt reports a widget as visible only when all its ancestors are shown as well, so this
        // has to be checked while the modal display is running.
        EXPECT_TRUE(control->isVisible());
    });
}

// The control name doubles as the test name, so each may appear only once and may hold only
// letters, digits and underscores. The two "~" labels share the name Label3 and are therefore
// checked in CaptionColoursAndFonts instead.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphLayoutTest,
    ::testing::Values(PlaceCase{"Frame3D1", "tavClientArea", 60, 0, 7755, 5835},
                      PlaceCase{"Gr", "Frame3D1", 120, 180, 7515, 4635},
                      PlaceCase{"StartBtn", "Frame3D1", 120, 4920, 1095, 375},
                      PlaceCase{"EditBtn", "Frame3D1", 120, 5340, 1095, 375},
                      PlaceCase{"RoughOpt", "Frame3D1", 1320, 4920, 1095, 375},
                      PlaceCase{"ClrGr", "Frame3D1", 1320, 5340, 1095, 375},
                      PlaceCase{"Panel3D1", "Frame3D1", 2520, 4920, 3855, 795},
                      PlaceCase{"MarksOpt", "Frame3D1", 6480, 4920, 1095, 375},
                      PlaceCase{"DefaultBtn", "Frame3D1", 6480, 5340, 1095, 375},
                      PlaceCase{"Label1", "Panel3D1", 120, 120, 810, 195},
                      PlaceCase{"xRange_from", "Panel3D1", 1020, 60, 1005, 315},
                      PlaceCase{"Spin_XFrom", "Panel3D1", 2040, 60, 195, 315},
                      PlaceCase{"xRange_to", "Panel3D1", 2520, 60, 1005, 315},
                      PlaceCase{"Spin_XTo", "Panel3D1", 3540, 60, 195, 315},
                      PlaceCase{"Label2", "Panel3D1", 120, 480, 810, 195},
                      PlaceCase{"yRange_from", "Panel3D1", 1020, 420, 1005, 315},
                      PlaceCase{"Spin_YFrom", "Panel3D1", 2040, 420, 195, 315},
                      PlaceCase{"yRange_to", "Panel3D1", 2520, 420, 1005, 315},
                      PlaceCase{"Spin_YTo", "Panel3D1", 3540, 420, 195, 315}),
    [](const auto& row) { return row.param.name; });

TEST_F(GraphWindowTest, WindowCaptionsAndInitialValues) {
    Open([&](GraphWindow& gw) {
        EXPECT_EQ(gw.objectName(), "GW");
        EXPECT_EQ(gw.windowTitle(), "Tav Calc Graph");
        EXPECT_EQ(gw.pos(), QPoint(ui::Twips(1080), ui::Twips(585)));
        EXPECT_EQ(gw.size(), QSize(ui::Twips(7875), ui::Twips(5895)));
        // Equal minimum and maximum sizes leave the user nothing to resize, which is how the fixed
        // border shows up in Qt.
        EXPECT_EQ(gw.minimumSize(), gw.maximumSize()); // fixed border
        EXPECT_FALSE(gw.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(gw.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(gw.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(gw.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

        EXPECT_EQ(Find<QPushButton>(&gw, "StartBtn")->text(), "&START");
        EXPECT_EQ(Find<QPushButton>(&gw, "EditBtn")->text(), "&Edit");
        EXPECT_EQ(Find<QPushButton>(&gw, "ClrGr")->text(), "&Clear");
        EXPECT_EQ(Find<QPushButton>(&gw, "DefaultBtn")->text(), "&Default");
        EXPECT_EQ(Find<ui::Check3D>(&gw, "RoughOpt")->text(), "&Rough Dr.");
        EXPECT_EQ(Find<ui::Check3D>(&gw, "MarksOpt")->text(), "&Marks");
        EXPECT_FALSE(Find<ui::Check3D>(&gw, "RoughOpt")->isChecked());
        EXPECT_TRUE(Find<ui::Check3D>(&gw, "MarksOpt")->isChecked());
        EXPECT_EQ(Find<QLabel>(&gw, "Label1")->text(), "X Range:");
        EXPECT_EQ(Find<QLabel>(&gw, "Label2")->text(), "Y Range:");
        EXPECT_EQ(Text(&gw, "xRange_from"), "-15");
        // The plus sign belongs to the preset text. A value written back by the window would read
        // " 15", so this also shows that opening the window does not rewrite the boxes.
        EXPECT_EQ(Text(&gw, "xRange_to"), "+15");
        EXPECT_EQ(Text(&gw, "yRange_from"), "-10");
        EXPECT_EQ(Text(&gw, "yRange_to"), "+10");
        // The window keeps a pixel width of its own beside the drawing area's. It is 0 until
        // "&START" applies the ranges and 499 afterwards, as
        // StartWithXDrawsTheDiagonalAndEmptiesTheDisplay checks.
        EXPECT_EQ(gw.PixelWidth(), 0); // not applied yet
        EXPECT_EQ(AreaOf(&gw)->PixelWidth(), 499);
    });
}

TEST_F(GraphWindowTest, CaptionColoursAndFonts) {
    Open([&](GraphWindow& gw) {
        const QColor darkBlue(0x00, 0x00, 0x80);
        EXPECT_EQ(Find<ui::Button3D>(&gw, "StartBtn")->CaptionColor(), darkBlue);
        EXPECT_EQ(Find<ui::Button3D>(&gw, "EditBtn")->CaptionColor(), darkBlue);
        EXPECT_NE(Find<ui::Button3D>(&gw, "ClrGr")->CaptionColor(), darkBlue);

        // The expected font comes from the same DesignFont() helper, so the test compares family
        // and pixel size without fixing which installed font is finally used to draw them.
        const QFont form = ui::DesignFont("MS Sans Serif", 8.25, true);
        for (const char* name :
             {"StartBtn", "EditBtn", "RoughOpt", "ClrGr", "MarksOpt", "DefaultBtn", "Label1",
              "Label2", "xRange_from", "xRange_to", "yRange_from", "yRange_to"}) {
            const QFont font = Find(&gw, name)->font();
            EXPECT_EQ(font.family(), form.family()) << name;
            EXPECT_EQ(font.pixelSize(), form.pixelSize()) << name;
            EXPECT_TRUE(font.bold()) << name;
        }
        // Both range rows have a tilde with the same object name, so they are fetched as a list.
        // The size is asserted before indexing, and the two geometries at the end also fix the
        // order: the x row at 120 first, then the y row at 480.
        const auto tildes = gw.findChildren<QLabel*>("Label3");
        ASSERT_EQ(tildes.size(), 2);
        for (const QLabel* tilde : tildes) {
            EXPECT_EQ(tilde->text(), "~");
            EXPECT_EQ(tilde->font().family(), "MS Sans Serif");
            EXPECT_EQ(tilde->font().pixelSize(), ui::DesignPixelSize(13.5));
            EXPECT_FALSE(tilde->font().bold());
        }
        EXPECT_EQ(tildes[0]->geometry(), ui::TwipsRect(2280, 120, 165, 195));
        EXPECT_EQ(tildes[1]->geometry(), ui::TwipsRect(2280, 480, 165, 195));
    });
}

TEST_F(GraphWindowTest, TabOrderFollowsTheDesign) {
    Open([&](GraphWindow& gw) {
        QStringList order;
        // Qt's focus chain is a ring through every widget of the window, labels and frames
        // included. The walk starts at the first stop of the design, keeps the widgets that accept
        // Tab, and ends when it comes round to the start again.
        QWidget* w = Find(&gw, "xRange_from");
        do {
            if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w->objectName() != "xRange_from");
        EXPECT_EQ(order,
                  QStringList({"xRange_from", "xRange_to", "yRange_from", "yRange_to", "StartBtn",
                               "EditBtn", "MarksOpt", "DefaultBtn", "RoughOpt", "ClrGr", "Gr"}));
    });
}

TEST_F(GraphWindowTest, OpeningDrawsAxesWithTicksAndFocusesGr) {
    Open([&](GraphWindow& gw) {
        const DrawingArea* gr = AreaOf(&gw);
        EXPECT_TRUE(XAxisShown(gr));
        EXPECT_TRUE(XTickAt5(gr));
        EXPECT_EQ(QApplication::focusWidget(), gr);
        EXPECT_EQ(ui::ModalDepth(), 1);
    });
    // The list of shown modals outlives the display, so it can be read after Open() has returned,
    // when the depth is no longer 1.
    EXPECT_EQ(ui::ShownModals().back().objectName, "GW");
}

TEST_F(GraphWindowTest, StartWithXDrawsTheDiagonalAndEmptiesTheDisplay) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        const DrawingArea* gr = AreaOf(&gw);
        EXPECT_EQ(Text(&gw, "xRange_from"), "-15"); // as typed, not rewritten
        EXPECT_EQ(Text(&gw, "xRange_to"), "+15");
        EXPECT_EQ(Text(&gw, "yRange_from"), "-10");
        EXPECT_EQ(Text(&gw, "yRange_to"), "+10");
        EXPECT_EQ(gw.PixelWidth(), 499);
        // The line y = x passes through (5, 5) and (-7, -7). At (5, 3) it is two units away, about
        // 30 pixels with 307 pixels for 20 units, far outside the one pixel that PointNear()
        // tolerates.
        EXPECT_TRUE(PointNear(gr, 5, 5));
        EXPECT_TRUE(PointNear(gr, -7, -7));
        EXPECT_FALSE(PointNear(gr, 5, 3));
        EXPECT_TRUE(XTickAt5(gr));
        EXPECT_TRUE(gw.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), gr);
    });
    EXPECT_EQ(link.clears, 1);
    EXPECT_TRUE(link.errors.empty());
}

TEST_F(GraphWindowTest, SineOfAmplitudeFiveInRadians) {
    link.expression = "sin (x) * 5";
    Open([&](GraphWindow& gw) {
        const auto points = PointsOfStart(gw);
        ASSERT_EQ(points.size(), 500u); // every sample lies within -10..10
        // Each extreme starts at the opposite edge of the y range, so the first sample replaces
        // both.
        double top = -10, bottom = 10;
        int crossings = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            top = std::max(top, points[i].from.y());
            bottom = std::min(bottom, points[i].from.y());
            // Zero counts as not negative, so a sample exactly on the axis cannot make one
            // crossing count twice.
            if (i > 0 && (points[i - 1].from.y() < 0) != (points[i].from.y() < 0)) ++crossings;
        }
        // Samples are 30 / 499, about 0.06, apart, so one lies within about 0.03 of each peak.
        // There 5 * sin has dropped by only about 0.002, well inside the tolerance. In degrees the
        // curve would not get past 1.3, so this also depends on the radians set by the fixture.
        EXPECT_NEAR(top, 5, 0.01);
        EXPECT_NEAR(bottom, -5, 0.01);
        // The sine is zero at 0 and at plus and minus 1, 2, 3 and 4 pi. Four pi is 12.57 and still
        // inside the range, five pi is 15.7 and outside, which gives 1 + 2 * 4 = 9.
        EXPECT_EQ(crossings, 9); // 30 / 2pi: almost five periods
    });
}

TEST_F(GraphWindowTest, SyntaxErrorHidesTheWindowAndReportsToTheCalculator) {
    link.expression = "2x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        EXPECT_FALSE(gw.isVisible());
        const DrawingArea* gr = AreaOf(&gw);
        // The whole area is white: the old picture is wiped before the error is found, and the
        // axes are not drawn again on this path.
        EXPECT_EQ(CountPixels(*gr, kWhiteRgb), gr->PixelWidth() * gr->PixelHeight()); // no axes
    });
    // The window is hidden, not destroyed, so the user returns to the same ranges after correcting
    // the expression. Position 2 is the second character, the x that follows the 2 without an
    // operator.
    EXPECT_TRUE(GraphWindowExists());
    ASSERT_EQ(link.errors.size(), 1u);
    EXPECT_EQ(link.errors[0].message, "Syntax Error");
    EXPECT_EQ(link.errors[0].errPos, 2);
    EXPECT_EQ(link.clears, 0);
}

TEST_F(GraphWindowTest, EmptyExpressionOnlyAppliesTheRanges) {
    link.expression = "";
    Open([&](GraphWindow& gw) {
        Find<QLineEdit>(&gw, "xRange_from")->setText("-5"); // not yet applied
        Click(&gw, "StartBtn");
        // "&START" reads the boxes even when there is nothing to plot, so a text set without
        // leaving the box takes effect here. The display is not emptied and no error is reported.
        EXPECT_EQ(AreaOf(&gw)->ScaleLeft(), -5.0f);
        EXPECT_TRUE(XAxisShown(AreaOf(&gw)));
    });
    // The single read is the one that finds the expression empty, and it happens before the
    // hourglass is put up.
    EXPECT_EQ(link.hourglassAtRead, std::vector<bool>({false}));
    EXPECT_EQ(link.clears, 0);
    EXPECT_TRUE(link.errors.empty());
}

TEST_F(GraphWindowTest, HourglassWhileSampling) {
    link.expression = "x";
    Open([&](GraphWindow& gw) { Click(&gw, "StartBtn"); });
    // Read once to see whether there is anything to plot, then again for the
    // plot itself under the hourglass.
    EXPECT_EQ(link.hourglassAtRead, std::vector<bool>({false, true}));
    // Qt keeps override cursors on a stack, so each one set must also be restored. A null result
    // shows that the plot left none behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GraphWindowTest, RoughDraftHalvesTheSamples) {
    // Always 0, so every sample lies inside the y range and the number of points set equals the
    // number of samples taken.
    link.expression = "x*0";
    std::vector<int> counts;
    Open([&](GraphWindow& gw) {
        for (const bool rough : {false, true}) {
            Find<ui::Check3D>(&gw, "RoughOpt")->setChecked(rough);
            counts.push_back(static_cast<int>(PointsOfStart(gw).size()));
        }
    });
    EXPECT_EQ(counts, std::vector<int>({500, 251})); // 499 and 250 intervals
}

TEST_F(GraphWindowTest, EditKeepsThePlotForTheNextShowing) {
    link.expression = "x";
    int before = 0;
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        Click(&gw, "RoughOpt");
        Click(&gw, "MarksOpt"); // erases the plot: plot again without ticks
        Click(&gw, "StartBtn");
        // Counted without the pixels on the axes, because the next showing draws the axes over the
        // kept plot and would hide the points there.
        before = CountPointsOffAxes(AreaOf(&gw));
        Click(&gw, "EditBtn");
        EXPECT_FALSE(gw.isVisible());
    });
    ASSERT_GT(before, 0);
    Open([&](GraphWindow& gw) {
        EXPECT_EQ(CountPointsOffAxes(AreaOf(&gw)), before);
        EXPECT_TRUE(Find<ui::Check3D>(&gw, "RoughOpt")->isChecked());
        EXPECT_FALSE(Find<ui::Check3D>(&gw, "MarksOpt")->isChecked());
        EXPECT_FALSE(XTickAt5(AreaOf(&gw)));
        EXPECT_EQ(QApplication::focusWidget(), AreaOf(&gw));
    });
    // Each showing is recorded, so two entries for one window confirm that the second Open()
    // really displayed it again.
    EXPECT_EQ(ui::ShownModals().size(), 2u);
}

TEST_F(GraphWindowTest, EditRunsTheCheckOfTheBoxBeingLeft) {
    Open([&](GraphWindow& gw) {
        TypeInto(&gw, "xRange_from", "20");
        // The access key presses the button without a mouse click moving the focus first, so the
        // box still holds an unchecked "20". The window must check it on the way out: 20 lies
        // beyond the right end 15 and becomes 15 - 1 = 14, which the next showing finds in both
        // the box and the scale.
        QTest::keyClick(&gw, Qt::Key_E, Qt::AltModifier); // "&Edit" by its access key
        EXPECT_FALSE(gw.isVisible());
    });
    Open([&](GraphWindow& gw) {
        EXPECT_EQ(Text(&gw, "xRange_from"), " 14");
        EXPECT_EQ(AreaOf(&gw)->ScaleLeft(), 14.0f);
    });
}

// Destroying the window is the opposite of hiding it with "&Edit": the changed range and the
// ticked option are gone, and the next showing builds a window with the preset values, from -15 to
// +15 and so 30 units wide.
TEST_F(GraphWindowTest, CalculationModeDestroysTheWindow) {
    Open([&](GraphWindow& gw) {
        ClickArrow(&gw, "Spin_XTo", SpinButton::Arrow::Up);
        Click(&gw, "RoughOpt");
    });
    ASSERT_TRUE(GraphWindowExists());
    DestroyGraphWindow();
    EXPECT_FALSE(GraphWindowExists());
    EXPECT_EQ(CurrentGraphWindow(), nullptr);
    Open([&](GraphWindow& gw) {
        EXPECT_EQ(Text(&gw, "xRange_to"), "+15");
        EXPECT_FALSE(Find<ui::Check3D>(&gw, "RoughOpt")->isChecked());
        EXPECT_EQ(AreaOf(&gw)->ScaleWidth(), 30.0f);
    });
}

TEST_F(GraphWindowTest, DestroyedWhileARangeBoxHasTheFocus) {
    Open([&](GraphWindow& gw) {
        TypeInto(&gw, "xRange_from", "20");
        // Without the focus in the box, destroying the window would cause no leaving event at all
        // and the test would prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), Box(&gw, "xRange_from"));
        DestroyGraphWindow(); // leaving the box must not reach the dying window
    });
    EXPECT_FALSE(GraphWindowExists());
}

TEST_F(GraphWindowTest, CloseBoxDestroysTheWindow) {
    Open([&](GraphWindow& gw) {
        ClickArrow(&gw, "Spin_XTo", SpinButton::Arrow::Up);
        // Closing by the title bar ends the display and deletes the window, so the spun value "
        // 16" is lost. After that, Open() finds its pointer null and does not click "&Edit".
        gw.close();
    });
    EXPECT_FALSE(GraphWindowExists());
    EXPECT_EQ(calculator->findChild<GraphWindow*>(), nullptr);
    Open([&](GraphWindow& gw) { EXPECT_EQ(Text(&gw, "xRange_to"), "+15"); });
}

TEST_F(GraphWindowTest, EscOutsideTheBoxesDoesNotCloseTheWindow) {
    Open([&](GraphWindow& gw) {
        // A QDialog normally closes on Esc. This window must not, whether the key reaches the
        // drawing area as here or a range box, where it applies the text as Enter does.
        QTest::keyClick(AreaOf(&gw), Qt::Key_Escape);
        EXPECT_TRUE(gw.isVisible());
    });
    EXPECT_TRUE(GraphWindowExists());
}

// One click on a spin arrow. The rows share one rule: a step is taken only if the two ends stay at
// least 1 apart. From 13 to 14 with the other end at 15 leaves 1 and is accepted, from 14 to 15
// leaves 0 and is refused.
struct WindowSpinCase {
    const char* name;
    const char* spin;
    SpinButton::Arrow arrow;
    const char* box;
    const char* start; // text of `box` before
    const char* other; // the other end of that axis, box name and text
    const char* otherText;
    const char* expected; // text of `box` after
    // False for a refused step, which must leave the plot as well as the text untouched.
    bool erases;
};

class GraphSpinTest : public GraphWindowTest,
                      public ::testing::WithParamInterface<WindowSpinCase> {};

TEST_P(GraphSpinTest, ChangesWriteBackAndEraseThePlot) {
    const WindowSpinCase& c = GetParam();
    link.expression = "x*0"; // a line along the x axis
    Open([&](GraphWindow& gw) {
        Box(&gw, c.box)->setText(c.start);
        Box(&gw, c.other)->setText(c.otherText);
        // Applies the texts set above and gives the click something to erase. The assertion that
        // follows makes sure of this, since "no points left" would otherwise hold from the start.
        Click(&gw, "StartBtn");
        ASSERT_GT(CountPixels(*AreaOf(&gw), kPointRgb), 0);
        ClickArrow(&gw, c.spin, c.arrow);
        EXPECT_EQ(Text(&gw, c.box), c.expected);
        EXPECT_EQ(CountPixels(*AreaOf(&gw), kPointRgb) == 0, c.erases);
    });
}

// Accepted steps come back in the NumberText form (" 14"), refused ones keep the original text
// ("14"). YToDownRefused shows that the gap counts and not just the order: 0.5 - 1 = -0.5 is still
// above -1, but only by 0.5.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphSpinTest,
    ::testing::Values(WindowSpinCase{"XFromDownFromInitial", "Spin_XFrom", SpinButton::Arrow::Down,
                                     "xRange_from", "-15", "xRange_to", "+15", "-16", true},
                      WindowSpinCase{"XFromUpWithEnds13And15", "Spin_XFrom", SpinButton::Arrow::Up,
                                     "xRange_from", "13", "xRange_to", "15", " 14", true},
                      WindowSpinCase{"XFromUpWithEnds14And15Refused", "Spin_XFrom",
                                     SpinButton::Arrow::Up, "xRange_from", "14", "xRange_to", "15",
                                     "14", false},
                      WindowSpinCase{"XToUp", "Spin_XTo", SpinButton::Arrow::Up, "xRange_to", "+15",
                                     "xRange_from", "-15", " 16", true},
                      WindowSpinCase{"XToDownRefused", "Spin_XTo", SpinButton::Arrow::Down,
                                     "xRange_to", "15", "xRange_from", "14", "15", false},
                      WindowSpinCase{"YFromUp", "Spin_YFrom", SpinButton::Arrow::Up, "yRange_from",
                                     "-10", "yRange_to", "+10", "-9", true},
                      WindowSpinCase{"YFromDown", "Spin_YFrom", SpinButton::Arrow::Down,
                                     "yRange_from", "-10", "yRange_to", "+10", "-11", true},
                      WindowSpinCase{"YToUp", "Spin_YTo", SpinButton::Arrow::Up, "yRange_to", "+10",
                                     "yRange_from", "-10", " 11", true},
                      WindowSpinCase{"YToDownRefused", "Spin_YTo", SpinButton::Arrow::Down,
                                     "yRange_to", "0.5", "yRange_from", "-1", "0.5", false}),
    [](const auto& row) { return row.param.name; });

TEST_F(GraphWindowTest, HeldSpinArrowRepeats) {
    Open([&](GraphWindow& gw) {
        auto* spin = Find<SpinButton>(&gw, "Spin_XFrom");
        // Delays of one millisecond let many repeats fit into the 60 milliseconds of holding, so
        // the test is quick and yet does not depend on an exact number of them.
        spin->SetInitialDelay(1);
        spin->SetRepeatInterval(1);
        const QPoint down = spin->ArrowRect(SpinButton::Arrow::Down).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, down);
        QTest::qWait(60);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, down);
        const double left = NumericPrefix(Text(&gw, "xRange_from").toStdString());
        // The press alone gives -16 and two repeats give -18, the first value below -17. The scale
        // is compared with the same number, because each step is applied at once and not on
        // release.
        EXPECT_LT(left, -17); // the press and at least two repeats
        EXPECT_EQ(AreaOf(&gw)->ScaleLeft(), static_cast<float>(left));
        const QString after = Text(&gw, "xRange_from");
        QTest::qWait(20);
        EXPECT_EQ(Text(&gw, "xRange_from"), after); // released: no more
    });
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

class GraphApplyKeyTest : public GraphWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GraphApplyKeyTest, ChecksAppliesAndMovesTheFocusToGr) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        // Typing alone changes neither the scale nor the plot; both follow only when the key is
        // sent to the box.
        TypeInto(&gw, "xRange_from", "20");
        ASSERT_EQ(QApplication::focusWidget(), Box(&gw, "xRange_from"));
        QTest::keyClick(Box(&gw, "xRange_from"), GetParam().key);
        EXPECT_TRUE(gw.isVisible());
        // 20 lies beyond the right end 15, so it is pulled back to 14. The scale then starts at 14
        // and is 15 - 14 = 1 wide.
        EXPECT_EQ(Text(&gw, "xRange_from"), " 14");
        EXPECT_EQ(AreaOf(&gw)->ScaleLeft(), 14.0f);
        EXPECT_EQ(AreaOf(&gw)->ScaleWidth(), 1.0f);
        EXPECT_EQ(CountPixels(*AreaOf(&gw), kPointRgb), 0); // the plot is erased
        EXPECT_EQ(QApplication::focusWidget(), AreaOf(&gw));
    });
}

// Return and the keypad's Enter are separate key codes in Qt, so both need a row. Esc does the
// same here; it does not restore the old text.
INSTANTIATE_TEST_SUITE_P(Graph, GraphApplyKeyTest,
                         ::testing::Values(KeyCase{"Enter", Qt::Key_Return},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter},
                                           KeyCase{"Esc", Qt::Key_Escape}),
                         [](const auto& row) { return row.param.name; });

struct LeaveCase {
    const char* name;
    const char* box;
    const char* typed;
    const char* expected;
    // Expected ScaleLeft, ScaleTop, ScaleWidth and ScaleHeight. The top is the upper y end and the
    // height is negative because y grows upwards: the default 10 and -20 reach down to -10. The
    // values are small whole numbers that a float holds exactly, so they can be compared for
    // equality.
    float L, T, W, H;
};

class GraphLeaveBoxTest : public GraphWindowTest,
                          public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GraphLeaveBoxTest, LeavingABoxChecksAndApplies) {
    const LeaveCase& c = GetParam();
    Open([&](GraphWindow& gw) {
        TypeInto(&gw, c.box, c.typed);
        QTest::keyClick(Box(&gw, c.box), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), Box(&gw, c.box));
        EXPECT_EQ(Text(&gw, c.box), c.expected);
        const DrawingArea* gr = AreaOf(&gw);
        EXPECT_EQ(gr->ScaleLeft(), c.L);
        EXPECT_EQ(gr->ScaleTop(), c.T);
        EXPECT_EQ(gr->ScaleWidth(), c.W);
        EXPECT_EQ(gr->ScaleHeight(), c.H);
    });
}

// The box being left gives way, never the other end. A "to" of -20 with "from" at -15 becomes -15
// + 1 = -14, a lower y end of 12 under a top of 10 becomes 9. Texts that need no correction stay
// as typed, even "abc", which counts as 0 and gives a top of 0 and a height of -10.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphLeaveBoxTest,
    ::testing::Values(LeaveCase{"XFromInOrder", "xRange_from", "-5", "-5", -5, 10, 20, -20},
                      LeaveCase{"XFromBeyondRight", "xRange_from", "20", " 14", 14, 10, 1, -20},
                      LeaveCase{"XToBelowLeft", "xRange_to", "-20", "-14", -15, 10, 1, -20},
                      LeaveCase{"YFromAboveTop", "yRange_from", "12", " 9", -15, 10, 30, -1},
                      LeaveCase{"YToBelowBottom", "yRange_to", "-12", "-9", -15, -9, 30, -1},
                      LeaveCase{"NoNumberCountsAsZero", "yRange_to", "abc", "abc", -15, 0, 30,
                                -10}),
    [](const auto& row) { return row.param.name; });

struct FallbackCase {
    const char* name;
    const char* xFrom;
    const char* xTo;
    const char* yFrom;
    const char* yTo;
};

class GraphFallbackTest : public GraphWindowTest,
                          public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(GraphFallbackTest, UnusableRangesFallBackToTheDefaults) {
    // The ranges are judged when "&START" applies them. If they cannot be used, the boxes get the
    // preset texts back and the plot goes ahead over those, without a message box.
    const FallbackCase& c = GetParam();
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        // Texts set directly bypass the checks of the boxes.
        Box(&gw, "xRange_from")->setText(c.xFrom);
        Box(&gw, "xRange_to")->setText(c.xTo);
        Box(&gw, "yRange_from")->setText(c.yFrom);
        Box(&gw, "yRange_to")->setText(c.yTo);
        Click(&gw, "StartBtn");
        EXPECT_EQ(Text(&gw, "xRange_from"), "-15");
        EXPECT_EQ(Text(&gw, "xRange_to"), "+15");
        EXPECT_EQ(Text(&gw, "yRange_from"), "-10");
        EXPECT_EQ(Text(&gw, "yRange_to"), "+10");
        const DrawingArea* gr = AreaOf(&gw);
        EXPECT_EQ(gr->ScaleLeft(), -15.0f);
        EXPECT_EQ(gr->ScaleWidth(), 30.0f);
        EXPECT_TRUE(PointNear(gr, 5, 5)); // plotted over the defaults
        EXPECT_TRUE(XTickAt5(gr));
    });
    EXPECT_TRUE(ui::ShownMessages().empty());
}

// "abc" reads as 0, so with "0" the two y ends are equal. 1E39 fits a double but is above the
// largest float, about 3.4E38, and -1E400 already reads as minus infinity. 40000 and -40000 lie
// outside -32768 to 32767, which matters because the marks are on by default.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphFallbackTest,
    ::testing::Values(FallbackCase{"EqualXEnds", "5", "5", "-10", "+10"},
                      FallbackCase{"EqualYEnds", "-15", "+15", "abc", "0"},
                      FallbackCase{"BeyondSingle", "-15", "1E39", "-10", "+10"},
                      FallbackCase{"BeyondDouble", "-1E400", "+15", "-10", "+10"},
                      FallbackCase{"XTicksBeyond16Bit", "40000", "40010", "-10", "+10"},
                      FallbackCase{"YTicksBeyond16Bit", "-15", "+15", "-40010", "-40000"}),
    [](const auto& row) { return row.param.name; });

// Counterpart of the 16-bit rows above. With the marks off, "&START" accepts the same kind of
// range, and later redraws by the marks option, "&Clear" or a new showing must not replace it with
// the defaults; they only draw no ticks.
TEST_F(GraphWindowTest, TicksBeyond16BitWithoutMarksAreKeptAndThenLeftOut) {
    Open([&](GraphWindow& gw) {
        Click(&gw, "MarksOpt"); // off: no tick loop to fail
        Box(&gw, "yRange_from")->setText("40000");
        Box(&gw, "yRange_to")->setText("40010");
        Click(&gw, "StartBtn");
        EXPECT_EQ(AreaOf(&gw)->ScaleTop(), 40010.0f); // kept
        Click(&gw, "MarksOpt");                       // on: the ticks do not fit, none are drawn
        EXPECT_EQ(Text(&gw, "yRange_to"), "40010");
        EXPECT_TRUE(Find<ui::Check3D>(&gw, "MarksOpt")->isChecked());
        Click(&gw, "ClrGr");
        EXPECT_EQ(Text(&gw, "yRange_to"), "40010");
    });
    Open([&](GraphWindow& gw) { EXPECT_EQ(Text(&gw, "yRange_to"), "40010"); }); // opening too
}

TEST_F(GraphWindowTest, TheLoopEndsForARangeFarFromZero) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "MarksOpt"); // ticks near 1E8 would not fit 16 bits
        // Near 1E8 neighbouring floats are 8 apart, while a sample step here is 1 / 499. Adding
        // such a step to a single-precision x would never move it. The full 500 points show that
        // the loop still advances and ends, and the y range is chosen so that every y = x value is
        // visible.
        Box(&gw, "xRange_from")->setText("1E8");
        Box(&gw, "xRange_to")->setText("100000001");
        Box(&gw, "yRange_from")->setText("99999990");
        Box(&gw, "yRange_to")->setText("100000010");
        EXPECT_EQ(PointsOfStart(gw).size(), 500u);
        EXPECT_EQ(Text(&gw, "xRange_from"), "1E8");
    });
    EXPECT_EQ(link.clears, 1);
}

TEST_F(GraphWindowTest, ClearErasesThePlotAndKeepsAxesAndTicks) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        // "&Clear" also hands the focus from the clicked button back to Gr, as the marks option
        // and "&Default" do.
        Click(&gw, "ClrGr");
        const DrawingArea* gr = AreaOf(&gw);
        EXPECT_EQ(CountPixels(*gr, kPointRgb), 0);
        EXPECT_TRUE(XAxisShown(gr));
        EXPECT_TRUE(XTickAt5(gr));
        EXPECT_EQ(QApplication::focusWidget(), gr);
    });
}

TEST_F(GraphWindowTest, TogglingMarksErasesThePlotAndSwitchesTheTicks) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        const DrawingArea* gr = AreaOf(&gw);
        Click(&gw, "MarksOpt");
        EXPECT_EQ(CountPixels(*gr, kPointRgb), 0);
        EXPECT_TRUE(XAxisShown(gr));
        EXPECT_FALSE(XTickAt5(gr));
        Click(&gw, "StartBtn");
        EXPECT_FALSE(XTickAt5(gr)); // ApplyRanges follows the option too
        // The access key must take the same path as the mouse: it turns the marks on again, erases
        // the plot made without them and returns the focus to Gr.
        QTest::keyClick(&gw, Qt::Key_M, Qt::AltModifier);
        EXPECT_EQ(CountPixels(*gr, kPointRgb), 0);
        EXPECT_TRUE(XTickAt5(gr));
        EXPECT_EQ(QApplication::focusWidget(), gr);
    });
}

TEST_F(GraphWindowTest, DefaultRestoresTheRangesAndErasesThePlot) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        // Moves one end of each axis, to -16 and 11, so that the restored texts and scale values
        // below differ from what was there before "&Default".
        ClickArrow(&gw, "Spin_XFrom", SpinButton::Arrow::Down);
        ClickArrow(&gw, "Spin_YTo", SpinButton::Arrow::Up);
        Click(&gw, "StartBtn");
        Click(&gw, "DefaultBtn");
        EXPECT_EQ(Text(&gw, "xRange_from"), "-15");
        EXPECT_EQ(Text(&gw, "yRange_to"), "+10");
        const DrawingArea* gr = AreaOf(&gw);
        EXPECT_EQ(gr->ScaleLeft(), -15.0f);
        EXPECT_EQ(gr->ScaleTop(), 10.0f);
        EXPECT_EQ(CountPixels(*gr, kPointRgb), 0);
        EXPECT_TRUE(XTickAt5(gr));
        EXPECT_EQ(QApplication::focusWidget(), gr);
    });
}

TEST_F(GraphWindowTest, FocusReturnsToGrWhenTheWindowIsActivatedAgain) {
    Open([&](GraphWindow& gw) {
        Find(&gw, "DefaultBtn")->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), Find(&gw, "DefaultBtn"));
        // A second window of the same application takes the activation and gives it back. The
        // button had the focus before, so finding it on Gr shows that the activation moved it.
        calculator->show();
        QApplication::setActiveWindow(calculator.get());
        QApplication::setActiveWindow(&gw);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&gw));
        EXPECT_EQ(QApplication::focusWidget(), AreaOf(&gw));
    });
}

TEST_F(GraphWindowTest, BackFromAnotherApplicationTheFocusStaysInTheBox) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        TypeInto(&gw, "xRange_from", "20");
        // No active window at all is how Qt sees a switch to another application. Unlike a change
        // between the program's own windows, this must not count as leaving the box: a check would
        // have turned "20" into " 14" and erased the plot.
        QApplication::setActiveWindow(nullptr); // another application takes the input
        QApplication::setActiveWindow(&gw);
        ASSERT_TRUE(gw.isActiveWindow());
        EXPECT_EQ(QApplication::focusWidget(), Box(&gw, "xRange_from"));
        EXPECT_EQ(Text(&gw, "xRange_from"), "20"); // not applied yet
        EXPECT_GT(CountPixels(*AreaOf(&gw), kPointRgb), 0);
    });
}

TEST_F(GraphWindowTest, AFaultBoxOncePerPlot) {
    std::vector<std::string> boxes;
    SharedEngine().SetFaultNotifier([&](std::string_view d) { boxes.emplace_back(d); });
    // The default range starts at -15, so 250 of the 500 samples raise 0 to a negative power. Only
    // the first fault of a plot may reach the notifier, and the second "&START" must be able to
    // report again. Faults do not stop the plot: the display is emptied both times.
    link.expression = "0^x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        EXPECT_EQ(boxes.size(), 1u);
        Click(&gw, "StartBtn");
    });
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(link.clears, 2);
}

class GraphImageMenuTest : public GraphWindowTest {
protected:
    // Runs the context menu's action with this text on Gr.
    static void Trigger(GraphWindow& gw, const QString& text) {
        // The caller owns the menu. It is built but not shown, and trigger() runs the action's
        // handler before returning, so the menu can be deleted as the function ends.
        std::unique_ptr<QMenu> menu(AreaOf(&gw)->CreateContextMenu(&gw));
        for (QAction* action : menu->actions())
            if (action->text() == text) return action->trigger();
        // A text that matches no entry fails the test here; otherwise the test would go on as if
        // the action had run.
        ADD_FAILURE() << "no menu entry " << text.toStdString();
    }
};

TEST_F(GraphImageMenuTest, CopyImagePutsThePlotOnTheClipboard) {
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        const int before = CountPixels(*AreaOf(&gw), kPointRgb);
        Trigger(gw, "Copy Image");
        const QImage copied = QApplication::clipboard()->image();
        // The picture has the size of the drawing surface, 499 by 307, not that of the control,
        // which is 501 by 309 pixels.
        EXPECT_EQ(copied.size(), QSize(499, 307));
        // QImage treats different pixel formats as unequal, so both sides are brought to the same
        // one before comparing. The same is done for the saved file below, where PNG, being
        // lossless, allows an exact comparison.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  AreaOf(&gw)->Image().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(CountPixels(*AreaOf(&gw), kPointRgb), before);
    });
}

TEST_F(GraphImageMenuTest, SaveImageWritesAPng) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plot.png");
    link.expression = "x";
    Open([&](GraphWindow& gw) {
        Click(&gw, "StartBtn");
        // Answers the file name question in place of the user. It works only while this object
        // lives, so it must be created before Trigger() and stay in the same scope.
        ui::ScopedSaveFileNameResponder name([&](const QString&) { return path; });
        // The menu text ends in the single ellipsis character, not three dots; Trigger() compares
        // the whole text, so the difference matters.
        Trigger(gw, QString::fromUtf8("Save Image\u2026"));
        QImage saved(path);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
                  AreaOf(&gw)->Image().convertToFormat(QImage::Format_RGB32));
        EXPECT_GT(CountPixels(*AreaOf(&gw), kPointRgb), 0);
    });
}

TEST_F(GraphImageMenuTest, FailedSaveSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The subfolder is never created, so writing the file must fail even though the temporary
    // folder itself can be written to.
    const QString path = dir.filePath("missing/plot.png");
    Open([&](GraphWindow& gw) {
        ui::ScopedSaveFileNameResponder name([&](const QString&) { return path; });
        // The error box is modal as well; this responder answers it with OK, so the test does not
        // wait for a user.
        ui::ScopedMessageResponder ok([](const ui::MessageRecord&) { return ui::MsgResult::Ok; });
        Trigger(gw, QString::fromUtf8("Save Image\u2026"));
        EXPECT_TRUE(gw.isVisible());
    });
    // Exactly one message, and it names the path that could not be written. The size is asserted
    // first because the next line reads the first entry.
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_TRUE(ui::ShownMessages()[0].text.contains(path));
}

} // namespace
} // namespace tav
