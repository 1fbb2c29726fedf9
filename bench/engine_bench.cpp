// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Parse-and-evaluate speed of the engine, beside two yardsticks:
// - the floor: one lexing pass over the same bytes plus the arithmetic of the
//   expression written out by hand, a lower bound for anything that reads the
//   text afresh and computes its value;
// - muparser parsing afresh for every evaluation (SetExpr, then Eval): the fair
//   peer, because the graph plotter reads the text anew for every sample.
#include "bench/alloc_counter.h"
#include "engine/engine.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#ifdef TAVCALC_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

// The floor's arithmetic of one expression: its number literals in the order
// of the text, and x. The same operations in the same order as the engine
// performs them (a square as one multiplication, as the engine does), without
// any check.
using FloorArithmetic = double (*)(const double* n, double x);

struct Expression {
    const char* label;
    std::string engine;   // code page 437, as the calculator passes it
    std::string muparser; // the same expression in muparser's syntax
    bool usesX;
    int literals; // how many number literals the text holds
    FloorArithmetic floor;
};

// About 200 characters of the calculator's vocabulary (blanks as the keys insert them).
const std::string kLongEngine =
    "(1 + 2) * (3 + 4) / 5 - sin (x) ^ 2 + cos (x) * 3 - (2 ^ 10) / 1024 + abs (-7) * "
    "int (3.7) - \xFB(16) + log (1000) * ln (e) - (((1 + 2) * 3 + 4) * 5 + 6) / 7 + 8 * 9 - "
    "10 / 11 + 12 ^ 2 - 0.5 * x";
// muparser takes no blank between a function name and its "(".
const std::string kLongMuparser =
    "(1 + 2) * (3 + 4) / 5 - sin(x) ^ 2 + cos(x) * 3 - (2 ^ 10) / 1024 + abs(-7) * "
    "rint(3.2) - sqrt(16) + log10(1000) * ln(_e) - (((1 + 2) * 3 + 4) * 5 + 6) / 7 + 8 * 9 - "
    "10 / 11 + 12 ^ 2 - 0.5 * x";

double Square(double v) {
    return v * v;
}
double Log10(double v) {
    return std::log(v) / std::log(10.0);
}

double LongFloor(const double* n, double x) {
    return (n[0] + n[1]) * (n[2] + n[3]) / n[4] - std::sin(Square(x)) + std::cos(x) * n[6] -
           std::pow(n[7], n[8]) / n[9] + std::fabs(-n[10]) * std::floor(n[11]) - std::sqrt(n[12]) +
           Log10(n[13]) * std::log(std::exp(1.0)) -
           (((n[14] + n[15]) * n[16] + n[17]) * n[18] + n[19]) / n[20] + n[21] * n[22] -
           n[23] / n[24] + Square(n[25]) - n[27] * x;
}

const std::vector<Expression>& Expressions() {
    static const std::vector<Expression> list = {
        {"2+3*4", "2+3*4", "2+3*4", false, 3,
         [](const double* n, double) { return n[0] + n[1] * n[2]; }},
        {"(1+2)*(3+4)/5", "(1+2)*(3+4)/5", "(1+2)*(3+4)/5", false, 5,
         [](const double* n, double) { return (n[0] + n[1]) * (n[2] + n[3]) / n[4]; }},
        {"sin(x)^2+cos(x)*3", "sin(x)^2+cos(x)*3", "sin(x)^2+cos(x)*3", true, 2,
         [](const double* n, double x) { return std::sin(Square(x)) + std::cos(x) * n[1]; }},
        {"(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)", true, 3,
         [](const double* n, double x) { return (x + n[0]) * (x - n[1]) / (x * x + n[2]); }},
        {"root(abs(x))*log(x*x+1)", "\xFB(abs(x))*log(x*x+1)", "sqrt(abs(x))*log10(x*x+1)", true, 1,
         [](const double* n, double x) { return std::sqrt(std::fabs(x)) * Log10(x * x + n[0]); }},
        {"long(200)", kLongEngine, kLongMuparser, true, 28, LongFloor},
    };
    return list;
}

constexpr int kSweepSamples = 499;
constexpr double kSweepFrom = -15, kSweepTo = 15;

constexpr int kMaxLiterals = 32;

// The floor's lexing pass: every byte is looked at once; a number literal
// (digits with an optional point and fraction, all that the texts above hold)
// is read into a double, every other byte is stepped over. Names are not
// looked up and nothing is checked, so this is a lower bound, not an
// evaluator. Returns the number of literals read.
int LexLiterals(std::string_view text, double* numbers) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i]) && text[i] != '.') {
            ++i;
            continue;
        }
        std::uint64_t digits = 0;
        int fraction = 0;
        while (i < text.size() && isDigit(text[i]))
            digits = digits * 10 + static_cast<unsigned>(text[i++] - '0');
        if (i < text.size() && text[i] == '.') {
            ++i;
            for (; i < text.size() && isDigit(text[i]); ++fraction)
                digits = digits * 10 + static_cast<unsigned>(text[i++] - '0');
        }
        if (count < kMaxLiterals)
            numbers[count] = fraction < 16 ? static_cast<double>(digits) / kPowers[fraction] : NAN;
        ++count;
    }
    return count;
}

// The floor for one text and x: its lexing pass, then its arithmetic.
double Floor(const Expression& e, double x) {
    double numbers[kMaxLiterals];
    if (LexLiterals(e.engine, numbers) != e.literals) return NAN;
    return e.floor(numbers, x);
}

