// Start-up on an X display, timed by one client that stays connected for the whole run (as a
// desktop's window manager does, so the server never resets between programs). Reads a table
// of programs, one a line, fields separated by tabs:   NAME TITLE PROGRAM [ARGUMENT...]
// and starts them in turn, ROUNDS rounds (the order turned each round), each timed from its
// start until its window titled TITLE is first drawn, as the server reports it through the
// DAMAGE extension (then the program is ended); the time the window was mapped is kept beside.
// With TITLE "-", until the program exits with status 0. Prints the median, quartiles and range
// of each, and each program's ratios to those below it.
//   xstart [-n ROUNDS] < TABLE
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>

#include "bench/XDamage.h"

namespace {

using XClient::Quantile;

using Clock = std::chrono::steady_clock;

struct Program {
    std::string Name, Title;
    std::vector<std::string> Argv;
    std::vector<double> Ms, MapMs, RssMiB;
};

using Display = XClient::TDamageDisplay;

// One run: milliseconds until the window is first drawn (or the program has exited cleanly) and
// until it was mapped, and the peak resident memory; false when the program failed.
bool RunOnce(Display& X, const Program& P, double& Ms, double& MapMs, double& RssMiB)
{
    X.Drain();
    const auto Start = Clock::now();
    pid_t Pid;
    if (!XClient::Spawn(P.Argv, Pid)) return false;
    int Status = 0;
    rusage Usage{};
    if (P.Title == "-") {
        wait4(Pid, &Status, 0, &Usage);
        Ms = std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
        if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
            std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", P.Name.c_str(), Status);
            return false;
        }
    } else {
        Clock::time_point Mapped;
        const bool Drawn = X.WaitForFirstDrawing(P.Title, Pid, &Mapped) != 0;
        const auto End = Clock::now();
        Ms = std::chrono::duration<double, std::milli>(End - Start).count();
        MapMs = std::chrono::duration<double, std::milli>(Mapped - Start).count();
        if (!Drawn) {
            std::fprintf(stderr, "%s ended before its window \"%s\" was drawn\n", P.Name.c_str(), P.Title.c_str());
            return false;
        }
        kill(Pid, SIGTERM);
        wait4(Pid, &Status, 0, &Usage);
        X.Forget();
    }
    RssMiB = double(Usage.ru_maxrss) / 1024.0;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int Rounds = 20;
    if (argc == 3 && std::strcmp(argv[1], "-n") == 0) Rounds = std::atoi(argv[2]);
    std::vector<Program> Programs = XClient::ReadTable<Program>();
    if (Programs.empty() || Rounds < 1) {
        std::fprintf(stderr, "usage: %s [-n ROUNDS] < TABLE (NAME TITLE PROGRAM ARGUMENT... per line, tab-separated)\n",
                     argv[0]);
        return 2;
    }
    Display X("xstart");
    double Ms, MapMs = 0, Rss;
    // One round first, not counted, so that every program finds its files in the page cache.
    for (const Program& P : Programs)
        if (!RunOnce(X, P, Ms, MapMs, Rss)) return 1;
    for (int r = 0; r < Rounds; ++r)
        for (size_t k = 0; k < Programs.size(); ++k) {
            Program& P = Programs[(k + size_t(r)) % Programs.size()];
            if (!RunOnce(X, P, Ms, MapMs, Rss)) return 1;
            P.Ms.push_back(Ms);
            P.MapMs.push_back(MapMs);
            P.RssMiB.push_back(Rss);
        }

    std::printf("%-16s %9s %15s %15s %9s %9s\n", "program", "median ms", "quartiles ms", "min-max ms", "mapped ms",
                "RSS MiB");
    for (const Program& P : Programs)
        std::printf("%-16s %9.1f %7.1f-%-7.1f %7.1f-%-7.1f %9.1f %9.2f\n", P.Name.c_str(), Quantile(P.Ms, 0.5),
                    Quantile(P.Ms, 0.25), Quantile(P.Ms, 0.75), Quantile(P.Ms, 0), Quantile(P.Ms, 1),
                    P.MapMs.empty() || P.Title == "-" ? 0.0 : Quantile(P.MapMs, 0.5), Quantile(P.RssMiB, 0.5));
    for (size_t j = 0; j + 1 < Programs.size(); ++j)
        for (size_t k = j + 1; k < Programs.size(); ++k) {
            const Program& First = Programs[j];
            const Program& P = Programs[k];
            // The ratio of each round's times, so that the spread shows how steady the ratio is.
            std::vector<double> Ratios;
            for (size_t i = 0; i < First.Ms.size(); ++i) Ratios.push_back(First.Ms[i] / P.Ms[i]);
            std::printf("%s / %s: time %.2f (quartiles of the rounds' ratios %.2f-%.2f), RSS %.2f\n",
                        First.Name.c_str(), P.Name.c_str(), Quantile(First.Ms, 0.5) / Quantile(P.Ms, 0.5),
                        Quantile(Ratios, 0.25), Quantile(Ratios, 0.75),
                        Quantile(First.RssMiB, 0.5) / Quantile(P.RssMiB, 0.5));
        }
    std::printf("(%d rounds interleaved, %ld cores)\n", Rounds, sysconf(_SC_NPROCESSORS_ONLN));
    return 0;
}
