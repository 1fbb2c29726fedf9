// Parse-and-evaluate speed of the engine, beside muparser parsing afresh for
// every evaluation (SetExpr, then Eval): the fair peer, because the graph
// plotter reads the text anew for every sample.
#include "alloc_counter.h"
#include "engine.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#ifdef TAVCALC_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

struct Expression {
    const char* label;
    std::string engine;   // code page 437, as the calculator passes it
    std::string muparser; // the same expression in muparser's syntax
    bool usesX;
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

const std::vector<Expression>& Expressions() {
    static const std::vector<Expression> list = {
        {"2+3*4", "2+3*4", "2+3*4", false},
        {"(1+2)*(3+4)/5", "(1+2)*(3+4)/5", "(1+2)*(3+4)/5", false},
        {"sin(x)^2+cos(x)*3", "sin(x)^2+cos(x)*3", "sin(x)^2+cos(x)*3", true},
        {"(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)", true},
        {"root(abs(x))*log(x*x+1)", "\xFB(abs(x))*log(x*x+1)", "sqrt(abs(x))*log10(x*x+1)", true},
        {"long(200)", kLongEngine, kLongMuparser, true},
    };
    return list;
}

constexpr int kSweepSamples = 499;
constexpr double kSweepFrom = -15, kSweepTo = 15;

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

// Prints the usual table, then the ratio of muparser's time to the engine's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            times_[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %12s %12s %9s\n", "expression", "engine ns", "muparser ns", "ratio");
        for (const char* kind : {"once", "sweep499"}) {
            for (const Expression& e : Expressions()) {
                if (std::string(kind) == "sweep499" && !e.usesX) continue;
                const std::string suffix = std::string("/") + kind + "/" + e.label;
                const auto engine = times_.find("engine" + suffix);
                const auto peer = times_.find("muparser" + suffix);
                if (engine == times_.end()) continue;
                if (peer == times_.end()) {
                    std::printf("%-34s %12.1f %12s %9s\n",
                                (kind + std::string(" ") + e.label).c_str(), engine->second, "-",
                                "-");
                    continue;
                }
                std::printf("%-34s %12.1f %12.1f %8.1fx\n",
                            (kind + std::string(" ") + e.label).c_str(), engine->second,
                            peer->second, peer->second / engine->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    for (const Expression& e : Expressions()) {
        benchmark::RegisterBenchmark(("engine/once/" + std::string(e.label)).c_str(), EngineOnce,
                                     &e);
#ifdef TAVCALC_HAVE_MUPARSER
        benchmark::RegisterBenchmark(("muparser/once/" + std::string(e.label)).c_str(),
                                     MuparserOnce, &e);
#endif
        if (!e.usesX) continue;
        benchmark::RegisterBenchmark(("engine/sweep499/" + std::string(e.label)).c_str(),
                                     EngineSweep, &e)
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
