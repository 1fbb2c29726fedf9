// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing area: user coordinates to pixels, the backing image, refresh,
// the context menu, and drawing speed.
#include "tests/ui/support/drawing_probe.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/colors.h"
#include "ui/drawing_area.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/twips.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace tav::ui {
namespace {

using testing::CountPixels;
using testing::PaintCounter;

// Tests start from an area inside a real, exposed window, since some of them count paint events.
// Those that want rounder numbers resize the area first, allowing for a border pixel on both
// sides: a widget of 102 x 102 has 100 x 100 to draw in.
class Drawing : public testing::UiTest {
protected:
    void SetUp() override {
        area = new DrawingArea(&window);
        area->setObjectName("Gr");
        // At 15 twips to a pixel, 7515 x 4635 is 501 x 309 pixels. The border takes two from both
        // measures, which gives the 499 x 307 that later checks rely on.
        PlaceTwips(area, 120, 180, 7515, 4635); // the graph window's area
        window.resize(540, 340);
        window.show();
        // A fatal failure in SetUp makes gtest skip the test body, so nothing is drawn or grabbed
        // before the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    // Owned by its parent, window, and so not deleted by the fixture.
    DrawingArea* area = nullptr;
};

TEST_F(Drawing, InsideIsMeasuredInLogicalPixels) {
    EXPECT_EQ(area->PixelWidth(), 499);
    EXPECT_EQ(area->PixelHeight(), 307);
    EXPECT_EQ(area->InsideRect(), QRect(1, 1, 499, 307));
    EXPECT_EQ(area->Image().size(), QSize(499, 307) * area->devicePixelRatioF());
    EXPECT_EQ(area->PixelColor(0, 0), kWhite);
    // The grab takes in the border, so its pixels are offset by one from those of PixelColor; the
    // last one is at (500, 308).
    const QImage shown = area->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(0, 0)), kBlack) << "single-line border";
    EXPECT_EQ(QColor(shown.pixel(500, 308)), kBlack);
}

TEST_F(Drawing, XAxisLandsOnTheRowOfYZero) {
    // With top 10 and height -20, y = 0 maps to (0 - 10) / -20 * 300 = 150, a whole number, where
    // a small rounding error would move the line to row 149.
    area->resize(501, 302); // 300 rows: y = 0 falls exactly on row 150
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    area->Line(-15, 0, 15, 0, kBlack);
    for (int x = 0; x < 499; ++x)
        ASSERT_EQ(area->PixelColor(x, 150), kBlack) << x;
    EXPECT_EQ(CountPixels(*area, kBlack.rgb()), 499) << "one row, nothing else";
    // x = 0 maps to 15 / 30 * 499 = 249.5, which belongs to column 249. The lower end, y = -10,
    // maps to 300, one past the last row.
    area->Line(0, 10, 0, -10, kBlack); // the y axis: column 249.5 -> 249
    for (int y = 0; y < 300; ++y)
        ASSERT_EQ(area->PixelColor(249, y), kBlack) << y;
    // White on both sides shows that the axis is one pixel thick, without smoothing. Row 10 is
    // clear of the x axis already drawn on row 150.
    EXPECT_EQ(area->PixelColor(248, 10), kWhite);
    EXPECT_EQ(area->PixelColor(250, 10), kWhite);
}

struct PointCase {
    const char* name;
    float top, height; // the scale's vertical part; x is 0..100 across 100 pixels
    float x, y;
    int px, py; // -1: not drawn
};

class DrawingPoints : public Drawing, public ::testing::WithParamInterface<PointCase> {};

TEST_P(DrawingPoints, LandInThePixelThatHoldsThem) {
    const PointCase& c = GetParam();
    area->resize(102, 102);
    ASSERT_TRUE(area->SetScale(0, c.top, 100, c.height));
    area->Point(c.x, c.y, VbColor(1));
    // px alone decides that nothing is expected; py is not looked at in that case.
    if (c.px < 0) {
        EXPECT_EQ(CountPixels(*area, VbColor(1).rgb()), 0);
        return;
    }
    EXPECT_EQ(area->PixelColor(c.px, c.py), VbColor(1));
    // The count catches a point that spills into its neighbours, which the check of a single pixel
    // would miss.
    EXPECT_EQ(CountPixels(*area, VbColor(1).rgb()), 1);
}

