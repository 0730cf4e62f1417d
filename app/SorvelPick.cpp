#include "sorvel/app/SorvelPick.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <memory>
#include <mutex>
#include <ostream>
#include <span>
#include <sstream>
#include <thread>

#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"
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

// A button's label with zenity's mnemonic ('_' before the access key) in our captions' terms.
String Caption(const String& Label)
{
    String Out;
    for (size_t i = 0; i < Label.size(); ++i) {
        if (Label[i] == '&')
            Out += "&&";
        else if (Label[i] == '_' && i + 1 < Label.size())
            Out += Label[++i] == '_' ? String("_") : "&" + String(1, Label[i]);
        else
            Out += Label[i];
    }
    return Out;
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
bool SameDay(const std::tm& A, const std::tm& B)
{
    return A.tm_year == B.tm_year && A.tm_mon == B.tm_mon && A.tm_mday == B.tm_mday;
}

// The local time of the day's first instant: its midnight (the earlier one where the clock
// went back over it), or the first moment after a midnight the clock skipped.
std::tm FirstInstant(int Year, int Month, int Day)
{
    std::tm Midnight{};
    Midnight.tm_year = Year - 1900;
    Midnight.tm_mon = Month - 1;
    Midnight.tm_mday = Day;
    std::optional<time_t> First;
    for (int Dst : {0, 1}) {
        std::tm T = Midnight;
        T.tm_isdst = Dst;
        const time_t Instant = std::mktime(&T);
        std::tm Local{};
        if (!localtime_r(&Instant, &Local)) continue;
        if (SameDay(Local, Midnight) && Local.tm_hour == 0 && Local.tm_min == 0 && Local.tm_sec == 0)
            First = First ? std::min(*First, Instant) : Instant;
    }
    if (!First) {
        std::tm T = Midnight;
        T.tm_isdst = -1;
        time_t Instant = std::mktime(&T);
        std::tm Local{};
        if (!localtime_r(&Instant, &Local)) {
            Midnight.tm_isdst = -1;
            return Midnight;  // beyond the C library's clock: the bare date, as zenity has it
        }
        // Moved back over the gap: on to the hour after it.
        for (int Hours = 0; !SameDay(Local, Midnight) && Hours < 48; ++Hours) {
            Instant += 3600 - Local.tm_min * 60 - Local.tm_sec;
            localtime_r(&Instant, &Local);
        }
        First = Instant;
    }
    std::tm Local{};
    localtime_r(&*First, &Local);
    return Local;
}

const size_t MaxDateLength = size_t(1) << 20;
}  // namespace

