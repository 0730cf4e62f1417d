// Runs 10,000 dialog cycles and prints the resident memory after a warm-up and at the end, and
// the time per cycle at the start and at the end: neither may grow with the number of cycles.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/Cycles.h"

namespace {

double ResidentMiB()
{
    long Pages = 0, Resident = 0;
    std::ifstream("/proc/self/statm") >> Pages >> Resident;
    return double(Resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <class Cycle>
void Measure(const char* Name, int Cycles, int WarmUp)
{
    Cycle C;
    const int Block = 1000;
    for (int i = 0; i < WarmUp; ++i) C.Run();
    const double After = ResidentMiB();
    using Clock = std::chrono::steady_clock;
    double FirstMs = 0, LastMs = 0;
    auto Start = Clock::now();
    for (int i = 1; i <= Cycles; ++i) {
        C.Run();
        if (i % Block == 0) {
            const auto Now = Clock::now();
            const double Ms = std::chrono::duration<double, std::milli>(Now - Start).count() / Block;
            if (i == Block) FirstMs = Ms;
            LastMs = Ms;
            Start = Now;
        }
    }
    const double End = ResidentMiB();
    std::printf("%-6s %d cycles: RSS after %d warm-up cycles %.2f MiB, at the end %.2f MiB, growth %+.3f MiB; "
                "%.3f ms per cycle over the first %d, %.3f ms over the last %d\n",
                Name, Cycles, WarmUp, After, End, End - After, FirstMs, Block, LastMs, Block);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    StartApplication(argc, argv);
    const int Cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
    Measure<SorvelCycle>("ours", Cycles, 200);
    if (argc <= 2 || std::string(argv[2]) != "--ours-only") Measure<QtCycle>("Qt", Cycles, 200);
    Application->Shutdown();
    return 0;
}
