// One dialog cycle (built, shown, painted once, closed, freed), ours against the same dialog
// written by hand in Qt and against a QCalendarWidget date picker, in one run. Prints the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/Cycles.h"

using namespace Sorvel;

namespace {

void BM_SorvelDialog(benchmark::State& State)
{
    SorvelCycle Cycle;
    for (auto _ : State) benchmark::DoNotOptimize(Cycle.Run());
}
BENCHMARK(BM_SorvelDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandDialog(benchmark::State& State)
{
    QtCycle<HandDialog> Cycle;
    for (auto _ : State) benchmark::DoNotOptimize(Cycle.Run());
}
BENCHMARK(BM_HandDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtDialog(benchmark::State& State)
{
    QtCycle<QtDatePicker> Cycle;
    for (auto _ : State) benchmark::DoNotOptimize(Cycle.Run());
}
BENCHMARK(BM_QtDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console shows the aggregates; every repetition's time is kept for the figures.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, std::vector<double>> Times;
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        std::vector<Run> Shown;
        for (const Run& R : Runs)
            if (R.run_type == Run::RT_Aggregate)
                Shown.push_back(R);
            else
                Times[R.run_name.function_name].push_back(R.GetAdjustedRealTime());
        if (!Shown.empty()) ConsoleReporter::ReportRuns(Shown);
    }
};

// The q-quantile of the samples, interpolated.
double Quantile(std::vector<double> V, double Q)
{
    std::sort(V.begin(), V.end());
    const double Pos = Q * double(V.size() - 1);
    const size_t I = size_t(Pos);
    return I + 1 < V.size() ? V[I] + (Pos - double(I)) * (V[I + 1] - V[I]) : V[I];
}

void PrintRatio(const std::vector<double>& Ours, const std::vector<double>& Other, const char* Name, double Goal)
{
    const double Median = Quantile(Ours, 0.5) / Quantile(Other, 0.5);
    std::printf("dialog cycle: ours %.3f ms (quartiles %.3f-%.3f), %s %.3f ms (%.3f-%.3f), ratio %.2f "
                "(quartile ratios %.2f-%.2f; goal <= %.2f)\n",
                Quantile(Ours, 0.5), Quantile(Ours, 0.25), Quantile(Ours, 0.75), Name, Quantile(Other, 0.5),
                Quantile(Other, 0.25), Quantile(Other, 0.75), Median, Quantile(Ours, 0.25) / Quantile(Other, 0.25),
                Quantile(Ours, 0.75) / Quantile(Other, 0.75), Goal);
}

}  // namespace

int main(int argc, char** argv)
{
    StartApplication(argc, argv);
    // The dialogs in turn, twenty times each, unless the command line says otherwise.
    std::vector<char*> Args(argv, argv + argc);
    std::string Defaults[] = {"--benchmark_repetitions=20", "--benchmark_enable_random_interleaving=true"};
    if (argc == 1)
        for (std::string& D : Defaults) Args.push_back(D.data());
    int Count = int(Args.size());
    benchmark::Initialize(&Count, Args.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Args.data())) return 1;
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    auto& T = Reporter.Times;
    if (!T["BM_SorvelDialog"].empty() && !T["BM_HandDialog"].empty())
        PrintRatio(T["BM_SorvelDialog"], T["BM_HandDialog"], "by hand in Qt", 1.0);
    if (!T["BM_SorvelDialog"].empty() && !T["BM_QtDialog"].empty())
        PrintRatio(T["BM_SorvelDialog"], T["BM_QtDialog"], "QCalendarWidget", 1.0);
    Application->Shutdown();
    return 0;
}
