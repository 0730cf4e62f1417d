/*
 * Talks to the X server directly through xcb, beside Qt's own connection or over it. CheckDisplay
 * runs before Qt connects: it works out which display Qt would use, tries it on a separate thread,
 * and turns a failure into an Exception. ReportLostDisplay acts at exit, when Qt's connection has
 * broken. The remaining functions write window manager properties over Qt's connection and do
 * nothing on a platform other than xcb.
 */
#include "sorvel/forms/X11.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "sorvel/forms/Forms.h"

namespace Sorvel {

namespace {

// The depth of the deepest true-colour visual that a screen offers, 0 when none.
int TrueColorDepth(xcb_connection_t* Connection, int ScreenNumber)
{
    xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
    for (int i = 0; i < ScreenNumber && Screens.rem; ++i) xcb_screen_next(&Screens);
    // The display named a screen that the server does not have; the depth of 0 makes CheckDisplay
    // refuse it.
    if (!Screens.rem) return 0;
    int Best = 0;
    // A depth counts only if it has a true-colour visual: with such visuals at 24 and 32 the
    // result is 32, while a depth listed without one is ignored.
    for (auto Depths = xcb_screen_allowed_depths_iterator(Screens.data); Depths.rem; xcb_depth_next(&Depths))
        for (auto Visuals = xcb_depth_visuals_iterator(Depths.data); Visuals.rem; xcb_visualtype_next(&Visuals))
            if (Visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) Best = std::max(Best, int(Depths.data->depth));
    return Best;
}

}  // namespace

void CheckDisplay(int argc, char** argv)
{
    const char* Env = std::getenv("QT_QPA_PLATFORM");
    String Platform = Env ? Env : "";
    Env = std::getenv("DISPLAY");
    const bool DisplaySet = Env != nullptr;
    String Display = Env ? Env : "";
    // Arguments are read after the environment and so override it. The bound i + 1 < argc skips an
    // option that comes last without a value.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) Platform = argv[i + 1];
        if (std::strcmp(argv[i], "-display") == 0) Display = argv[i + 1];
    }
    // A list of platforms has Qt's own fallbacks; arguments follow a colon.
    if (Platform.find(';') != String::npos) return;
    // "xcb:option" gives "xcb"; without a colon, find returns npos and substr keeps the whole
    // text.
    const String Name = Platform.substr(0, Platform.find(':'));
    if (Name.empty()) {
        // By default Qt takes Wayland when only a Wayland display is set.
        if (!DisplaySet && std::getenv("WAYLAND_DISPLAY")) return;
    } else if (Name != "xcb") {
        return;
    }
    if (Display.empty()) throw Exception("cannot connect to a display: DISPLAY is not set");
    // xcb_connect waits for the server's greeting with no limit: it runs on a thread of its own,
    // left behind when a server that took the connection has not answered within the wait.
    struct TAnswer {
        std::mutex Lock;
        std::condition_variable Done;
        bool Answered = false, Failed = false;
        int Depth = 0;  // the deepest true-colour visual of the screen
    };
    // Shared with the thread, which may outlive this call after a timeout; for the same reason the
    // lambda takes its own copy of Display.
    const auto Answer = std::make_shared<TAnswer>();
    std::thread([Answer, Display] {
        int ScreenNumber = 0;
        xcb_connection_t* Connection = xcb_connect(Display.c_str(), &ScreenNumber);
        // xcb_connect returns an object even on failure, so the error is asked for separately and
        // the connection is released either way. The setup may be read only when there is no
        // error.
        const bool Failed = xcb_connection_has_error(Connection) != 0;
        const int Depth = Failed ? 0 : TrueColorDepth(Connection, ScreenNumber);
        xcb_disconnect(Connection);
        // The lock is taken only after the slow calls to the server, and the three results are set
        // under it so that the waiting side sees them together.
        const std::lock_guard<std::mutex> Hold(Answer->Lock);
        Answer->Answered = true;
        Answer->Failed = Failed;
        Answer->Depth = Depth;
        Answer->Done.notify_one();
    }).detach();
    std::unique_lock<std::mutex> Wait(Answer->Lock);
    // The predicate covers an answer that came before the wait began, as well as wake-ups without
    // cause.
    if (!Answer->Done.wait_for(Wait, std::chrono::seconds(2), [&] { return Answer->Answered; }))
        throw Exception("the display '" + Display + "' does not answer");
    if (Answer->Failed) throw Exception("cannot connect to the display '" + Display + "'");
    // Qt draws nothing on a screen of 8-bit colour (a palette of 256); from 15 bits on it draws.
    if (Answer->Depth < 15)
        throw Exception("the display '" + Display + "' has " + IntToStr(Answer->Depth) +
                        "-bit colour; the windows need 16-bit colour or more");
}

