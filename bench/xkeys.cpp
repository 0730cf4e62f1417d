// Key to repaint on an X display, timed by one client that stays connected for the whole run.
// Reads a table of programs as xstart does (NAME TITLE PROGRAM [ARGUMENT...], tab-separated),
// starts them in turn, ROUNDS rounds (the order turned each round), waits for each one's window
// titled TITLE to be drawn, gives it the input focus, then presses KEYS keys through the XTEST
// extension, Right and Left in turn, each timed from the press until the server reports drawing
// into that window (DAMAGE). A round's figure is the median of its keys. Prints the median,
// quartiles and range of the rounds, and each program's ratios to those below it, round by round.
//   xkeys [-n ROUNDS] [-k KEYS] < TABLE
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <chrono>

#include "bench/XDamage.h"

namespace {

using XClient::Quantile;

using Clock = std::chrono::steady_clock;

struct Program {
    std::string Name, Title;
    std::vector<std::string> Argv;
    std::vector<double> Ms;  // each round's median key
};

double Ms(Clock::duration D) { return std::chrono::duration<double, std::milli>(D).count(); }

// The display with the XTEST extension and the key codes of Left and Right.
class Display : public XClient::TDamageDisplay {
public:
    Display() : TDamageDisplay("xkeys")
    {
        // No development files of the XTEST binding here: its one request is sent as it is.
        xcb_query_extension_reply_t* XTest = xcb_query_extension_reply(C, xcb_query_extension(C, 5, "XTEST"), nullptr);
        if (!XTest || !XTest->present) Fail("the display has no XTEST extension");
        XTestOpcode = XTest->major_opcode;
        free(XTest);
        const xcb_setup_t* Setup = xcb_get_setup(C);
        xcb_get_keyboard_mapping_reply_t* Map = xcb_get_keyboard_mapping_reply(
            C, xcb_get_keyboard_mapping(C, Setup->min_keycode, uint8_t(Setup->max_keycode - Setup->min_keycode + 1)),
            nullptr);
        const xcb_keysym_t* Syms = xcb_get_keyboard_mapping_keysyms(Map);
        const int Per = Map->keysyms_per_keycode;
        for (int K = 0; K <= Setup->max_keycode - Setup->min_keycode; ++K) {
            if (Syms[K * Per] == 0xff51) Left = uint8_t(Setup->min_keycode + K);
            if (Syms[K * Per] == 0xff53) Right = uint8_t(Setup->min_keycode + K);
        }
        free(Map);
        if (!Left || !Right) Fail("no key codes for Left and Right");
    }

    // Lets the first drawing settle, then gives the window the focus, as a window manager would.
    void Focus(xcb_window_t W)
    {
        Settle(W, 300);
        xcb_set_input_focus(C, XCB_INPUT_FOCUS_POINTER_ROOT, W, XCB_CURRENT_TIME);
        Settle(W, 300);
    }

    // One key pressed and released; milliseconds from the press to the window's next damage,
    // or a negative figure when none came within a second.
    double Key(xcb_window_t W, bool ToRight)
    {
        Clear(W);
        const uint8_t Code = ToRight ? Right : Left;
        const auto Start = Clock::now();
        FakeKey(XCB_KEY_PRESS, Code);
        FakeKey(XCB_KEY_RELEASE, Code);
        xcb_flush(C);
        const bool Drawn = WaitForDamage(W, 1000);
        const double Took = Ms(Clock::now() - Start);
        Settle(W, 15);  // the rest of this key's drawing, so that it is not taken for the next's
        return Drawn ? Took : -1;
    }

private:
    // Empties the window's damage so that the next drawing reports again.
    void Clear(xcb_window_t W)
    {
        xcb_damage_subtract(C, DamageOf(W), XCB_NONE, XCB_NONE);
        free(xcb_get_input_focus_reply(C, xcb_get_input_focus(C), nullptr));  // the subtract is done
        Drain();
    }

    bool WaitForDamage(xcb_window_t W, int TimeoutMs)
    {
        const auto Until = Clock::now() + std::chrono::milliseconds(TimeoutMs);
        for (;;) {
            while (xcb_generic_event_t* E = xcb_poll_for_event(C)) {
                const bool Hit = (E->response_type & 0x7F) == DamageNotify &&
                                 reinterpret_cast<xcb_damage_notify_event_t*>(E)->drawable == W;
                free(E);
                if (Hit) return true;
            }
            const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Until - Clock::now()).count();
            if (Left <= 0) return false;
            pollfd P{xcb_get_file_descriptor(C), POLLIN, 0};
            poll(&P, 1, int(Left));
        }
    }

