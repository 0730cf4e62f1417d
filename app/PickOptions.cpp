// The command line: the options, their parsing and the usage text.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "sorvel/app/PickOptions.h"
#include "sorvel/forms/Locale.h"
#include "sorvel/runtime/DateText.h"
#include "sorvel/runtime/Translatable.h"

namespace Sorvel {

namespace SorvelPick {

namespace {
Smallint DatePart(const String& Option, const String& Text)
{
    Integer Value = 0;
    try {
        Value = StrToInt(Text);
    } catch (const EConvertError& E) {
        throw EUsage(Option + ": " + E.Message());
    }
    if (Value < INT16_MIN || Value > INT16_MAX)
        throw EUsage(Option + ": " + IntToStr(Value) + " is out of range (-32768 to 32767)");
    return Smallint(Value);
}

// An integer as zenity reads one: decimal, or hexadecimal after 0x, or octal after 0.
int Number(const String& Option, const String& Text)
{
    errno = 0;
    char* End = nullptr;
    const long Value = std::strtol(Text.c_str(), &End, 0);
    if (Text.empty() || *End != '\0') throw EUsage(Option + ": '" + Text + "' is not a valid integer value");
    if (errno == ERANGE || Value < INT_MIN || Value > INT_MAX) throw EUsage(Option + ": " + Text + " is out of range");
    return int(Value);
}

// A day's English name, its first three letters, or its number as %u gives it (1 = Monday to
// 7 = Sunday): 0 = Sunday.
int Weekday(const String& Option, const String& Value)
{
    static const char* const Names[7] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    const String Lower = LowerCase(Value);
    for (int Day = 0; Day < 7; ++Day)
        if (Lower == Names[Day] || (Lower.size() == 3 && String(Names[Day]).starts_with(Lower))) return Day;
    if (Lower.size() == 1 && Lower[0] >= '1' && Lower[0] <= '7') return (Lower[0] - '0') % 7;
    throw EUsage("option '" + Option + "' needs a day of the week, not '" + Value + "'");
}

// A date as ISO 8601 writes it, the only form a script's dates take here.
String IsoDate(const String& Option, const String& Value)
{
    TDateTime Date = 0;
    if (!TryIsoDate(Value, Date)) throw EUsage("option '" + Option + "' needs a date YYYY-MM-DD, not '" + Value + "'");
    return Value;
}

// "6,7": days as Weekday reads them, separated by commas.
int Weekdays(const String& Option, const String& Value)
{
    int Bits = 0;
    for (const String& Day : Split(Value, ',')) Bits |= 1 << Weekday(Option, Day);
    return Bits;
}

using TApply = void (*)(TRequest&, const String& Option, const String& Value);

// Every option of the program, in the order the usage text lists them: the parser, the usage
// text and the manual page's check (tests/pick) all read this table. Usage is the left column
// of the usage text: the names, each followed by =VALUE where it takes one. Help is its
// description, a message of its own (context "sorvel-pick") in each translations/*.ts.
// An option with no Apply is accepted and ignored; such a flag lets a value given inline pass,
// as zenity does.
const TOption OptionTable[] = {
    {"--title=TEXT", QT_TRANSLATE_NOOP("sorvel-pick", "the window's title (default \"Select a date\")"),
     [](TRequest& R, const String&, const String& V) { R.Title = V; }},
    {"--text=TEXT",
     QT_TRANSLATE_NOOP("sorvel-pick", "the prompt above the calendar; \\n and \\t are expanded, and\n"
                                      "<b>, <i>, <u>, <big>, <small>, <span ...> drawn"),
     [](TRequest& R, const String&, const String& V) { R.Text = ExpandEscapes(V); }},
    {"--day=D", QT_TRANSLATE_NOOP("sorvel-pick", "the day the calendar opens on (default today's)"),
     [](TRequest& R, const String& O, const String& V) { R.Day = DatePart(O, V); }},
    {"--month=M", QT_TRANSLATE_NOOP("sorvel-pick", "the month, 1 to 12 (default this month)"),
     [](TRequest& R, const String& O, const String& V) { R.Month = DatePart(O, V); }},
    {"--year=Y", QT_TRANSLATE_NOOP("sorvel-pick", "the year, 1 to 9999 (default this year)"),
     [](TRequest& R, const String& O, const String& V) { R.Year = DatePart(O, V); }},
    {"--date-format=FORMAT",
     QT_TRANSLATE_NOOP("sorvel-pick", "how the date is printed, by strftime's rules (default %x,\n"
                                      "the locale's date; %F for 2026-12-22)"),
     [](TRequest& R, const String&, const String& V) { R.DateFormat = V; }},
    {"--locale=NAME",
     QT_TRANSLATE_NOOP("sorvel-pick", "the calendar's language and way of writing dates (de_DE,\n"
                                      "ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)"),
     [](TRequest& R, const String&, const String& V) {
         if (V.empty() || !TLocale::Known(V)) throw EUsage("unknown locale '" + V + "'");
         R.Locale = V;
     }},
    {"--calendar-system=NAME",
     QT_TRANSLATE_NOOP("sorvel-pick", "the calendar shown: gregorian, persian, islamic-civil or thai\n"
                                      "(default the one whose years the date format prints)"),
     [](TRequest& R, const String&, const String& V) {
         TCalendarSystem System;
         if (!CalendarSystemFromName(V, System))
             throw EUsage("unknown calendar system '" + V + "' (gregorian, persian, islamic-civil or thai)");
         R.CalendarSystem = V;
     }},
    {"--first-weekday=DAY",
     QT_TRANSLATE_NOOP("sorvel-pick", "the first column of the week: monday to sunday, or 1 to 7\n"
                                      "(default the locale's)"),
     [](TRequest& R, const String& O, const String& V) { R.FirstWeekday = Weekday(O, V); }},
    {"--day-first", QT_TRANSLATE_NOOP("sorvel-pick", "the heading reads day, month, year (no locale only)"),
     [](TRequest& R, const String&, const String&) { R.DayFirst = true; }},
    {"--no-typing", QT_TRANSLATE_NOOP("sorvel-pick", "typing into the calendar opens no entry for a date"),
     [](TRequest& R, const String&, const String&) { R.AllowTyping = false; }},
    {"--min-date=DATE", QT_TRANSLATE_NOOP("sorvel-pick", "the earliest day that can be picked, as 2026-12-22"),
     [](TRequest& R, const String& O, const String& V) { R.MinDate = IsoDate(O, V); }},
    {"--max-date=DATE", QT_TRANSLATE_NOOP("sorvel-pick", "the latest day that can be picked, as 2027-03-22"),
     [](TRequest& R, const String& O, const String& V) { R.MaxDate = IsoDate(O, V); }},
    {"--unavailable-weekdays=DAYS",
     QT_TRANSLATE_NOOP("sorvel-pick", "days of the week that cannot be picked, as 6,7 (%u's\n"
                                      "numbers: 1 Monday to 7 Sunday) or saturday,sunday"),
     [](TRequest& R, const String& O, const String& V) { R.UnavailableWeekdays = Weekdays(O, V); }},
    {"--mark=DATE[:NOTE]", QT_TRANSLATE_NOOP("sorvel-pick", "marks a day, its note as the day's tooltip; repeatable"),
     [](TRequest& R, const String& O, const String& V) {
         IsoDate(O, V.substr(0, V.find(':')));
         R.Marks.push_back(V);
     }},
    {"--show-weeks", QT_TRANSLATE_NOOP("sorvel-pick", "a column of ISO 8601 week numbers"),
     [](TRequest& R, const String&, const String&) { R.ShowWeeks = true; }},
    {"--mark-today", QT_TRANSLATE_NOOP("sorvel-pick", "today's day outlined, whatever day is selected"),
     [](TRequest& R, const String&, const String&) { R.MarkToday = true; }},
    {"--look=LOOK",
     QT_TRANSLATE_NOOP("sorvel-pick", "the dialog's look: desktop (the default), in the desktop's\n"
                                      "font and style, or designed, as it was designed"),
     [](TRequest& R, const String& O, const String& V) {
         if (V != "desktop" && V != "designed")
             throw EUsage("option '" + O + "' needs desktop or designed, not '" + V + "'");
         R.DesignedLook = V == "designed";
     }},
    {"--width=W", QT_TRANSLATE_NOOP("sorvel-pick", "the window's width, at least the dialog's own"),
     [](TRequest& R, const String& O, const String& V) { R.Width = Number(O, V); }},
    {"--height=H", QT_TRANSLATE_NOOP("sorvel-pick", "the window's height, at least the dialog's own"),
     [](TRequest& R, const String& O, const String& V) { R.Height = Number(O, V); }},
    {"--timeout=N", QT_TRANSLATE_NOOP("sorvel-pick", "after N seconds, print the date shown and exit with 5"),
     [](TRequest& R, const String& O, const String& V) { R.Timeout = std::max(0, Number(O, V)); }},
    {"--ok-label=TEXT", QT_TRANSLATE_NOOP("sorvel-pick", "the accept button's text, beside its check mark"),
     [](TRequest& R, const String&, const String& V) { R.OKLabel = V; }},
    {"--cancel-label=TEXT", QT_TRANSLATE_NOOP("sorvel-pick", "the cancel button's text, beside its cross"),
     [](TRequest& R, const String&, const String& V) { R.CancelLabel = V; }},
    {"--extra-button=TEXT", QT_TRANSLATE_NOOP("sorvel-pick", "one more button: prints its text, exit status 1"),
     [](TRequest& R, const String&, const String& V) { R.ExtraButtons.push_back(V); }},
    // X ids are 29 bits.
    {"--attach=WINDOW", QT_TRANSLATE_NOOP("sorvel-pick", "the window (an X id) the dialog is made transient for"),
     [](TRequest& R, const String& O, const String& V) { R.Attach = unsigned(Number(O, V)); }},
    {"--display=DISPLAY", QT_TRANSLATE_NOOP("sorvel-pick", "the X display to use"),
     [](TRequest& R, const String&, const String& V) { R.Display = V; }},
    {"--name=NAME", QT_TRANSLATE_NOOP("sorvel-pick", "the program's name for the window manager"),
     [](TRequest& R, const String&, const String& V) { R.Name = V; }},
    // The dialog is always the calendar, and always modal; nothing here takes the rest.
    {"--calendar, --modal, --window-icon=FILE, --class=CLASS,\n--gtk-module=MODULES, --g-fatal-warnings",
     QT_TRANSLATE_NOOP("sorvel-pick", "accepted, for scripts written for zenity, and ignored"), nullptr},
    // --help-all, --help-calendar and the other --help-* of zenity are --help (see Find).
    {"-h, --help", QT_TRANSLATE_NOOP("sorvel-pick", "print this help and exit"),
     [](TRequest& R, const String&, const String&) { R.Action = TAction::Help; }},
    {"--version", QT_TRANSLATE_NOOP("sorvel-pick", "print the version and exit"),
     [](TRequest& R, const String&, const String&) { R.Action = TAction::Version; }},
};
}  // namespace

std::span<const TOption> Options() { return OptionTable; }

std::vector<TOptionName> TOption::Names() const
{
    std::vector<TOptionName> Out;
    for (String Name : Split(Usage, ',')) {
        Name.erase(0, Name.find_first_not_of(" \n"));  // after ", " or a comma that ends a line
        const size_t Equals = Name.find('=');
        Out.push_back({Name.substr(0, Equals), Equals != String::npos});
    }
    return Out;
}

namespace {
// The row of Option and whether it takes a value; none for an unknown option.
const TOption* Find(std::span<const TOption> Table, const String& Option, bool& TakesValue)
{
    const String Name = Option.starts_with("--help-") ? "--help" : Option;
    for (const TOption& Row : Table)
        for (const TOptionName& Own : Row.Names())
            if (Own.Name == Name) {
                TakesValue = Own.TakesValue;
                return &Row;
            }
    return nullptr;
}
}  // namespace

TRequest ParseArgs(const std::vector<String>& Args) { return ParseTable(Options(), Args, {}, false); }

TRequest ParseTable(std::span<const TOption> Table, const std::vector<String>& Args, TRequest Request,
                    bool IgnoreUnknown)
{
    for (size_t i = 0; i < Args.size(); ++i) {
        const String& Arg = Args[i];
        // zenity leaves words that are no option alone, and stops reading at "--".
        if (Arg == "--") break;
        if (Arg.empty() || Arg[0] != '-') continue;
        // Only a long option takes its value inline.
        const bool Long = Arg.size() > 2 && Arg.compare(0, 2, "--") == 0;
        const size_t Equals = Long ? Arg.find('=') : String::npos;
        const String Option = Arg.substr(0, Equals);
        bool TakesValue = false;
        const TOption* Row = Find(Table, Option, TakesValue);
        if (!Row && IgnoreUnknown) continue;
        if (!Row) throw EUsage("unknown option '" + Option + "'");
        String Value;
        if (Equals != String::npos) {
            if (!TakesValue && Row->Apply) throw EUsage("option '" + Option + "' takes no value");
            Value = Arg.substr(Equals + 1);
        } else if (TakesValue) {
            if (i + 1 >= Args.size()) throw EUsage("option '" + Option + "' needs a value");
            Value = Args[++i];
        }
        if (Row->Apply) Row->Apply(Request, Option, Value);
    }
    if (!Request.MinDate.empty() && !Request.MaxDate.empty() && Request.MinDate > Request.MaxDate)
        throw EUsage("--min-date " + Request.MinDate + " is after --max-date " + Request.MaxDate);
    return Request;
}

String ExpandEscapes(const String& Text)
{
    String Out;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\\') {
            Out += Text[i];
            continue;
        }
        if (++i == Text.size()) break;  // a backslash at the end stands for nothing
        const char C = Text[i];
        if (C >= '0' && C <= '7') {
            int Code = 0;
            for (int n = 0; n < 3 && i < Text.size() && Text[i] >= '0' && Text[i] <= '7'; ++n, ++i)
                Code = Code * 8 + (Text[i] - '0');
            --i;
            Out += char(Code);
            continue;
        }
        static const char From[] = "bfnrtv", To[] = "\b\f\n\r\t\v";
        const char* Hit = std::strchr(From, C);
        Out += Hit && C ? To[Hit - From] : C;
    }
    return Out;
}