// With height -100 the row is (y - 100) / -100 * 100, so 20.5 gives 79.5 and row 79, while y = 0
// gives 100, one past the last row. The -0.01 case needs rounding down or a test of the sign:
// cutting off the fraction would put it in column 0. Values near the limit of float do not fit an
// int, and a NaN fails ordinary range comparisons, so both must be dropped before the conversion
// to pixels.
const PointCase kPointCases[] = {
    {"YDownwards", 0, 100, 10.5f, 20.5f, 10, 20},
    {"NegativeHeightFlipsY", 100, -100, 10.5f, 20.5f, 10, 79},
    {"TopEdgeIsRowZero", 100, -100, 0, 100, 0, 0},
    {"BottomEdgeIsOutside", 100, -100, 50, 0, -1, -1},
    {"RightEdgeIsOutside", 0, 100, 100, 50, -1, -1},
    {"LeftOfTheArea", 0, 100, -0.01f, 50, -1, -1},
    {"FarAway", 0, 100, 3e38f, -3e38f, -1, -1},
    {"NotANumber", 0, 100, std::numeric_limits<float>::quiet_NaN(), 5, -1, -1},
};

// The row's name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, DrawingPoints, ::testing::ValuesIn(kPointCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Drawing, LinesAreClippedWhateverTheirEnds) {
    area->resize(102, 102);
    ASSERT_TRUE(area->SetScale(0, 100, 100, -100));
    // Ends this far out exceed an int once in pixels, so clipping has to come before the
    // conversion. What remains is the full width, 100 pixels.
    area->Line(-1e30f, 50.5f, 1e30f, 50.5f, kBlack);
    EXPECT_EQ(CountPixels(*area, kBlack.rgb()), 100);
    area->Clear();
    area->Line(0, 100, 100, 0, kBlack); // corner to corner
    EXPECT_EQ(area->PixelColor(0, 0), kBlack);
    EXPECT_EQ(area->PixelColor(99, 99), kBlack);
    EXPECT_EQ(area->PixelColor(50, 50), kBlack);
    area->Clear();
    area->Line(200, 200, 300, 300, kBlack); // entirely outside
    area->Line(std::numeric_limits<float>::infinity(), 0, 0, 0, kBlack);
    EXPECT_EQ(CountPixels(*area, kBlack.rgb()), 0);
}

TEST_F(Drawing, UnusableScalesAreRefused) {
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    EXPECT_FALSE(area->SetScale(0, 10, 0, -20));
    EXPECT_FALSE(area->SetScale(0, 10, 30, 0));
    EXPECT_FALSE(area->SetScale(std::numeric_limits<float>::infinity(), 10, 30, -20));
    // The refused calls passed 0 and infinity as the left edge, so reading back -15 shows that a
    // refusal leaves the earlier scale in force.
    EXPECT_EQ(area->ScaleLeft(), -15.0f);
    EXPECT_EQ(area->ScaleHeight(), -20.0f);
}

TEST_F(Drawing, ClearRestoresTheBackground) {
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    area->Line(-15, 0, 15, 0, kBlack);
    area->Point(1, 1, VbColor(1));
    area->Clear();
    EXPECT_EQ(CountPixels(*area, kWhite.rgb()), 499 * 307);
}

TEST_F(Drawing, TheImageSurvivesHideShowAndCovering) {
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    area->Line(-15, 0, 15, 0, kBlack);
    area->Refresh();
    window.hide();
    QCoreApplication::processEvents();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A sibling laid over the area and then deleted makes Qt expose the area again, which has to
    // repaint from its image, as nobody draws the line a second time.
    auto* cover = new QWidget(&window);
    cover->setGeometry(area->geometry());
    cover->setAutoFillBackground(true);
    cover->show();
    QCoreApplication::processEvents();
    delete cover;
    QCoreApplication::processEvents();
    // The image is checked first and the painted widget after it. y = 0 falls at 153.5, so row 153
    // of the image, which is row 154 of the widget below the border.
    EXPECT_EQ(CountPixels(*area, kBlack.rgb()), 499);
    const QImage shown = area->grab().toImage();
    int black = 0;
    for (int x = 1; x <= 499; ++x)
        black += QColor(shown.pixel(x, 154)) == kBlack;
    EXPECT_EQ(black, 499) << "what the screen shows";
}

