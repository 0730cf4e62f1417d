#pragma once
// One connection to the X display that watches every new top-level window for drawing (DAMAGE),
// so that no drawing slips by while a window's title is read; the start-up and key benchmarks
// share it.
#include <poll.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/XClient.h"

namespace XClient {

class TDamageDisplay {
public:
    using Clock = std::chrono::steady_clock;

    // Program names the benchmark in its error lines.
    explicit TDamageDisplay(const char* Program) : FProgram(Program)
    {
        C = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(C)) Fail("cannot open the display");
        Root = xcb_setup_roots_iterator(xcb_get_setup(C)).data->root;
        const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(C, Root, XCB_CW_EVENT_MASK, &Mask);
        NetWmName = Atom(C, "_NET_WM_NAME");
        Utf8 = Atom(C, "UTF8_STRING");
        const xcb_query_extension_reply_t* Damage = xcb_get_extension_data(C, &xcb_damage_id);
        if (!Damage || !Damage->present) Fail("the display has no DAMAGE extension");
        DamageNotify = uint8_t(Damage->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(C, xcb_damage_query_version(C, 1, 1), nullptr));
        xcb_flush(C);
    }
    ~TDamageDisplay() { xcb_disconnect(C); }
    TDamageDisplay(const TDamageDisplay&) = delete;
    TDamageDisplay& operator=(const TDamageDisplay&) = delete;

    [[noreturn]] void Fail(const char* Why) const
    {
        std::fprintf(stderr, "%s: %s\n", FProgram, Why);
        std::exit(2);
    }

    void Drain()
    {
        while (xcb_generic_event_t* E = xcb_poll_for_event(C)) free(E);
    }

    // The window titled Title once it is mapped and first drawn into, or 0 when the program Pid
    // ended first. Mapped, when given, is set to the time of the map. Drawing into a window that
    // is not mapped reports nothing.
    xcb_window_t WaitForFirstDrawing(const std::string& Title, pid_t Pid, Clock::time_point* Mapped = nullptr)
    {
        xcb_window_t Target = 0;
        for (;;) {
            while (xcb_generic_event_t* E = xcb_poll_for_event(C)) {
                const uint8_t Type = E->response_type & 0x7F;
                if (Type == XCB_CREATE_NOTIFY) {
                    const xcb_window_t W = reinterpret_cast<xcb_create_notify_event_t*>(E)->window;
                    Damages.emplace_back(W, xcb_generate_id(C));
                    xcb_damage_create(C, Damages.back().second, W, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(C);
                } else if (Type == XCB_MAP_NOTIFY && !Target) {
                    const xcb_window_t W = reinterpret_cast<xcb_map_notify_event_t*>(E)->window;
                    if (TitleOf(C, W, NetWmName, Utf8) == Title) {
                        Target = W;
                        if (Mapped) *Mapped = Clock::now();
                    }
                } else if (Type == DamageNotify && Target &&
                           reinterpret_cast<xcb_damage_notify_event_t*>(E)->drawable == Target) {
                    free(E);
                    return Target;
                }
                free(E);
            }
            if (waitpid(Pid, nullptr, WNOHANG) == Pid) return 0;
            pollfd P{xcb_get_file_descriptor(C), POLLIN, 0};
            poll(&P, 1, 50);
        }
    }

    // The damage objects of the windows of the program that ran (gone with their windows).
    void Forget()
    {
        for (const auto& D : Damages) xcb_damage_destroy(C, D.second);
        Damages.clear();
        xcb_flush(C);
    }

protected:
    xcb_damage_damage_t DamageOf(xcb_window_t W) const
    {
        for (const auto& D : Damages)
            if (D.first == W) return D.second;
        return 0;
    }

    xcb_connection_t* C;
    xcb_window_t Root;
    xcb_atom_t NetWmName, Utf8;
    uint8_t DamageNotify = 0;

private:
    const char* FProgram;
    std::vector<std::pair<xcb_window_t, xcb_damage_damage_t>> Damages;
};

}  // namespace XClient
