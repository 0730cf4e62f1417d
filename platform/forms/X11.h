#pragma once
// The platform's own calls to the X server, where Qt's X11 backend would not do what a program
// needs. Private to platform/.
#include "sorvel/runtime/SysUtils.h"

class QWidget;

namespace Sorvel {

// Qt's X11 plugin aborts the program when it finds no display to connect to. The same is tried
// here first (for the platform and display that Qt would take from the environment and from
// argv), so that the program can say so: throws Exception naming the display, when it cannot be
// reached, when it has not answered within two seconds, or when its colours are too few to draw.
void CheckDisplay(int argc, char** argv);

// Qt's X11 plugin ends the program with exit(1), the status of a cancelled dialog, when its
// connection breaks. Installed with atexit, this gives a broken connection one line and a
// status of its own instead.
constexpr int DisplayLostStatus = 3;
void ReportLostDisplay();

// Qt's X11 backend gives a window with an empty title the program's name in _NET_WM_NAME,
// which a window manager then shows; an empty caption is cleared there again.
void ShowEmptyTitle(QWidget* Window);

// The EWMH states of a window not yet mapped: out of the taskbar and pager, on every desktop.
// Qt keeps the states it finds when it maps the window.
void SetWindowStates(QWidget* Window, bool SkipTaskbar, bool Sticky);

}  // namespace Sorvel
