#pragma once
// What the X clients of the bench (xstart, xkeys) share besides their display (XDamage.h): the table of programs they
// read, the way they start one, window titles, and quantiles of the figures.
#include <fcntl.h>
#include <spawn.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace XClient {

inline double Quantile(std::vector<double> V, double Q)
{
    std::sort(V.begin(), V.end());
    const double Pos = Q * double(V.size() - 1);
    const size_t I = size_t(Pos);
    return I + 1 < V.size() ? V[I] + (Pos - double(I)) * (V[I + 1] - V[I]) : V[I];
}

inline xcb_atom_t Atom(xcb_connection_t* C, const char* Name)
{
    xcb_intern_atom_reply_t* R = xcb_intern_atom_reply(C, xcb_intern_atom(C, 0, uint16_t(strlen(Name)), Name), nullptr);
    const xcb_atom_t A = R ? R->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(R);
    return A;
}

// The window's title: _NET_WM_NAME (NetWmName, of type Utf8), else WM_NAME.
inline std::string TitleOf(xcb_connection_t* C, xcb_window_t W, xcb_atom_t NetWmName, xcb_atom_t Utf8)
{
    for (auto [Property, Type] :
         {std::pair{NetWmName, Utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
        xcb_get_property_reply_t* R =
            xcb_get_property_reply(C, xcb_get_property(C, 0, W, Property, Type, 0, 1024), nullptr);
        std::string Text;
        if (R)
            Text.assign(static_cast<const char*>(xcb_get_property_value(R)), size_t(xcb_get_property_value_length(R)));
        free(R);
        if (!Text.empty()) return Text;
    }
    return {};
}

// Lines of NAME TITLE PROGRAM [ARGUMENT...], tab-separated, from standard input; Program has
// Name, Title and Argv.
template <class Program> std::vector<Program> ReadTable()
{
    std::vector<Program> Programs;
    for (std::string Line; std::getline(std::cin, Line);) {
        std::istringstream In(Line);
        Program P;
        if (!std::getline(In, P.Name, '\t') || !std::getline(In, P.Title, '\t')) continue;
        for (std::string Word; std::getline(In, Word, '\t');) P.Argv.push_back(Word);
        if (!P.Argv.empty()) Programs.push_back(std::move(P));
    }
    return Programs;
}

// Starts the program with its output dropped; false (and says why) when it cannot.
inline bool Spawn(const std::vector<std::string>& Args, pid_t& Pid)
{
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Argv;
    for (const std::string& A : Args) Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    const int Error = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) std::fprintf(stderr, "%s: %s\n", Argv[0], std::strerror(Error));
    return Error == 0;
}

}  // namespace XClient
