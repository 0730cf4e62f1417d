// One dialog cycle, ours against the hand-written Qt dialog, in one run. Prints the ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/Cycles.h"

namespace {

void BM_SorvelDialog(benchmark::State& State)
{
    SorvelCycle Cycle;
    for (auto _ : State) benchmark::DoNotOptimize(Cycle.Run());
}
BENCHMARK(BM_SorvelDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtDialog(benchmark::State& State)
{
    QtCycle Cycle;
    for (auto _ : State) benchmark::DoNotOptimize(Cycle.Run());
}
BENCHMARK(BM_QtDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console output as usual, and the times kept for the ratio: the median when there are
// repetitions, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> Times;
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            const std::string& Name = R.run_name.function_name;
            if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median")
                Times[Name] = R.GetAdjustedRealTime();
            else if (R.run_type == Run::RT_Iteration && !Medians.count(Name))
                Times[Name] = R.GetAdjustedRealTime();
            if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median") Medians[Name] = true;
        }
    }

private:
    std::map<std::string, bool> Medians;
};

}  // namespace

int main(int argc, char** argv)
{
    StartApplication(argc, argv);
    // Both dialogs in turn, ten times each, unless the command line says otherwise.
    std::vector<char*> Args(argv, argv + argc);
    std::string Defaults[] = {"--benchmark_repetitions=10", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    if (argc == 1)
        for (std::string& D : Defaults) Args.push_back(D.data());
    int Count = int(Args.size());
    benchmark::Initialize(&Count, Args.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Args.data())) return 1;
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    const auto Ours = Reporter.Times.find("BM_SorvelDialog"), Qt = Reporter.Times.find("BM_QtDialog");
    if (Ours != Reporter.Times.end() && Qt != Reporter.Times.end())
        std::printf("dialog cycle: ours %.3f ms, Qt %.3f ms, ratio ours/Qt %.2f (goal <= 1.00)\n", Ours->second,
                    Qt->second, Ours->second / Qt->second);
    Application->Shutdown();
    return 0;
}
