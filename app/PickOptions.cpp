// The command line: the options, their parsing and the usage text.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/forms/Locale.h"
#include "sorvel/runtime/DateText.h"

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
    String Lower;
    for (char C : Value) Lower += char(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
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
    for (size_t From = 0;;) {
        const size_t To = Value.find(',', From);
        Bits |= 1 << Weekday(Option, Value.substr(From, To - From));
        if (To == String::npos) return Bits;
        From = To + 1;
    }
}
}  // namespace

TRequest ParseArgs(const std::vector<String>& Args)
{
    TRequest Request;
    for (size_t i = 0; i < Args.size(); ++i) {
        const String& Arg = Args[i];
        // zenity leaves words that are no option alone, and stops reading at "--".
        if (Arg == "--") break;
        if (Arg.empty() || Arg[0] != '-') continue;
        if (Arg == "-h") {
            Request.Action = TAction::Help;
            continue;
        }
        if (Arg.size() <= 2 || Arg.compare(0, 2, "--") != 0) throw EUsage("unknown option '" + Arg + "'");
        const size_t Equals = Arg.find('=');
        const String Option = Arg.substr(0, Equals);
        std::optional<String> Inline;
        if (Equals != String::npos) Inline = Arg.substr(Equals + 1);
        auto Value = [&]() -> String {
            if (Inline) return *Inline;
            if (i + 1 >= Args.size()) throw EUsage("option '" + Option + "' needs a value");
            return Args[++i];
        };
        auto Flag = [&] {
            if (Inline) throw EUsage("option '" + Option + "' takes no value");
        };
        if (Option == "--title")
            Request.Title = Value();
        else if (Option == "--text")
            Request.Text = ExpandEscapes(Value());
        else if (Option == "--day")
            Request.Day = DatePart(Option, Value());
        else if (Option == "--month")
            Request.Month = DatePart(Option, Value());
        else if (Option == "--year")
            Request.Year = DatePart(Option, Value());
        else if (Option == "--date-format")
            Request.DateFormat = Value();
        else if (Option == "--width")
            Request.Width = Number(Option, Value());
        else if (Option == "--height")
            Request.Height = Number(Option, Value());
        else if (Option == "--timeout")
            Request.Timeout = std::max(0, Number(Option, Value()));
        else if (Option == "--ok-label")
            Request.OKLabel = Value();
        else if (Option == "--cancel-label")
            Request.CancelLabel = Value();
        else if (Option == "--extra-button")
            Request.ExtraButtons.push_back(Value());
        else if (Option == "--display")
            Request.Display = Value();
        else if (Option == "--name")
            Request.Name = Value();
        else if (Option == "--attach")
            Request.Attach = unsigned(Number(Option, Value()));  // X ids are 29 bits
        else if (Option == "--window-icon" || Option == "--class" || Option == "--gtk-module")
            Value();  // nothing here to give them to
        else if (Option == "--locale") {
            Request.Locale = Value();
            if (Request.Locale.empty() || !TLocale::Known(Request.Locale))
                throw EUsage("unknown locale '" + Request.Locale + "'");
        } else if (Option == "--first-weekday")
            Request.FirstWeekday = Weekday(Option, Value());
        else if (Option == "--day-first") {
            Flag();
            Request.DayFirst = true;
        } else if (Option == "--no-typing") {
            Flag();
            Request.AllowTyping = false;
        } else if (Option == "--min-date")
            Request.MinDate = IsoDate(Option, Value());
        else if (Option == "--max-date")
            Request.MaxDate = IsoDate(Option, Value());
        else if (Option == "--unavailable-weekdays")
            Request.UnavailableWeekdays = Weekdays(Option, Value());
        else if (Option == "--mark") {
            const String Mark = Value();
            IsoDate(Option, Mark.substr(0, Mark.find(':')));
            Request.Marks.push_back(Mark);
        } else if (Option == "--show-weeks") {
            Flag();
            Request.ShowWeeks = true;
        } else if (Option == "--mark-today") {
            Flag();
            Request.MarkToday = true;
        } else if (Option == "--calendar" || Option == "--modal" || Option == "--g-fatal-warnings")
            ;  // the dialog is always the calendar, and always modal; zenity also ignores a value
        else if (Option == "--help" || Option.starts_with("--help-")) {
            Flag();
            Request.Action = TAction::Help;
        } else if (Option == "--version") {
            Flag();
            Request.Action = TAction::Version;
        } else
            throw EUsage("unknown option '" + Option + "'");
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

// An option added to the program gets one row here, and its description one message in each
// translations/*.ts.
const TUsageRow Options[] = {
    {"--title=TEXT", "the window's title (default \"Select a date\")"},
    {"--text=TEXT", "the prompt above the calendar; \\n and \\t are expanded, and\n"
                    "<b>, <i>, <u>, <big>, <small>, <span ...> drawn"},
    {"--day=D", "the day the calendar opens on (default today's)"},
    {"--month=M", "the month, 1 to 12 (default this month)"},
    {"--year=Y", "the year, 1 to 9999 (default this year)"},
    {"--date-format=FORMAT", "how the date is printed, by strftime's rules (default %x,\n"
                             "the locale's date; %F for 2026-12-22)"},
    {"--locale=NAME", "the calendar's language and way of writing dates (de_DE,\n"
                      "ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)"},
    {"--first-weekday=DAY", "the first column of the week: monday to sunday, or 1 to 7\n"
                            "(default the locale's)"},
    {"--day-first", "the heading reads day, month, year (no locale only)"},
    {"--no-typing", "typing into the calendar opens no entry for a date"},
    {"--min-date=DATE", "the earliest day that can be picked, as 2026-12-22"},
    {"--max-date=DATE", "the latest day that can be picked, as 2027-03-22"},
    {"--unavailable-weekdays=DAYS", "days of the week that cannot be picked, as 6,7 (%u's\n"
                                    "numbers: 1 Monday to 7 Sunday) or saturday,sunday"},
    {"--mark=DATE[:NOTE]", "marks a day, its note as the day's tooltip; repeatable"},
    {"--show-weeks", "a column of ISO 8601 week numbers"},
    {"--mark-today", "today's day outlined, whatever day is selected"},
    {"--width=W", "the window's width, at least the dialog's own"},
    {"--height=H", "the window's height, at least the dialog's own"},
    {"--timeout=N", "after N seconds, print the date shown and exit with 5"},
    {"--ok-label=TEXT", "the accept button's text, beside its check mark"},
    {"--cancel-label=TEXT", "the cancel button's text, beside its cross"},
    {"--extra-button=TEXT", "one more button: prints its text, exit status 1"},
    {"--attach=WINDOW", "the window (an X id) the dialog is made transient for"},
    {"--display=DISPLAY", "the X display to use"},
    {"--name=NAME", "the program's name for the window manager"},
    {"--calendar, --modal, --window-icon=FILE, --class=CLASS,\n--gtk-module=MODULES, --g-fatal-warnings",
     "accepted, for scripts written for zenity, and ignored"},
    {"-h, --help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

const TUsageRow Statuses[] = {
    {"0", "a date was picked and printed"},
    {"1", "cancelled, or the extra button pressed (its text printed)"},
    {"2", "bad usage, no display, or the date could not be written"},
    {"3", "the display was lost while the dialog was open"},
    {"5", "the time ran out; the date shown is printed"},
};

std::vector<String> Lines(const String& Text)
{
    std::vector<String> Out;
    for (size_t From = 0;;) {
        const size_t To = Text.find('\n', From);
        Out.push_back(Text.substr(From, To - From));
        if (To == String::npos) return Out;
        From = To + 1;
    }
}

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
        const std::vector<String> Left = Lines(Row.Left);
        for (size_t i = 0; i + 1 < Left.size(); ++i) Out += "  " + Left[i] + "\n";
        const bool Beside = Left.size() == 1 && Left.back().size() <= Width;
        Out += Beside ? "  " + Left.back() + String(Width + 2 - Left.back().size(), ' ') : "  " + Left.back() + "\n";
        bool First = Beside;
        for (const String& Line : Lines(Locale.Translate("sorvel-pick", Row.Help))) {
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
    return Tr("Usage: sorvel-pick [OPTION...]\n"
              "Shows a calendar and prints the date picked.") +
           "\n\n" + Table(Options, In) + "\n" +
           Tr("Each option also takes its value as the next argument (--day 23); words that are no\n"
              "option are ignored. A date that does not exist opens on today.") +
           "\n\n" + Tr("Exit status:") + "\n" + Table(Statuses, In);
}

}  // namespace SorvelPick

}  // namespace Sorvel
