/*
 * Deals with the X server directly through xcb at two points. At startup the display that Qt is
 * about to use is opened and closed once as a trial, and a failure becomes an exception. Later,
 * for a window that exists, an empty title is written over Qt's own connection.
 */
#include "sorvel/forms/X11.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace Sorvel {

void CheckDisplay(int argc, char** argv)
{
    const char* Env = std::getenv("QT_QPA_PLATFORM");
    String Platform = Env ? Env : "";
    Env = std::getenv("DISPLAY");
    const bool DisplaySet = Env != nullptr;
    String Display = Env ? Env : "";
    // Arguments override the environment, and the last of a repeated switch wins. The loop stops
    // one short of the end, so argv[i + 1] is always an argument.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) Platform = argv[i + 1];
        if (std::strcmp(argv[i], "-display") == 0) Display = argv[i + 1];
    }
    // A list of platforms has Qt's own fallbacks; arguments follow a colon.
    if (Platform.find(';') != String::npos) return;
    const String Name = Platform.substr(0, Platform.find(':'));
    if (Name.empty()) {
        // By default Qt takes Wayland when only a Wayland display is set.
        if (!DisplaySet && std::getenv("WAYLAND_DISPLAY")) return;
    } else if (Name != "xcb") {
        return;
    }
    if (Display.empty()) throw Exception("cannot connect to a display: DISPLAY is not set");
    xcb_connection_t* Connection = xcb_connect(Display.c_str(), nullptr);
    const bool Failed = xcb_connection_has_error(Connection) != 0;
    // xcb_connect returns a connection object even when it fails, and that object must be released
    // too.
    xcb_disconnect(Connection);
    if (Failed) throw Exception("cannot connect to the display '" + Display + "'");
}

void ShowEmptyTitle(QWidget* Window)
{
    // winId() below would create the native window if there were none yet.
    if (!Window || !Window->windowTitle().isEmpty() || !Window->testAttribute(Qt::WA_WState_Created)) return;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // offscreen has the interface too
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* Connection = X11 ? X11->connection() : nullptr;
    if (!Connection) return;
    auto Atom = [Connection](const char* Name) {
        xcb_intern_atom_reply_t* Reply =
            xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, uint16_t(strlen(Name)), Name), nullptr);
        const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(Reply);
        return Result;
    };
    // Each lookup waits for a reply from the server, so the result is kept for later calls.
    static const xcb_atom_t NetWmName = Atom("_NET_WM_NAME");
    static const xcb_atom_t Utf8String = Atom("UTF8_STRING");
    // Zero items leave the property present but empty.
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, xcb_window_t(Window->winId()), NetWmName, Utf8String, 8, 0,
                        nullptr);
    // xcb buffers requests; without the flush the change could wait there.
    xcb_flush(Connection);
}

}  // namespace Sorvel
