// Runs 10,000 dialog cycles and prints the resident memory after a warm-up and at the end, and
// the CPU time per cycle for each block of 1,000: neither may grow with the number of cycles.
// With --growth: the mean time per cycle and the memory after 1, 10, ... 10,000 cycles, each
// dialog in a process of its own.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Cycles.h"

using namespace Sorvel;

namespace {

double ResidentMiB()
{
    long Pages = 0, Resident = 0;
    std::ifstream("/proc/self/statm") >> Pages >> Resident;
    return double(Resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <class Cycle> void Measure(const char* Name, int Cycles, int WarmUp)
{
    Cycle C;
    const int Block = 1000;
    for (int i = 0; i < WarmUp; ++i) C.Run();
    const double After = ResidentMiB();
    double FirstMs = 0, LastMs = 0;
    std::string Blocks;
    double Start = CpuMs();
    for (int i = 1; i <= Cycles; ++i) {
        C.Run();
        if (i % Block == 0) {
            const double Now = CpuMs();
            const double Ms = (Now - Start) / Block;
            if (i == Block) FirstMs = Ms;
            LastMs = Ms;
            char Text[16];
            std::snprintf(Text, sizeof Text, " %.2f", Ms);
            Blocks += Text;
            Start = Now;
        }
    }
    const double End = ResidentMiB();
    std::printf("%-6s %d cycles: RSS after %d warm-up cycles %.2f MiB, at the end %.2f MiB, growth %+.3f MiB; "
                "%.3f ms CPU per cycle over the first %d, %.3f ms over the last %d\n",
                Name, Cycles, WarmUp, After, End, End - After, FirstMs, Block, LastMs, Block);
    std::printf("%-6s ms CPU per cycle, each block of %d:%s\n", Name, Block, Blocks.c_str());
    std::fflush(stdout);
}

// The cost as the work grows: after 1, 10, 100, 1,000 and 10,000 cycles from the first, the
// mean CPU time per cycle so far and the resident memory, as a row of a Markdown table.
template <class Cycle> void Growth(const char* Name)
{
    Cycle C;
    const double Before = ResidentMiB();
    const double Start = CpuMs();
    std::string Row = std::string("| ") + Name + " |";
    for (int i = 1, Next = 1; i <= 10000; ++i) {
        C.Run();
        if (i != Next) continue;
        char Cell[64];
        std::snprintf(Cell, sizeof Cell, " %.3f ms, %+.2f MiB |", (CpuMs() - Start) / i, ResidentMiB() - Before);
        Row += Cell;
        Next *= 10;
    }
    std::printf("%s\n", Row.c_str());
    std::fflush(stdout);
}

// Runs this program again with Args and waits for it: true when it ended well.
bool RunSelf(const char* Program, std::vector<const char*> Args)
{
    Args.insert(Args.begin(), Program);
    Args.push_back(nullptr);
    pid_t Child = 0;
    if (posix_spawn(&Child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(Args.data()), environ) != 0)
        return false;
    int Status = 0;
    return waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string Mode = argc > 1 ? argv[1] : "";
    if (Mode == "--growth" && argc == 2) {
        // The first dialog of a process pays Qt's one-time costs (fonts, styles, caches), which a
        // dialog run after it in the same process would inherit.
        std::printf("| dialog | 1 cycle | 10 | 100 | 1,000 | 10,000 |\n|---|---|---|---|---|---|\n");
        std::fflush(stdout);
        for (const char* Only : {"ours", "hand", "Qt"})
            if (!RunSelf(argv[0], {"--growth", Only})) return 1;
        return 0;
    }
    StartApplication(argc, argv);
    if (Mode == "--growth") {
        const std::string Only = argv[2];
        if (Only == "ours") Growth<SorvelCycle>("ours");
        if (Only == "hand") Growth<QtCycle<HandDialog>>("by hand in Qt");
        if (Only == "Qt") Growth<QtCycle<QtDatePicker>>("QCalendarWidget");
        Application->Shutdown();
        return 0;
    }
    const int Cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
    // A third argument (ours, hand or Qt) runs only that dialog, e.g. under callgrind.
    const std::string Only = argc > 2 ? argv[2] : "";
    if (Only.empty() || Only == "ours") Measure<SorvelCycle>("ours", Cycles, 200);
    if (Only.empty() || Only == "hand") Measure<QtCycle<HandDialog>>("hand", Cycles, 200);
    if (Only.empty() || Only == "Qt") Measure<QtCycle<QtDatePicker>>("Qt", Cycles, 200);
    Application->Shutdown();
    return 0;
}
