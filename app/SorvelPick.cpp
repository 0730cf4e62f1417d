#include "sorvel/app/SorvelPick.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <ostream>

#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"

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
}  // namespace

TRequest ParseArgs(const std::vector<String>& Args)
{
    TRequest Request;
    for (size_t i = 0; i < Args.size(); ++i) {
        const String& Arg = Args[i];
        if (Arg.size() <= 2 || Arg.compare(0, 2, "--") != 0) throw EUsage("unexpected argument '" + Arg + "'");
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
            Request.Text = Value();
        else if (Option == "--day")
            Request.Day = DatePart(Option, Value());
        else if (Option == "--month")
            Request.Month = DatePart(Option, Value());
        else if (Option == "--year")
            Request.Year = DatePart(Option, Value());
        else if (Option == "--date-format")
            Request.DateFormat = Value();
        else if (Option == "--day-first") {
            Flag();
            Request.DayFirst = true;
        } else if (Option == "--calendar")
            Flag();  // names the dialog kind in scripts written for other calendar programs
        else if (Option == "--help") {
            Flag();
            Request.Action = TAction::Help;
        } else if (Option == "--version") {
            Flag();
            Request.Action = TAction::Version;
        } else
            throw EUsage("unknown option '" + Option + "'");
    }
    return Request;
}

String FormatDate(const String& Format, int Year, int Month, int Day)
{
    const TDateTime Date = EncodeDate(Year, Month, Day);
    std::tm Tm{};
    Tm.tm_year = Year - 1900;
    Tm.tm_mon = Month - 1;
    Tm.tm_mday = Day;
    Tm.tm_wday = DayOfWeek0(Date);
    Tm.tm_yday = int(Date - EncodeDate(Year, 1, 1));
    if (Format.empty()) return {};
    // strftime gives 0 both for a buffer too small and for an empty result: grow, within reason.
    for (size_t Size = 256; Size <= 1 << 20; Size *= 4) {
        String Text(Size, '\0');
        if (const size_t Length = std::strftime(Text.data(), Size, Format.c_str(), &Tm)) {
            Text.resize(Length);
            return Text;
        }
    }
    return {};
}

String UsageText()
{
    return "Usage: sorvel-pick [OPTION...]\n"
           "Shows a calendar and prints the date picked.\n"
           "\n"
           "  --title=TEXT          the window's title (default \"Select a date\")\n"
           "  --text=TEXT           a description a screen reader reads when the window opens\n"
           "  --day=D               the day the calendar opens on (default today's)\n"
           "  --month=M             the month, 1 to 12 (default this month)\n"
           "  --year=Y              the year, 1 to 9999 (default this year)\n"
           "  --date-format=FORMAT  how the date is printed, by strftime's rules (default %Y-%m-%d)\n"
           "  --day-first           the heading reads day, month, year\n"
           "  --calendar            accepted, and ignored, for scripts written for other calendars\n"
           "  --help                print this help and exit\n"
           "  --version             print the version and exit\n"
           "\n"
           "Each option also takes its value as the next argument (--day 23). A date that does not\n"
           "exist opens on today.\n"
           "\n"
           "Exit status: 0 a date was picked and printed, 1 cancelled, 2 bad usage or no display.\n";
}

int Pick(const TRequest& Request, std::ostream& Out)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    std::unique_ptr<TSorvelDialog> Dialog(new TSorvelDialog(Application));
    Dialog->SetYear(Request.Year.value_or(LowWord(Year)));
    Dialog->SetMonth(Request.Month.value_or(LowWord(Month)));
    Dialog->SetDay(Request.Day.value_or(LowWord(Day)));
    Dialog->SetCaption(Request.Title);
    if (Request.DayFirst) Dialog->SetDateDisplayOrder(DayMonthYear);
    // The dialog is created inside Execute: its description is given as it becomes active.
    Screen->OnActiveFormChange = [&Request] {
        if (TForm* Form = Screen->ActiveForm()) Form->SetAccessibleDescription(Request.Text);
    };
    const bool Accepted = Dialog->Execute();
    Screen->OnActiveFormChange = nullptr;
    if (!Accepted) return 1;
    Out << FormatDate(Request.DateFormat, Dialog->Year(), Dialog->Month(), Dialog->Day()) << '\n';
    return 0;
}

int Main(int argc, char** argv, std::ostream& Out, std::ostream& Err)
{
    TRequest Request;
    try {
        Request = ParseArgs(std::vector<String>(argv + std::min(argc, 1), argv + argc));
    } catch (const Exception& E) {
        Err << "sorvel-pick: " << E.Message() << '\n';
        return 2;
    }
    if (Request.Action == TAction::Help) {
        Out << UsageText();
        return 0;
    }
    if (Request.Action == TAction::Version) {
        Out << "sorvel-pick " << SORVEL_VERSION << '\n';
        return 0;
    }
    // The command line is the program's own: none of it goes to the window system.
    int QtArgc = argc > 0 ? 1 : 0;
    char* QtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    try {
        Application->Initialize(QtArgc, QtArgv);
    } catch (const Exception& E) {
        Err << "sorvel-pick: " << E.Message() << '\n';
        return 2;
    }
    const int Status = Pick(Request, Out);
    Application->Shutdown();
    return Status;
}

}  // namespace SorvelPick

}  // namespace Sorvel