namespace {
// A row of the usage text: its left column as typed on the command line, never translated, and
// its description, a message of its own (context "sorvel-pick"). A description runs on over
// lines broken with \n (in each language where it needs), each indented to its column, so that
// lines of up to 56 columns keep the options' rows within 80; a left column of more than one
// line (a group of options), or one wider than the column (see Table), puts the description
// below it.
struct TUsageRow {
    const char* Left;
    const char* Help;
};

// The usage text's rows of the options.
std::vector<TUsageRow> OptionRows()
{
    std::vector<TUsageRow> Rows;
    for (const TOption& Row : Options()) Rows.push_back({Row.Usage, Row.Help});
    return Rows;
}

const TUsageRow Statuses[] = {
    {"0", QT_TRANSLATE_NOOP("sorvel-pick", "a date was picked and printed")},
    {"1", QT_TRANSLATE_NOOP("sorvel-pick", "cancelled, or the extra button pressed (its text printed)")},
    {"2", QT_TRANSLATE_NOOP("sorvel-pick", "bad usage, no display, or the date could not be written")},
    {"3", QT_TRANSLATE_NOOP("sorvel-pick", "the display was lost while the dialog was open")},
    {"5", QT_TRANSLATE_NOOP("sorvel-pick", "the time ran out; the date shown is printed")},
};

// The rows indented by two, the descriptions in one column two beyond the widest one-line left
// column (a longer option added moves them all).
String Table(std::span<const TUsageRow> Rows, const TLocale& Locale)
{
    // Wider than this, a left column would push every description too far right.
    constexpr size_t MostWidth = 22;
    size_t Width = 0;
    for (const TUsageRow& Row : Rows)
        if (!std::strchr(Row.Left, '\n') && std::strlen(Row.Left) <= MostWidth)
            Width = std::max(Width, std::strlen(Row.Left));
    const String Indent(2 + Width + 2, ' ');
    String Out;
    for (const TUsageRow& Row : Rows) {
        const std::vector<String> Left = Split(Row.Left, '\n');
        for (size_t i = 0; i + 1 < Left.size(); ++i) Out += "  " + Left[i] + "\n";
        const bool Beside = Left.size() == 1 && Left.back().size() <= Width;
        Out += Beside ? "  " + Left.back() + String(Width + 2 - Left.back().size(), ' ') : "  " + Left.back() + "\n";
        bool First = Beside;
        for (const String& Line : Split(Locale.Translate("sorvel-pick", Row.Help), '\n')) {
            Out += (First ? "" : Indent) + Line + "\n";
            First = false;
        }
    }
    return Out;
}
}  // namespace

String UsageText(const String& Locale)
{
    const TLocale In(Locale);
    auto Tr = [&](const char* English) { return In.Translate("sorvel-pick", English); };
    return Tr(QT_TRANSLATE_NOOP("sorvel-pick", "Usage: sorvel-pick [OPTION...]\n"
                                               "Shows a calendar and prints the date picked.")) +
           "\n\n" + Table(OptionRows(), In) + "\n" +
           Tr(QT_TRANSLATE_NOOP("sorvel-pick",
                                "Each option also takes its value as the next argument (--day 23); words that are no\n"
                                "option are ignored. A date that does not exist opens on today.")) +
           "\n\n" + Tr(QT_TRANSLATE_NOOP("sorvel-pick", "Exit status:")) + "\n" + Table(Statuses, In);
}

}  // namespace SorvelPick

}  // namespace Sorvel