TEST_F(Drawing, RefreshPaintsWhatWasDrawnAtOnce) {
    ASSERT_TRUE(area->SetScale(0, 0, 499, 307));
    // Paint events left over from showing the window are handled here, before the counter is
    // installed, or they would be counted too.
    QCoreApplication::processEvents();
    PaintCounter counter;
    area->installEventFilter(&counter);
    area->Point(10, 20, VbColor(1));
    area->Point(12, 25, VbColor(1));
    EXPECT_EQ(counter.paints, 0) << "drawing alone does not paint";
    area->Refresh();
    EXPECT_EQ(counter.paints, 1) << "refresh paints before it returns";
    // Pixels (10, 20) and (12, 25) span 3 columns and 6 rows; the border moves the corner to (11,
    // 21).
    EXPECT_EQ(counter.last, QRect(11, 21, 3, 6)) << "only the dirty rectangle";
    area->Refresh();
    EXPECT_EQ(counter.paints, 1) << "nothing new to show";
    area->Point(30, 30, VbColor(1));
    // No refresh: it shows once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints == 2; }, 2000));
    EXPECT_TRUE(counter.last.contains(QPoint(31, 31)));
    // The counter ends with this test body while the area lives on until the fixture is destroyed.
    area->removeEventFilter(&counter);
}

TEST_F(Drawing, RecorderSeesEveryOperationInUserUnits) {
    std::vector<DrawingArea::DrawOp> ops;
    // The recorder writes to ops by reference, so it is detached further down, before ops goes out
    // of scope.
    area->SetRecorder([&](const DrawingArea::DrawOp& op) { ops.push_back(op); });
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    area->Clear();
    area->Line(-15, 0, 15, 0, kBlack);
    area->Point(2.5f, -3, VbColor(1));
    area->Point(100, 100, VbColor(1)); // outside, but asked for
    // Four operations: the clear, the line and both points. SetScale ran with the recorder in
    // place and adds none, and the point outside the scale counts although it leaves no pixel.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawingArea::DrawOp::Kind::Clear);
    EXPECT_EQ(ops[1].kind, DrawingArea::DrawOp::Kind::Line);
    EXPECT_EQ(ops[1].from, QPointF(-15, 0));
    EXPECT_EQ(ops[1].to, QPointF(15, 0));
    EXPECT_EQ(ops[2].kind, DrawingArea::DrawOp::Kind::Point);
    EXPECT_EQ(ops[2].from, QPointF(2.5, -3));
    EXPECT_EQ(ops[2].color, VbColor(1));
    area->SetRecorder({});
    area->Point(0, 0, kBlack);
    EXPECT_EQ(ops.size(), 4u);
}

// Compares the whole text, so the ellipsis in a caption must be the single character U+2026. Gives
// null if no action matches; callers assert on that before they trigger.
QAction* ActionNamed(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

TEST_F(Drawing, ContextMenuCopiesAndSavesWithoutTouchingThePlot) {
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    area->Line(-15, 0, 15, 0, kBlack);
    // QImage shares its data until one side is written to, so this keeps the present picture even
    // if the area draws later.
    const QImage before = area->Image();
    // The menu has window as its parent too. The unique_ptr deletes it first, and a QObject takes
    // itself off its parent's list when destroyed, so it is not deleted twice.
    std::unique_ptr<QMenu> menu(area->CreateContextMenu(&window));
    ASSERT_NE(ActionNamed(menu.get(), "Copy Image"), nullptr);
    ASSERT_NE(ActionNamed(menu.get(), "Save Image\u2026"), nullptr);

    ActionNamed(menu.get(), "Copy Image")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), before.size());
    EXPECT_EQ(QColor(copied.pixel(10, 153)), kBlack);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // Answers the file dialog with a name that has no suffix, to show that saving adds one.
        ScopedSaveFileNameResponder name([&](const QString&) { return dir.filePath("plot"); });
        ActionNamed(menu.get(), "Save Image\u2026")->trigger();
    }
    QImage saved(dir.filePath("plot.png"), "PNG");
    ASSERT_FALSE(saved.isNull()) << "saved with the .png suffix added";
    EXPECT_EQ(saved.size(), before.size());
    EXPECT_EQ(QColor(saved.pixel(10, 153)), kBlack);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(area->Image(), before);
}

