#pragma once
// sorvel-pick: the calendar dialog for shell scripts, with the options of zenity --calendar.
// The command line is read before the window system starts, so that bad usage ends without a
// window.
#include <iosfwd>
#include <optional>
#include <vector>

#include "sorvel/runtime/SysUtils.h"
#include "sorvel/runtime/Translatable.h"

namespace Sorvel {

namespace SorvelPick {

enum class TAction { Pick, Help, Version };

// The program whose command line sorvel-pick reads.
enum class TShell { Zenity, Yad, Kdialog };

// yad's --button.
struct TShellButton {
    // Empty: the dialog's own caption for its place in the row.
    String Label;
    int Code = 0;
    // One of yad's stock labels, in English: shown in the dialog's language.
    bool Stock = false;
};

// What yad and kdialog ask beyond zenity's options (ShellModes.h).
struct TShellRequest {
    TShell Mode = TShell::Zenity;
    // yad: where the window opens (negative: from the right or bottom edge), at the pointer or
    // centred; its buttons, or none.
    std::optional<int> PosX, PosY;
    bool Mouse = false, Center = false;
    bool Undecorated = false, OnTop = false, SkipTaskbar = false, Sticky = false;
    bool CloseOnUnfocus = false, NoButtons = false;
    std::vector<TShellButton> Buttons;
    String DetailsFile;
    // kdialog: Qt's date format, and the date the calendar opens on in it.
    String QtDateFormat = "ddd MMM d yyyy";
    String Default;
};

// Exit statuses. A timeout prints the date shown, as zenity does.
enum TStatus { Picked = 0, Cancelled = 1, Failed = 2, TimedOut = 5 };

struct TRequest {
    TAction Action = TAction::Pick;
    String Title = QT_TRANSLATE_NOOP("sorvel-pick", "Select a date");
    // Markup, its backslash escapes already expanded.
    String Text;
    // A part not given is today's.
    std::optional<Smallint> Year, Month, Day;
    // The locale's own date, as zenity prints it by default.
    String DateFormat = "%x";
    bool DayFirst = false;
    // A date typed into the grid opens the entry that reads it (TSorvelDialog::AllowTyping).
    bool AllowTyping = true;
    // The dialog's locale (TSorvelDialog::Locale): the process's unless --locale names one.
    String Locale = "system";
    // 0 = Sunday; none for the locale's first day (the C library's, for the process's locale).
    std::optional<int> FirstWeekday;
    // A calendar's name (CalendarSystemFromName); none for the one the date format prints.
    std::optional<String> CalendarSystem;
    // The limits and marked days (TSorvelDialog's MinDate, MaxDate, MarkedDays), each checked
    // as read; empty for none.
    String MinDate, MaxDate;
    std::vector<String> Marks;
    // Bit 0 Sunday up to bit 6 Saturday.
    int UnavailableWeekdays = 0;
    bool ShowWeeks = false, MarkToday = false;
    // The dialog's look: the desktop's unless --look=designed asks for the stored design.
    bool DesignedLook = false;
    // The window's outer size; never smaller than the dialog as laid out. 0 for as laid out.
    int Width = 0, Height = 0;
    // Seconds until the dialog ends by itself; 0 for never.
    int Timeout = 0;
    std::optional<String> OKLabel, CancelLabel;
    // Each printed, with status 1, when its button is pressed. Only the first one is shown.
    std::vector<String> ExtraButtons;
    // A window of another program (an X window id, decimal or 0x hex) the dialog is transient
    // for; 0 for none.
    uintptr_t Attach = 0;
    // For the window system: given to it as its own options.
    String Display, Name;
    TShellRequest Shell;
};

// Bad usage; the message names the option.
class EUsage : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EUsage"; }
};

// Args come without the program's name. Throws EUsage.
TRequest ParseArgs(const std::vector<String>& Args);
// The escapes a C string has (\n, \t, \\, \", octal \NNN...) expanded; any other character
// after a backslash stands for itself.
String ExpandEscapes(const String& Text);
// The first instant of the day in local time, printed by strftime's rules in the current
// locale. Throws Exception when it would come to more than a MiB.
String FormatDate(const String& Format, int Year, int Month, int Day);
// In the language of Locale (TSorvelDialog::Locale's names); English without one.
String UsageText(const String& Locale = "");
// The first day of the week by the C library's LC_TIME, 0 = Sunday, read as zenity's calendar
// reads it. It can differ from Qt's data for the same locale (C: Sunday here, Monday in Qt).
int CLibraryFirstWeekday();
// The calendar whose years Format prints in the C library's locale: "thai" where they are the
// Buddhist era's (%x in th_TH), else "gregorian".
String PrintedCalendar(const String& Format);

// A button's label with its mnemonic ('_' before the access key, as GTK's) in our captions' terms.
String ButtonCaption(const String& Label);

// Runs the dialog for Request, the window system started: the status, with the date printed on
// Out when one was accepted or the time ran out, or the extra button's label.
int Pick(const TRequest& Request, std::ostream& Out);
// The program: the statuses above; for Failed one line on Err says why.
int Main(int argc, char** argv, std::ostream& Out, std::ostream& Err);

// Writes all of Data to the file descriptor, through short writes, interruptions and a full
// non-blocking pipe. False, with errno set, when it cannot.
bool WriteAll(int Descriptor, const String& Data);
// Opens each of the descriptors 0 to 2 that is closed on /dev/null, before anything else opens a
// file that would take its number (Qt's event loop opens an eventfd, which takes any 8-byte
// write). The ones that were closed, bit n for descriptor n.
int OpenClosedStandardDescriptors();

}  // namespace SorvelPick

}  // namespace Sorvel
