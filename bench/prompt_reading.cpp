// Reading a prompt's markup as it grows: a plain text, and text of '<' that opens no tag, from
// 64 KiB to 1 MiB (Google Benchmark; the growth is read off the times). With --peak=N a single
// plain prompt of N MiB is read once, for its peak memory under /usr/bin/time -v.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "sorvel/component/Sorvel.h"

using namespace Sorvel;

namespace {

void BM_PlainPrompt(benchmark::State& State)
{
    const String Text(size_t(State.range(0)), 'x');
    for (auto _ : State) benchmark::DoNotOptimize(PromptText(Text));
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_PlainPrompt)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpeningBrackets(benchmark::State& State)
{
    const String Text(size_t(State.range(0)), '<');
    for (auto _ : State) benchmark::DoNotOptimize(PromptText(Text));
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_OpeningBrackets)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], "--peak=", 7) == 0) {
        const String Text(size_t(std::atoi(argv[1] + 7)) << 20, 'x');
        return PromptText(Text).size() == Text.size() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