    // Waits until the window has had no drawing for Quiet milliseconds.
    void Settle(xcb_window_t W, int Quiet)
    {
        do Clear(W);
        while (WaitForDamage(W, Quiet));
    }

    // XTEST FakeInput (minor 2): type, detail, time 0 (now), root; the pointer fields unused
    // for a key. xcb fills in the major opcode and the length.
    void FakeKey(uint8_t Type, uint8_t Code)
    {
        uint8_t Body[36] = {};
        Body[1] = 2;
        Body[4] = Type;
        Body[5] = Code;
        std::memcpy(Body + 12, &Root, 4);
        iovec Parts[3];
        Parts[2].iov_base = Body;
        Parts[2].iov_len = sizeof Body;
        const xcb_protocol_request_t Request{1, nullptr, XTestOpcode, 1};
        xcb_send_request(C, 0, Parts + 2, &Request);
    }

    uint8_t XTestOpcode = 0, Left = 0, Right = 0;
};

// One program started, KEYS keys pressed, ended; the median key's milliseconds, or false.
bool RunOnce(Display& X, const Program& P, int Keys, double& Median)
{
    X.Drain();
    pid_t Pid;
    if (!XClient::Spawn(P.Argv, Pid)) return false;
    const xcb_window_t W = X.WaitForFirstDrawing(P.Title, Pid);
    bool Ok = W != 0;
    std::vector<double> Times;
    if (Ok) {
        X.Focus(W);
        for (int k = 0; k < Keys && Ok; ++k) {
            const double T = X.Key(W, k % 2 == 0);
            if (T < 0) std::fprintf(stderr, "%s: key %d drew nothing within a second\n", P.Name.c_str(), k);
            Ok = T >= 0;
            Times.push_back(T);
        }
    } else
        std::fprintf(stderr, "%s ended before its window \"%s\" was drawn\n", P.Name.c_str(), P.Title.c_str());
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    X.Forget();
    if (Ok) Median = Quantile(Times, 0.5);
    return Ok;
}

}  // namespace

int main(int argc, char** argv)
{
    int Rounds = 10, Keys = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "-n") == 0) Rounds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "-k") == 0) Keys = std::atoi(argv[i + 1]);
    }
    std::vector<Program> Programs = XClient::ReadTable<Program>();
    if (Programs.empty() || Rounds < 1 || Keys < 1) {
        std::fprintf(stderr, "usage: %s [-n ROUNDS] [-k KEYS] < TABLE (NAME TITLE PROGRAM ARGUMENT... a line)\n",
                     argv[0]);
        return 2;
    }
    Display X;
    double Median = 0;
    for (const Program& P : Programs)  // a round not counted: every program's files in the page cache
        if (!RunOnce(X, P, 4, Median)) return 1;
    for (int r = 0; r < Rounds; ++r)
        for (size_t k = 0; k < Programs.size(); ++k) {
            Program& P = Programs[(k + size_t(r)) % Programs.size()];
            if (!RunOnce(X, P, Keys, Median)) return 1;
            P.Ms.push_back(Median);
        }
    std::printf("%-16s %13s %15s %15s\n", "program", "median key ms", "quartiles ms", "min-max ms");
    for (const Program& P : Programs)
        std::printf("%-16s %13.3f %7.3f-%-7.3f %7.3f-%-7.3f\n", P.Name.c_str(), Quantile(P.Ms, 0.5),
                    Quantile(P.Ms, 0.25), Quantile(P.Ms, 0.75), Quantile(P.Ms, 0), Quantile(P.Ms, 1));
    for (size_t j = 0; j + 1 < Programs.size(); ++j)
        for (size_t k = j + 1; k < Programs.size(); ++k) {
            std::vector<double> Ratios;
            for (size_t i = 0; i < Programs[j].Ms.size(); ++i) Ratios.push_back(Programs[j].Ms[i] / Programs[k].Ms[i]);
            std::printf("%s / %s: %.2f (rounds' ratios: quartiles %.2f-%.2f, range %.2f-%.2f)\n",
                        Programs[j].Name.c_str(), Programs[k].Name.c_str(),
                        Quantile(Programs[j].Ms, 0.5) / Quantile(Programs[k].Ms, 0.5), Quantile(Ratios, 0.25),
                        Quantile(Ratios, 0.75), Quantile(Ratios, 0), Quantile(Ratios, 1));
        }
    std::printf("(%d rounds interleaved, %d keys each, Right and Left in turn, %ld cores)\n", Rounds, Keys,
                sysconf(_SC_NPROCESSORS_ONLN));
    return 0;
}