void ReportLostDisplay()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // At an ordinary exit the connection has no error, so the handler returns and the program's
    // own exit status stands.
    if (!X11 || !X11->connection() || !xcb_connection_has_error(X11->connection())) return;
    const char* Display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: the connection to the display '%s' was lost\n", Application->Title().c_str(),
                 Display ? Display : "");
    std::fflush(stderr);
    // exit must not be called again from an atexit handler; _exit ends the process at once with
    // the new status. It does not flush stdio, hence the fflush before it.
    _exit(DisplayLostStatus);
}

namespace {
xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name)
{
    // The 0 lets the server create an atom it does not know yet. Each call waits for the server's
    // reply, which the caller must free; a failed request gives XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* Reply =
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, uint16_t(strlen(Name)), Name), nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(Reply);
    return Result;
}

xcb_connection_t* XConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}
}  // namespace

void SetWindowStates(QWidget* Window, bool SkipTaskbar, bool Sticky)
{
    xcb_connection_t* Connection = XConnection();
    if (!Connection || !Window || !(SkipTaskbar || Sticky)) return;
    // winId creates the native window if there is none yet, so the properties can be set before it
    // is shown.
    const xcb_window_t Id = xcb_window_t(Window->winId());
    std::vector<xcb_atom_t> States;
    if (SkipTaskbar) {
        States.push_back(InternAtom(Connection, "_NET_WM_STATE_SKIP_TASKBAR"));
        States.push_back(InternAtom(Connection, "_NET_WM_STATE_SKIP_PAGER"));
    }
    if (Sticky) {
        States.push_back(InternAtom(Connection, "_NET_WM_STATE_STICKY"));
        const uint32_t AllDesktops = 0xFFFFFFFF;
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Id, InternAtom(Connection, "_NET_WM_DESKTOP"),
                            XCB_ATOM_CARDINAL, 32, 1, &AllDesktops);
    }
    // Appending keeps states already on the window. With both flags set, three atoms go out in one
    // request.
    xcb_change_property(Connection, XCB_PROP_MODE_APPEND, Id, InternAtom(Connection, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, uint32_t(States.size()), States.data());
    // xcb buffers requests; the flush sends them now rather than with some later call.
    xcb_flush(Connection);
}

void ShowEmptyTitle(QWidget* Window)
{
    // Without the created check, winId below would make a native window merely to clear its title.
    if (!Window || !Window->windowTitle().isEmpty() || !Window->testAttribute(Qt::WA_WState_Created)) return;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // offscreen has the interface too
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* Connection = X11 ? X11->connection() : nullptr;
    if (!Connection) return;
    auto Atom = [Connection](const char* Name) { return InternAtom(Connection, Name); };
    // Atoms stay the same for the life of the server, so they are looked up once and kept.
    static const xcb_atom_t NetWmName = Atom("_NET_WM_NAME");
    static const xcb_atom_t Utf8String = Atom("UTF8_STRING");
    // A length of 0 leaves the property in place with an empty value, rather than deleting it.
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, xcb_window_t(Window->winId()), NetWmName, Utf8String, 8, 0,
                        nullptr);
    xcb_flush(Connection);
}

}  // namespace Sorvel
