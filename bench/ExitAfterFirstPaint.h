#pragma once
// Ends the process as soon as a window has been painted for the first time: what a start-up
// costs is the time until the user sees the window; tearing down is not part of it. Offscreen
// only: on a display, the X client that times the program sees the drawing reach the server and
// ends the program itself (ending here could drop the drawing before it is sent).
// With STARTUP_SMAPS=FILE set, the process's memory map (/proc/self/smaps) is saved there first,
// to see where the resident memory goes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <QGuiApplication>

#include "bench/FirstPaint.h"

inline void ExitAfterFirstPaint(QWidget* Window)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    new FirstPaintWatcher([Window] { return Window; },
                          [] {
                              if (const char* File = std::getenv("STARTUP_SMAPS"))
                                  std::ofstream(File) << std::ifstream("/proc/self/smaps").rdbuf();
                              std::fflush(nullptr);
                              _exit(0);
                          });
}
