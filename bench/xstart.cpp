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

#include "bench/XClient.h"

namespace {

using XClient::Quantile;

using Clock = std::chrono::steady_clock;

struct Program {
    std::string Name, Title;
    std::vector<std::string> Argv;
    std::vector<double> Ms, MapMs, RssMiB;
};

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
        NetWmName = XClient::Atom(C, "_NET_WM_NAME");
        Utf8 = XClient::Atom(C, "UTF8_STRING");
        const xcb_query_extension_reply_t* Damage = xcb_get_extension_data(C, &xcb_damage_id);
        if (!Damage || !Damage->present) {
            std::fprintf(stderr, "xstart: the display has no DAMAGE extension\n");
            std::exit(2);
        }
        DamageNotify = uint8_t(Damage->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(C, xcb_damage_query_version(C, 1, 1), nullptr));
        xcb_flush(C);
    }
    ~Display() { xcb_disconnect(C); }

    void Drain()
    {
        while (xcb_generic_event_t* E = xcb_poll_for_event(C)) free(E);
    }

    // Waits until a window titled Title, once mapped, is drawn into, or the program Pid ends;
    // false on the latter. Mapped is set to the time of the map. Every new top-level window is
    // watched for damage from its creation, so that no drawing slips by while the title is read;
    // drawing into a window that is not mapped reports nothing.
    bool WaitForFirstDrawing(const std::string& Title, pid_t Pid, Clock::time_point& Mapped)
    {
        const int Fd = xcb_get_file_descriptor(C);
        xcb_window_t Target = 0;
        for (;;) {
            while (xcb_generic_event_t* E = xcb_poll_for_event(C)) {
                const uint8_t Type = E->response_type & 0x7F;
                if (Type == XCB_CREATE_NOTIFY) {
                    const xcb_damage_damage_t D = xcb_generate_id(C);
                    xcb_damage_create(C, D, reinterpret_cast<xcb_create_notify_event_t*>(E)->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    Damages.push_back(D);
                    xcb_flush(C);
                } else if (Type == XCB_MAP_NOTIFY && !Target) {
                    const xcb_window_t W = reinterpret_cast<xcb_map_notify_event_t*>(E)->window;
                    if (XClient::TitleOf(C, W, NetWmName, Utf8) == Title) {
                        Target = W;
                        Mapped = Clock::now();
                    }
                } else if (Type == DamageNotify && Target &&
                           reinterpret_cast<xcb_damage_notify_event_t*>(E)->drawable == Target) {
                    free(E);
                    return true;
                }
                free(E);
            }
            if (waitpid(Pid, nullptr, WNOHANG) == Pid) return false;
            pollfd P{Fd, POLLIN, 0};
            poll(&P, 1, 50);
        }
    }

    // The damage objects of the windows of the program that ran (gone with their windows).
    void Forget()
    {
        for (xcb_damage_damage_t D : Damages) xcb_damage_destroy(C, D);
        Damages.clear();
        xcb_flush(C);
    }

private:
    xcb_connection_t* C;
    xcb_window_t Root;
    xcb_atom_t NetWmName, Utf8;
    uint8_t DamageNotify = 0;
    std::vector<xcb_damage_damage_t> Damages;
};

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
        const bool Drawn = X.WaitForFirstDrawing(P.Title, Pid, Mapped);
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
    Display X;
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