TEST_F(Drawing, AFailedSaveSaysWhy) {
    QTemporaryDir dir;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString path = dir.filePath("missing/plot.png");
    ScopedSaveFileNameResponder name([&](const QString&) { return path; });
    ScopedMessageResponder ok([](const MessageRecord&) { return MsgResult::Ok; });
    area->SaveImageAs();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_TRUE(ShownMessages()[0].text.contains(path)) << ShownMessages()[0].text.toStdString();
    // The text must exceed the path by more than 30 characters, so a message that merely names the
    // file does not pass.
    EXPECT_GT(ShownMessages()[0].text.size(), path.size() + 30) << "with the reason";
    EXPECT_EQ(ShownMessages()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(QFile::exists(path));

    QString error;
    EXPECT_FALSE(area->SaveImage(path, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(Drawing, CancellingTheSaveDialogDoesNothing) {
    // A null string stands for a cancelled dialog.
    ScopedSaveFileNameResponder cancel([](const QString&) { return QString(); });
    area->SaveImageAs();
    EXPECT_TRUE(ShownMessages().empty());
}

// A plot of 499 points with a refresh after every 10th, against the least the
// same work can cost: setting pixels of a bare image and repainting a plain
// widget of the same size 50 times.
class PlainWidget : public QWidget {
public:
    // Not owned. It has to be set before the widget is shown, since paintEvent dereferences it.
    QImage* image = nullptr;
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), *image, event->rect());
    }
};

// Gives the shortest run in milliseconds. Other load on the machine can only lengthen a run, so
// the minimum varies less than a mean.
double BestOf(int runs, const std::function<void()>& work) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return best;
}

TEST_F(Drawing, PlotSpeedIsCloseToABareImage) {
    ASSERT_TRUE(area->SetScale(-15, 10, 30, -20));
    PlainWidget plain;
    QImage bare(499, 307, QImage::Format_RGB32);
    plain.image = &bare;
    plain.resize(area->size());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    const QRgb ink = VbColor(1).rgb();

    const double baseline = BestOf(15, [&] {
        bare.fill(Qt::white);
        for (int i = 0; i < 499; ++i) {
            bare.setPixel(i, 153 + static_cast<int>(100 * std::sin(i / 40.0)), ink);
            // repaint() paints before it returns, so its cost falls inside the timed work, as with
            // Refresh below.
            if (i % 10 == 9) plain.repaint();
        }
    });
    const double ours = BestOf(15, [&] {
        area->Clear();
        // The width of one pixel in user units, so successive points fall about one column apart,
        // as in the baseline.
        const float h = 30.0f / 499;
        for (int i = 0; i < 499; ++i) {
            const float x = -15 + static_cast<float>(i) * h;
            // 6.5 of 20 units over 307 rows is an amplitude of about 99.8 rows, close to the 100
            // of the baseline.
            area->Point(x, 6.5f * std::sin(static_cast<float>(i) / 40.0f), VbColor(1));
            if (i % 10 == 9) area->Refresh();
        }
    });
    ::testing::Test::RecordProperty("baseline_ms", std::to_string(baseline));
    ::testing::Test::RecordProperty("drawing_area_ms", std::to_string(ours));
    std::printf("499 points + 50 refreshes: %.3f ms; bare image + 50 repaints: %.3f ms\n", ours,
                baseline);
    // The fixed quarter of a millisecond keeps timer noise from deciding the result when the
    // baseline is very short: at 1 ms the limit is 1.75 ms.
    EXPECT_LT(ours, 1.5 * baseline + 0.25);
}

} // namespace
} // namespace tav::ui
