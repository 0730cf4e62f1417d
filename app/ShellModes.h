#pragma once
// sorvel-pick standing in for yad's and kdialog's calendars: their options, read with the same
// table machinery as zenity's (PickOptions.h), and what each mode does to the dialog and its
// ending.
#include <optional>
#include <span>
#include <vector>

#include "sorvel/app/PickOptions.h"

namespace Sorvel {

class TSorvelDialog;

namespace SorvelPick {

// yad's statuses of its own.
enum TYadStatus { YadClosed = 252, YadTimedOut = 70 };
// yad's option errors, as GLib's option parser ends.
constexpr int YadUsageStatus = 255;

// The mode the program runs in: by --yad or --kdialog, or by the name it is started under.
TShell ShellOf(const String& ProgramName, const std::vector<String>& Args);
std::span<const TOption> YadOptions();
std::span<const TOption> KdialogOptions();
// What a mode's command line asks: the options of its table, read as its program reads them.
// Throws EUsage.
TRequest ParseShellArgs(TShell Shell, const std::vector<String>& Args);

// --geometry: the size into Width and Height, the place into Shell's PosX and PosY.
void ReadGeometry(TRequest& Request, const String& Option, const String& Value);

// A day of --details=FILE: its date in the --date-format, then a space and its note.
// Lines that give no date are left out.
std::vector<String> ReadDetails(const String& FileName, const String& DateFormat);

// The dialog fitted out and ended the way the mode's program does it.
class TShellRun {
public:
    explicit TShellRun(const TRequest& Request) : FRequest(Request) {}
    bool Active() const { return FRequest.Shell.Mode != TShell::Zenity; }
    // Before Execute.
    void Setup(TSorvelDialog& Dialog) const;
    // The status, with what is printed on Out. Ended is the dialog's modal result, Shown the
    // date shown at the end.
    int Status(bool Accepted, int Ended, bool TimedOut, const int Shown[3], std::ostream& Out) const;

private:
    String Date(const int Shown[3]) const;
    const TRequest& FRequest;
};

}  // namespace SorvelPick

}  // namespace Sorvel
