// sorvel-pick as kdialog's calendar: its options.
#include <cstdlib>

#include "sorvel/app/ShellModes.h"

namespace Sorvel {

namespace SorvelPick {

namespace {
// Each row pairs an option's names with a function that stores its value in the TRequest.
// --default stays text because --dateformat may follow it; TShellRun::Setup reads the date once
// both are known. --kdialog has no function because ShellOf has already chosen the mode by it, but
// without its row ParseTable would refuse it as unknown.
const TOption KdialogTable[] = {
    {"--calendar=TEXT", "the calendar, TEXT the prompt above it",
     [](TRequest& R, const String&, const String& V) { R.Text = V; }},
    {"--title=TEXT", "the window's title", [](TRequest& R, const String&, const String& V) { R.Title = V; }},
    {"--dateformat=FORMAT", "how the date is printed and --default read, by Qt's rules\n(default ddd MMM d yyyy)",
     [](TRequest& R, const String&, const String& V) { R.Shell.QtDateFormat = V; }},
    {"--default=DATE", "the date the calendar opens on, in --dateformat",
     [](TRequest& R, const String&, const String& V) { R.Shell.Default = V; }},
    {"--geometry=WxH+X+Y", "the window's size and place, in X's notation",
     [](TRequest& R, const String& O, const String& V) { ReadGeometry(R, O, V); }},
    {"--attach=WINDOW", "the window (an X id) the dialog is made transient for",
     [](TRequest& R, const String&, const String& V) { R.Attach = uintptr_t(std::strtoul(V.c_str(), nullptr, 0)); }},
    {"--kdialog", "read the command line as kdialog's", nullptr},
    {"-h, --help", "print sorvel-pick's help and exit",
     [](TRequest& R, const String&, const String&) { R.Action = TAction::Help; }},
    {"--version", "print the version and exit",
     [](TRequest& R, const String&, const String&) { R.Action = TAction::Version; }},
};
}  // namespace

// The span only views the static table, so it stays valid after the return. ParseShellArgs passes
// it with IgnoreUnknown false, so an option without a row throws EUsage.
std::span<const TOption> KdialogOptions() { return KdialogTable; }

}  // namespace SorvelPick

}  // namespace Sorvel
