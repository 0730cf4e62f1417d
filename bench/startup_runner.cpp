// Starts programs as whole processes, in turn, many rounds, and prints for each the median wall
// time from spawn to exit and the median peak resident memory, then the first program's ratios
// to the others.   startup_runner [-n ROUNDS] NAME=PROGRAM ...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
    std::string Name, Path;
    std::vector<double> Ms, RssMiB;
};

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    const size_t N = V.size();
    return N == 0 ? 0 : N % 2 ? V[N / 2] : (V[N / 2 - 1] + V[N / 2]) / 2;
}

// One run: wall time in ms and peak resident memory in MiB; false when it did not exit with 0.
bool RunOnce(const Program& P, double& Ms, double& RssMiB)
{
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    char* Argv[] = {const_cast<char*>(P.Path.c_str()), nullptr};
    const auto Start = std::chrono::steady_clock::now();
    pid_t Pid;
    const int Error = posix_spawn(&Pid, P.Path.c_str(), &Actions, nullptr, Argv, environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) {
        std::fprintf(stderr, "%s: %s\n", P.Path.c_str(), std::strerror(Error));
        return false;
    }
    int Status = 0;
    rusage Usage{};
    wait4(Pid, &Status, 0, &Usage);
    Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
    RssMiB = double(Usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", P.Path.c_str(), Status);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int Rounds = 30;
    std::vector<Program> Programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc) {
            Rounds = std::atoi(argv[++i]);
            continue;
        }
        const char* Eq = std::strchr(argv[i], '=');
        if (!Eq) {
            std::fprintf(stderr, "usage: %s [-n ROUNDS] NAME=PROGRAM ...\n", argv[0]);
            return 2;
        }
        Programs.push_back({std::string(argv[i], size_t(Eq - argv[i])), Eq + 1, {}, {}});
    }
    if (Programs.empty() || Rounds < 1) return 2;

    double Ms, Rss;
    // One round first, not counted, so that every program finds its libraries in the page cache.
    for (const Program& P : Programs)
        if (!RunOnce(P, Ms, Rss)) return 1;
    // Interleaved, and the order turned each round, so that drift on the machine hits all alike.
    for (int r = 0; r < Rounds; ++r)
        for (size_t k = 0; k < Programs.size(); ++k) {
            Program& P = Programs[(k + r) % Programs.size()];
            if (!RunOnce(P, Ms, Rss)) return 1;
            P.Ms.push_back(Ms);
            P.RssMiB.push_back(Rss);
        }

    std::printf("%-14s %10s %10s %10s %14s\n", "program", "median ms", "min ms", "max ms", "peak RSS MiB");
    for (const Program& P : Programs)
        std::printf("%-14s %10.1f %10.1f %10.1f %14.2f\n", P.Name.c_str(), Median(P.Ms),
                    *std::min_element(P.Ms.begin(), P.Ms.end()), *std::max_element(P.Ms.begin(), P.Ms.end()),
                    Median(P.RssMiB));
    const Program& First = Programs.front();
    for (size_t k = 1; k < Programs.size(); ++k) {
        const Program& P = Programs[k];
        std::printf("%s / %s: time %.2f, peak RSS %.2f\n", First.Name.c_str(), P.Name.c_str(),
                    Median(First.Ms) / Median(P.Ms), Median(First.RssMiB) / Median(P.RssMiB));
    }
    std::printf("(%d rounds, %ld cores)\n", Rounds, sysconf(_SC_NPROCESSORS_ONLN));
    return 0;
}
