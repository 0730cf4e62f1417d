// Start-up on an X display, timed by one client that stays connected for the whole run (as a
// desktop's window manager does, so the server never resets between programs). Reads a table
// of programs, one a line, fields separated by tabs:   NAME TITLE PROGRAM [ARGUMENT...]
// and starts them in turn, ROUNDS rounds (the order turned each round), each timed from its
// start until the X server maps its window titled TITLE (then the program is ended), or, with
// TITLE "-", until the program exits with status 0 (it ends itself after its first paint).
// Prints the median, quartiles and range of each, and each program's ratios to those below it.
//   xstart [-n ROUNDS] < TABLE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string Name, Title;
    std::vector<std::string> Argv;
    std::vector<double> Ms, RssMiB;
};

double Quantile(std::vector<double> V, double Q)
{
    std::sort(V.begin(), V.end());
    const double Pos = Q * double(V.size() - 1);
    const size_t I = size_t(Pos);
    return I + 1 < V.size() ? V[I] + (Pos - double(I)) * (V[I + 1] - V[I]) : V[I];
}

xcb_atom_t Atom(xcb_connection_t* C, const char* Name)
{
    xcb_intern_atom_reply_t* R = xcb_intern_atom_reply(C, xcb_intern_atom(C, 0, uint16_t(strlen(Name)), Name), nullptr);
    const xcb_atom_t A = R ? R->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(R);
    return A;
}

class Display {
public:
    Display()
    {
        C = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(C)) {
            std::fprintf(stderr, "xstart: cannot open the display\n");
            std::exit(2);
        }
        Root = xcb_setup_roots_iterator(xcb_get_setup(C)).data->root;
        const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(C, Root, XCB_CW_EVENT_MASK, &Mask);
        NetWmName = Atom(C, "_NET_WM_NAME");
        Utf8 = Atom(C, "UTF8_STRING");
        xcb_flush(C);
    }
    ~Display() { xcb_disconnect(C); }

    void Drain()
    {
        while (xcb_generic_event_t* E = xcb_poll_for_event(C)) free(E);
    }

    // Waits until a window titled Title is mapped, or the program Pid ends; false on the latter.
    bool WaitForMap(const std::string& Title, pid_t Pid)
    {
        const int Fd = xcb_get_file_descriptor(C);
        for (;;) {
            while (xcb_generic_event_t* E = xcb_poll_for_event(C)) {
                const bool Mapped = (E->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const xcb_window_t W = Mapped ? reinterpret_cast<xcb_map_notify_event_t*>(E)->window : 0;
                free(E);
                if (Mapped && TitleOf(W) == Title) return true;
            }
            if (waitpid(Pid, nullptr, WNOHANG) == Pid) return false;
            pollfd P{Fd, POLLIN, 0};
            poll(&P, 1, 50);
        }
    }

private:
    std::string TitleOf(xcb_window_t W)
    {
        for (auto [Property, Type] :
             {std::pair{NetWmName, Utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
            xcb_get_property_reply_t* R =
                xcb_get_property_reply(C, xcb_get_property(C, 0, W, Property, Type, 0, 1024), nullptr);
            std::string Text;
            if (R)
                Text.assign(static_cast<const char*>(xcb_get_property_value(R)),
                            size_t(xcb_get_property_value_length(R)));
            free(R);
            if (!Text.empty()) return Text;
        }
        return {};
    }

    xcb_connection_t* C;
    xcb_window_t Root;
    xcb_atom_t NetWmName, Utf8;
};

// One run: milliseconds until the window is mapped (or the program has exited cleanly) and the
// peak resident memory; false when the program failed.
bool RunOnce(Display& X, const Program& P, double& Ms, double& RssMiB)
{
    X.Drain();
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Argv;
    for (const std::string& A : P.Argv) Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    const auto Start = Clock::now();
    pid_t Pid;
    const int Error = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) {
        std::fprintf(stderr, "%s: %s\n", Argv[0], std::strerror(Error));
        return false;
    }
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
        const bool Mapped = X.WaitForMap(P.Title, Pid);
        Ms = std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
        if (!Mapped) {
            std::fprintf(stderr, "%s ended before its window \"%s\" showed\n", P.Name.c_str(), P.Title.c_str());
            return false;
        }
        kill(Pid, SIGTERM);
        wait4(Pid, &Status, 0, &Usage);
    }
    RssMiB = double(Usage.ru_maxrss) / 1024.0;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int Rounds = 20;
    if (argc == 3 && std::strcmp(argv[1], "-n") == 0) Rounds = std::atoi(argv[2]);
    std::vector<Program> Programs;
    for (std::string Line; std::getline(std::cin, Line);) {
        std::istringstream In(Line);
        Program P;
        if (!std::getline(In, P.Name, '\t') || !std::getline(In, P.Title, '\t')) continue;
        for (std::string Word; std::getline(In, Word, '\t');) P.Argv.push_back(Word);
        if (!P.Argv.empty()) Programs.push_back(std::move(P));
    }
    if (Programs.empty() || Rounds < 1) {
        std::fprintf(stderr, "usage: %s [-n ROUNDS] < TABLE (NAME TITLE PROGRAM ARGUMENT... per line, tab-separated)\n",
                     argv[0]);
        return 2;
    }
    Display X;
    double Ms, Rss;
    // One round first, not counted, so that every program finds its files in the page cache.
    for (const Program& P : Programs)
        if (!RunOnce(X, P, Ms, Rss)) return 1;
    for (int r = 0; r < Rounds; ++r)
        for (size_t k = 0; k < Programs.size(); ++k) {
            Program& P = Programs[(k + size_t(r)) % Programs.size()];
            if (!RunOnce(X, P, Ms, Rss)) return 1;
            P.Ms.push_back(Ms);
            P.RssMiB.push_back(Rss);
        }

    std::printf("%-16s %9s %15s %15s %9s\n", "program", "median ms", "quartiles ms", "min-max ms", "RSS MiB");
    for (const Program& P : Programs)
        std::printf("%-16s %9.1f %7.1f-%-7.1f %7.1f-%-7.1f %9.2f\n", P.Name.c_str(), Quantile(P.Ms, 0.5),
                    Quantile(P.Ms, 0.25), Quantile(P.Ms, 0.75), Quantile(P.Ms, 0), Quantile(P.Ms, 1),
                    Quantile(P.RssMiB, 0.5));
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