// The floor is only a floor if it computes what the engine computes.
bool FloorAgreesWithEngine(const Expression& e, double x) {
    tav::Engine engine;
    engine.AngleMode = tav::kRadians;
    engine.XValue = x;
    const double v = engine.Evaluate(e.engine);
    const double f = Floor(e, x);
    return !engine.ErrFlag && std::fabs(f - v) <= 1e-12 * std::fmax(1.0, std::fabs(v));
}

void FloorOnce(benchmark::State& state, const Expression* e) {
    if (!FloorAgreesWithEngine(*e, 0.7)) state.SkipWithError("the floor computes another value");
    double x = 0.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(Floor(*e, x));
    }
}

void EngineOnce(benchmark::State& state, const Expression* e) {
    tav::Engine engine;
    engine.AngleMode = tav::kRadians;
    engine.XValue = 0.7;
    engine.Evaluate(e->engine); // warm the buffers once
    const std::size_t before = tav::bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Evaluate(e->engine));
    state.counters["allocs_per_eval"] =
        benchmark::Counter(static_cast<double>(tav::bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    if (engine.ErrFlag) state.SkipWithError("the expression failed");
}

void EngineSweep(benchmark::State& state, const Expression* e) {
    tav::Engine engine;
    engine.AngleMode = tav::kRadians;
    const double h = (kSweepTo - kSweepFrom) / (kSweepSamples - 1);
    for (auto _ : state) {
        for (int k = 0; k < kSweepSamples; ++k) {
            engine.XValue = kSweepFrom + k * h;
            benchmark::DoNotOptimize(engine.Evaluate(e->engine));
        }
    }
}

void FloorSweep(benchmark::State& state, const Expression* e) {
    const double h = (kSweepTo - kSweepFrom) / (kSweepSamples - 1);
    for (int k = 0; k < kSweepSamples; ++k) {
        if (!FloorAgreesWithEngine(*e, kSweepFrom + k * h)) {
            state.SkipWithError("the floor computes another value");
            break;
        }
    }
    for (auto _ : state) {
        for (int k = 0; k < kSweepSamples; ++k)
            benchmark::DoNotOptimize(Floor(*e, kSweepFrom + k * h));
    }
}

#ifdef TAVCALC_HAVE_MUPARSER
void MuparserOnce(benchmark::State& state, const Expression* e) {
    mu::Parser parser;
    double x = 0.7;
    parser.DefineVar("x", &x);
    for (auto _ : state) {
        parser.SetExpr(e->muparser);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void MuparserSweep(benchmark::State& state, const Expression* e) {
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    const double h = (kSweepTo - kSweepFrom) / (kSweepSamples - 1);
    for (auto _ : state) {
        for (int k = 0; k < kSweepSamples; ++k) {
            x = kSweepFrom + k * h;
            parser.SetExpr(e->muparser);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
}
#endif

// A time, or "-" when the benchmark did not run.
std::string TimeCell(double t) {
    char text[32] = "-";
    if (t > 0) std::snprintf(text, sizeof text, "%.1f", t);
    return text;
}

// The ratio of two times, or "-" when either is missing.
std::string RatioCell(double numerator, double denominator) {
    char text[32] = "-";
    if (numerator > 0 && denominator > 0)
        std::snprintf(text, sizeof text, "%.1fx", numerator / denominator);
    return text;
}

// Prints the usual table, then for each expression the engine's time beside
// the floor's and muparser's (medians when repeated), with the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            times_[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %10s %10s %13s %12s %16s\n", "expression", "engine", "floor",
                    "engine/floor", "muparser", "muparser/engine");
        for (const char* kind : {"once", "sweep499"}) {
            for (const Expression& e : Expressions()) {
                const std::string suffix = std::string("/") + kind + "/" + e.label;
                const double engine = Time("engine" + suffix);
                if (engine == 0) continue;
                const double floor = Time("floor" + suffix);
                const double peer = Time("muparser" + suffix);
                std::printf("%-34s %10s %10s %13s %12s %16s\n",
                            (kind + std::string(" ") + e.label).c_str(), TimeCell(engine).c_str(),
                            TimeCell(floor).c_str(), RatioCell(engine, floor).c_str(),
                            TimeCell(peer).c_str(), RatioCell(peer, engine).c_str());
            }
        }
        std::printf("(ns for once, us for sweep499; medians when repeated)\n");
    }

private:
    // The time of a benchmark that ran, 0 for one that did not.
    double Time(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0 : found->second;
    }

    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    for (const Expression& e : Expressions()) {
        benchmark::RegisterBenchmark(("engine/once/" + std::string(e.label)).c_str(), EngineOnce,
                                     &e);
        benchmark::RegisterBenchmark(("floor/once/" + std::string(e.label)).c_str(), FloorOnce, &e);
#ifdef TAVCALC_HAVE_MUPARSER
        benchmark::RegisterBenchmark(("muparser/once/" + std::string(e.label)).c_str(),
                                     MuparserOnce, &e);
#endif
        if (!e.usesX) continue;
        benchmark::RegisterBenchmark(("engine/sweep499/" + std::string(e.label)).c_str(),
                                     EngineSweep, &e)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("floor/sweep499/" + std::string(e.label)).c_str(), FloorSweep,
                                     &e)
            ->Unit(benchmark::kMicrosecond);
#ifdef TAVCALC_HAVE_MUPARSER
        benchmark::RegisterBenchmark(("muparser/sweep499/" + std::string(e.label)).c_str(),
                                     MuparserSweep, &e)
            ->Unit(benchmark::kMicrosecond);
#endif
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