String FormatDate(const String& Format, int Year, int Month, int Day)
{
    const std::tm Tm = FirstInstant(Year, Month, Day);
    // strftime gives 0 both for a buffer too small and for an empty result: a first character
    // of our own tells them apart.
    const String Marked = "\x01" + Format;
    for (size_t Size = 256; Size <= MaxDateLength + 1; Size *= 4) {
        String Text(Size, '\0');
        if (const size_t Length = std::strftime(Text.data(), Size, Marked.c_str(), &Tm)) {
            if (Length - 1 > MaxDateLength) break;
            return Text.substr(1, Length - 1);
        }
    }
    throw Exception("the date format comes to more than 1 MiB");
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

int CLibraryFirstWeekday()
{
    // _NL_TIME_WEEK_1STDAY is a date, given as a number in the pointer: the day the count of
    // _NL_TIME_FIRST_WEEKDAY starts from (1 = that day).
    const auto Origin = static_cast<unsigned>(reinterpret_cast<uintptr_t>(nl_langinfo(_NL_TIME_WEEK_1STDAY)));
    const int First = nl_langinfo(_NL_TIME_FIRST_WEEKDAY)[0];
    const int OriginDay = Origin == 19971201 ? 1 : 0;  // a Monday; 19971130 is a Sunday
    return ((OriginDay + First - 1) % 7 + 7) % 7;
}

namespace {
// Ends the dialog from the clock's thread once the time is up, unless stopped first.
class TTimeout {
public:
    explicit TTimeout(int Seconds)
    {
        if (Seconds <= 0) return;
        Thread = std::jthread([this, Seconds](std::stop_token Stop) {
            std::mutex Mutex;
            std::condition_variable_any Wake;
            std::unique_lock Lock(Mutex);
            if (Wake.wait_for(Lock, Stop, std::chrono::seconds(Seconds), [] { return false; })) return;
            if (Stop.stop_requested()) return;
            Expired = true;
            // Ends every event loop (handed to the application's thread); the modal one returns
            // as cancelled.
            Application->Terminate();
        });
    }
    std::atomic<bool> Expired = false;

private:
    std::jthread Thread;
};
}  // namespace

int Pick(const TRequest& Request, std::ostream& Out)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    std::unique_ptr<TSorvelDialog> Dialog(new TSorvelDialog(Application));
    Dialog->SetYear(Request.Year.value_or(LowWord(Year)));
    Dialog->SetMonth(Request.Month.value_or(LowWord(Month)));
    Dialog->SetDay(Request.Day.value_or(LowWord(Day)));
    Dialog->SetLocale(Request.Locale);
    // The default title is ours, in the dialog's language; a title given is the script's.
    Dialog->SetCaption(Request.Title == TRequest().Title
                           ? TLocale(Request.Locale).Translate("sorvel-pick", Request.Title)
                           : Request.Title);
    Dialog->SetPrompt(Request.Text);
    if (Request.DayFirst) Dialog->SetDateDisplayOrder(DayMonthYear);
    Dialog->SetAllowTyping(Request.AllowTyping);
    Dialog->SetMinDate(Request.MinDate);
    Dialog->SetMaxDate(Request.MaxDate);
    // The set counts from Monday, the request from Sunday.
    Dialog->SetUnavailableWeekdays(
        TWeekdays::fromInt((Request.UnavailableWeekdays >> 1) | (Request.UnavailableWeekdays & 1) << 6));
    Dialog->SetMarkedDays(Request.Marks);
    Dialog->SetShowWeekNumbers(Request.ShowWeeks);
    Dialog->SetMarkToday(Request.MarkToday);
    // A script's dialog has no window of its own to open over: the middle of the screen.
    Dialog->SetPosition(poScreenCenter);
    Dialog->SetOwnerWindowId(Request.Attach);
    // The process's locale starts the week where the C library does, as zenity's calendar.
    const std::optional<int> First = Request.FirstWeekday         ? Request.FirstWeekday
                                     : Request.Locale == "system" ? std::optional<int>(CLibraryFirstWeekday())
                                                                  : std::nullopt;
    // The enumeration counts from Monday.
    if (First) Dialog->SetFirstDayOfWeek(TCalDayOfWeek((*First + 6) % 7));

    // The dialog is made inside Execute: it is fitted out as it becomes active, before its
    // window shows, and read as it goes.
    bool FittedOut = false;
    TModalResult Ended = 0;
    int Shown[3] = {};
    Screen->OnActiveFormChange = [&] {
        if (!SorvelBox) return;
        if (Screen->ActiveForm() == SorvelBox && !FittedOut) {
            FittedOut = true;
            if (Request.OKLabel) SorvelBox->OKBtn->SetCaption(Caption(*Request.OKLabel));
            if (Request.CancelLabel) SorvelBox->CancelBtn->SetCaption(Caption(*Request.CancelLabel));
            if (!Request.ExtraButtons.empty()) {
                SorvelBox->ExtraBtn->SetCaption(Caption(Request.ExtraButtons.front()));
                SorvelBox->ExtraBtn->SetVisible(true);
            }
            SorvelBox->Arrange(Request.Width, Request.Height);
        } else if (!Screen->ActiveForm()) {
            Ended = SorvelBox->ModalResult();
            Shown[0] = SorvelBox->Calendar1->Year();
            Shown[1] = SorvelBox->Calendar1->Month();
            Shown[2] = SorvelBox->Calendar1->Day();
        }
    };
    TTimeout Clock(Request.Timeout);
    const bool Accepted = Dialog->Execute();
    Screen->OnActiveFormChange = nullptr;
    if (Accepted) {
        Out << FormatDate(Request.DateFormat, Dialog->Year(), Dialog->Month(), Dialog->Day()) << '\n';
        return Picked;
    }
    if (Clock.Expired && Shown[0]) {
        Out << FormatDate(Request.DateFormat, Shown[0], Shown[1], Shown[2]) << '\n';
        return TimedOut;
    }
    if (Ended == mrYes && !Request.ExtraButtons.empty()) Out << Request.ExtraButtons.front() << '\n';
    return Cancelled;
}

