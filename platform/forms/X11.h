#pragma once
// The platform's own calls to the X server, where Qt's X11 backend would not do what a program
// needs. Private to platform/.
#include "sorvel/runtime/SysUtils.h"

class QWidget;

namespace Sorvel {

// Qt's X11 plugin aborts the program when it finds no display to connect to. The same is tried
// here first (for the platform and display that Qt would take from the environment and from
// argv), so that the program can say so: throws Exception naming the display.
void CheckDisplay(int argc, char** argv);

// Qt's X11 backend gives a window with an empty title the program's name in _NET_WM_NAME,
// which a window manager then shows; an empty caption is cleared there again.
void ShowEmptyTitle(QWidget* Window);

}  // namespace Sorvel
