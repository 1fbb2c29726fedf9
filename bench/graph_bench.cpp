// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One fine plot of the graph window (499 intervals, 500 samples, a refresh
// after every 10th point) against a bare floor: the same number of points
// written straight into a QImage of the drawing area's size plus 50 repaints
// of a plain widget (and, for comparison, of a widget that paints the whole
// image each time). The plot is also split into its evaluation (the samples
// without drawing) and its drawing (the points and refreshes without
// evaluation). Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "engine/engine.h"
#include "graph/plotting.h"
#include "ui/app_style.h"
#include "ui/drawing_area.h"
#include "ui/twips.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int kSteps = 499; // PixelWidth of the default window
constexpr float kL = -15, kT = 10, kW = 30, kH = -20;

const std::string kSinCos = "sin(x)^2+cos(x)*3";
const std::string kRootLog = "\xFB(abs(x))*log(x*x+1)";

// A drawing area the size of Gr, on screen (offscreen), in the default ranges.
struct Area {
    tav::ui::DrawingArea area;
    Area() {
        area.setGeometry(tav::ui::TwipsRect(1080, 585, 7515, 4635));
        area.SetScale(kL, kT, kW, kH);
        area.show();
        QCoreApplication::processEvents();
        area.Refresh();
    }
};

void Plot(benchmark::State& state, const std::string* expression) {
    Area gr;
    tav::SharedEngine().AngleMode = tav::kRadians;
    for (auto _ : state) {
        bool failed = false;
        tav::PlotFunction(*expression, gr.area, kSteps, failed);
        benchmark::DoNotOptimize(failed);
    }
}

// The samples of the plot without any drawing.
void Evaluate(benchmark::State& state, const std::string* expression) {
    tav::Engine& engine = tav::SharedEngine();
    engine.AngleMode = tav::kRadians;
    const float h = kW / kSteps;
    for (auto _ : state) {
        for (int k = 0; k <= kSteps; ++k) {
            engine.XValue = kL + static_cast<float>(k) * h;
            benchmark::DoNotOptimize(engine.Evaluate(*expression));
        }
    }
}

// The points and refreshes of the plot, with the values computed beforehand.
void Draw(benchmark::State& state, const std::string* expression) {
    Area gr;
    tav::Engine& engine = tav::SharedEngine();
    engine.AngleMode = tav::kRadians;
    const float h = kW / kSteps;
    std::vector<std::pair<float, float>> points;
    for (int k = 0; k <= kSteps; ++k) {
        const float x = kL + static_cast<float>(k) * h;
        engine.XValue = x;
        const float y = static_cast<float>(engine.Evaluate(*expression));
        if (!engine.ErrFlag && kT + kH < y && y < kT) points.emplace_back(x, y);
    }
    for (auto _ : state) {
        int plotted = 0;
        for (const auto& [x, y] : points) {
            gr.area.Point(x, y, tav::kPointColor);
            if (++plotted % tav::RefreshInterval == 0) gr.area.Refresh();
        }
    }
    state.counters["points"] = static_cast<double>(points.size());
}

// A widget that shows an image, as a drawing area does, without anything else.
class ImageWidget : public QWidget {
public:
    const QImage* image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(1, 1, *image);
    }
};

// 499 points written into a QImage of the inside's size, and 50 repaints of
// a widget of Gr's size: a plain QWidget (`showsImage` false), or one that
// paints the whole image each time.
void Floor(benchmark::State& state, bool showsImage) {
    const QSize inside(tav::ui::Twips(7515) - 2, tav::ui::Twips(4635) - 2);
    QImage image(inside, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageWidget imageWidget;
    imageWidget.image = &image;
    QWidget plain;
    QWidget& widget = showsImage ? static_cast<QWidget&>(imageWidget) : plain;
    widget.setGeometry(tav::ui::TwipsRect(1080, 585, 7515, 4635));
    widget.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            const int y = inside.height() / 2 + (i % 100) - 50;
            reinterpret_cast<QRgb*>(image.scanLine(y))[i] = qRgb(1, 0, 0);
            if ((i + 1) % tav::RefreshInterval == 0) widget.repaint();
        }
        widget.repaint(); // the 50th
    }
}

void Configure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(Plot, sin_cos, &kSinCos)->Apply(Configure);
BENCHMARK_CAPTURE(Evaluate, sin_cos, &kSinCos)->Apply(Configure);
BENCHMARK_CAPTURE(Draw, sin_cos, &kSinCos)->Apply(Configure);
BENCHMARK_CAPTURE(Plot, root_log, &kRootLog)->Apply(Configure);
BENCHMARK_CAPTURE(Evaluate, root_log, &kRootLog)->Apply(Configure);
BENCHMARK_CAPTURE(Draw, root_log, &kRootLog)->Apply(Configure);
BENCHMARK_CAPTURE(Floor, plain_widget, false)->Apply(Configure);
BENCHMARK_CAPTURE(Floor, image_widget, true)->Apply(Configure);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tav::ui::ApplyAppStyle(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