namespace {
// Qt gives up with an abort when the Wayland display it tries first does not answer and no X
// display is there to fall back on; the same is tried here first.
void CheckWayland()
{
    const char* Env = std::getenv("QT_QPA_PLATFORM");
    const String Platform = Env ? String(Env).substr(0, String(Env).find(':')) : "";
    const char* X = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    const bool WaylandOnly =
        Platform == "wayland" || Platform == "wayland-egl" || (Platform.empty() && !(X && *X) && Wayland && *Wayland);
    if (!WaylandOnly) return;
    const String Name = Wayland && *Wayland ? Wayland : "wayland-0";
    const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
    if (Name[0] != '/' && !(Runtime && *Runtime))
        throw Exception("cannot connect to the Wayland display '" + Name + "': XDG_RUNTIME_DIR is not set");
    const String Path = Name[0] == '/' ? Name : String(Runtime) + "/" + Name;
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    bool Answered = false;
    if (Path.size() < sizeof Address.sun_path) {
        std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
        const int Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        Answered = Socket >= 0 && connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
        if (Socket >= 0) close(Socket);
    }
    if (!Answered) throw Exception("cannot connect to the Wayland display '" + Name + "'");
}

// Qt warns on standard error when there is no runtime folder (cron, sudo): the program gets a
// private one for its run, as the session would have given it.
class TRuntimeFolder {
public:
    TRuntimeFolder()
    {
        const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
        if (Runtime && *Runtime) return;
        const char* Temp = std::getenv("TMPDIR");
        String Template = String(Temp && *Temp ? Temp : "/tmp") + "/sorvel-pick-XXXXXX";
        if (!mkdtemp(Template.data())) return;
        Path = Template;
        setenv("XDG_RUNTIME_DIR", Path.c_str(), 1);
    }
    ~TRuntimeFolder()
    {
        if (Path.empty()) return;
        unsetenv("XDG_RUNTIME_DIR");
        rmdir(Path.c_str());
    }

private:
    String Path;
};
}  // namespace

int Main(int argc, char** argv, std::ostream& Out, std::ostream& Err)
{
    std::setlocale(LC_ALL, "");
    TRequest Request;
    try {
        Request = ParseArgs(std::vector<String>(argv + std::min(argc, 1), argv + argc));
        if (Request.Action == TAction::Pick) {
            // A format too long to print is told before any window opens.
            int Year = 0, Month = 0, Day = 0;
            DecodeDate(Date(), Year, Month, Day);
            FormatDate(Request.DateFormat, Year, Month, Day);
        }
    } catch (const Exception& E) {
        Err << "sorvel-pick: " << E.Message() << '\n';
        return Failed;
    }
    if (Request.Action == TAction::Help) {
        Out << UsageText(Request.Locale);
        return Picked;
    }
    if (Request.Action == TAction::Version) {
        Out << "sorvel-pick " << SORVEL_VERSION << '\n';
        return Picked;
    }
    // Of the command line only the window system's own options go to it.
    std::vector<String> QtArgs = {argc > 0 ? argv[0] : "sorvel-pick"};
    if (!Request.Display.empty()) QtArgs.insert(QtArgs.end(), {"-display", Request.Display});
    if (!Request.Name.empty()) QtArgs.insert(QtArgs.end(), {"-name", Request.Name});
    std::vector<char*> QtArgv;
    for (String& A : QtArgs) QtArgv.push_back(A.data());
    QtArgv.push_back(nullptr);
    int QtArgc = int(QtArgs.size());
    try {
        if (Request.Display.empty()) CheckWayland();
    } catch (const Exception& E) {
        Err << "sorvel-pick: " << E.Message() << '\n';
        return Failed;
    }
    const TRuntimeFolder Runtime;
    try {
        Application->Initialize(QtArgc, QtArgv.data());
    } catch (const Exception& E) {
        Err << "sorvel-pick: " << E.Message() << '\n';
        return Failed;
    }
    int Status = Failed;
    try {
        Status = Pick(Request, Out);
    } catch (const Exception& E) {
        Err << "sorvel-pick: " << E.Message() << '\n';
    }
    Application->Shutdown();
    return Status;
}

bool WriteAll(int Descriptor, const String& Data)
{
    for (size_t Done = 0; Done < Data.size();) {
        const ssize_t N = write(Descriptor, Data.data() + Done, Data.size() - Done);
        if (N > 0) {
            Done += size_t(N);
        } else if (N < 0 && errno == EINTR) {
            continue;
        } else if (N < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full non-blocking pipe: wait until the reader has taken some.
            pollfd Wait{Descriptor, POLLOUT, 0};
            if (poll(&Wait, 1, -1) < 0 && errno != EINTR) return false;
        } else {
            if (N == 0) errno = EIO;
            return false;
        }
    }
    return true;
}

}  // namespace SorvelPick

}  // namespace Sorvel
