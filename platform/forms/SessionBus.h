#pragma once
// Whether the desktop's session bus answers, asked before Qt connects to it: Qt's accessibility
// and theme wait on a bus that accepts a connection and never answers until the connection dies.

namespace Sorvel {

// Whether the bus of Address ("unix:path=...;tcp:host=...,port=..."), the first of its addresses
// that takes a connection, answers the first line of the authentication within TimeoutMs in all.
bool SessionBusAnswers(const char* Address, int TimeoutMs);

// Turns the session bus off for this process (DBUS_SESSION_BUS_ADDRESS=disabled:) when it is set
// and does not answer in time, so that the program starts without accessibility instead of
// waiting, and says so on standard error after ProgramName. Called before the platform makes its
// own application.
void SkipSilentSessionBus(const char* ProgramName);

}  // namespace Sorvel
