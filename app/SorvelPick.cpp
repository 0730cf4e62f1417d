#include "sorvel/app/SorvelPick.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

#include "sorvel/app/ShellModes.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Locale.h"
#include "sorvel/runtime/DateText.h"

namespace Sorvel {

namespace SorvelPick {

namespace {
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
}  // namespace

String ButtonCaption(const String& Label) { return Caption(Label); }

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
    // The years shown are those printed unless a calendar is asked for.
    TCalendarSystem System = TCalendarSystem::Gregorian;
    CalendarSystemFromName(Request.CalendarSystem.value_or(PrintedCalendar(Request.DateFormat)), System);
    Dialog->SetCalendarSystem(TCalSystem(System));
    // The default title is ours, in the dialog's language; a title given is the script's.
    const String Title = Request.Title == TRequest().Title
                             ? TLocale(Request.Locale).Translate("sorvel-pick", Request.Title)
                             : Request.Title;
    Dialog->SetCaption(Title);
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
    Dialog->SetLook(Request.DesignedLook ? lkDesigned : lkDesktop);
    // A script's dialog has no window of its own to open over: the middle of the screen.
    Dialog->SetPosition(poScreenCenter);
    Dialog->SetOwnerWindowId(Request.Attach);
    // The process's locale starts the week where the C library does, as zenity's calendar.
    const std::optional<int> First = Request.FirstWeekday         ? Request.FirstWeekday
                                     : Request.Locale == "system" ? std::optional<int>(CLibraryFirstWeekday())
                                                                  : std::nullopt;
    // The enumeration counts from Monday.
    if (First) Dialog->SetFirstDayOfWeek(TCalDayOfWeek((*First + 6) % 7));

    // The texts whole, past the 255 characters a Caption keeps.
    Dialog->SetTitle(Title);
    if (Request.OKLabel) Dialog->SetOKCaption(Caption(*Request.OKLabel));
    if (Request.CancelLabel) Dialog->SetCancelCaption(Caption(*Request.CancelLabel));
    if (!Request.ExtraButtons.empty()) Dialog->SetExtraCaption(Caption(Request.ExtraButtons.front()));
    Dialog->SetDialogWidth(Request.Width);
    Dialog->SetDialogHeight(Request.Height);
    const TShellRun Shell(Request);
    if (Shell.Active()) Shell.Setup(*Dialog);
    TTimeout Clock(Request.Timeout);
    const bool Accepted = Dialog->Execute();
    if (Shell.Active()) {
        const int Shown[3] = {Dialog->ShownYear(), Dialog->ShownMonth(), Dialog->ShownDay()};
        return Shell.Status(Accepted, Dialog->ModalResult(), Clock.Expired, Shown, Out);
    }
    if (Accepted) {
        Out << FormatDate(Request.DateFormat, Dialog->Year(), Dialog->Month(), Dialog->Day()) << '\n';
        return Picked;
    }
    if (Clock.Expired && Dialog->ShownYear()) {
        Out << FormatDate(Request.DateFormat, Dialog->ShownYear(), Dialog->ShownMonth(), Dialog->ShownDay()) << '\n';
        return TimedOut;
    }
    if (Dialog->ModalResult() == mrYes && !Request.ExtraButtons.empty()) Out << Request.ExtraButtons.front() << '\n';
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

// Qt needs a runtime folder of the user's alone (cron and sudo give none; a script may give a
// file or a folder others can write to): where XDG_RUNTIME_DIR names no such folder, the program
// gets a private one for its run, as the session would have given it.
class TRuntimeFolder {
public:
    TRuntimeFolder()
    {
        const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
        if (Runtime && Usable(Runtime)) return;
        const char* Temp = std::getenv("TMPDIR");
        for (const String& Parent : {String(Temp && *Temp ? Temp : "/tmp"), String("/tmp")}) {
            String Template = Parent + "/sorvel-pick-XXXXXX";
            if (!mkdtemp(Template.data())) continue;
            Path = Template;
            setenv("XDG_RUNTIME_DIR", Path.c_str(), 1);
            return;
        }
    }
    ~TRuntimeFolder()
    {
        if (Path.empty()) return;
        unsetenv("XDG_RUNTIME_DIR");
        rmdir(Path.c_str());
    }

private:
    // What Qt asks of it: a folder the user owns, which only the user may enter.
    static bool Usable(const char* Folder)
    {
        struct stat Info {};
        return *Folder && stat(Folder, &Info) == 0 && S_ISDIR(Info.st_mode) && Info.st_uid == geteuid() &&
               (Info.st_mode & 07777) == 0700;
    }
    String Path;
};
}  // namespace

int Main(int argc, char** argv, std::ostream& Out, std::ostream& Err)
{
    std::setlocale(LC_ALL, "");
    TRequest Request;
    TShell Shell = TShell::Zenity;
    try {
        const std::vector<String> Args(argv + std::min(argc, 1), argv + argc);
        Shell = ShellOf(argc > 0 ? argv[0] : "", Args);
        Request = ParseShellArgs(Shell, Args);
        if (Request.Action == TAction::Pick) {
            // A format too long to print is told before any window opens.
            int Year = 0, Month = 0, Day = 0;
            DecodeDate(Date(), Year, Month, Day);
            FormatDate(Request.DateFormat, Year, Month, Day);
        }
    } catch (const Exception& E) {
        // yad's own words and status, for a script that reads them.
        if (Shell == TShell::Yad) {
            Err << "Unable to parse command line: " << E.Message() << '\n';
            return YadUsageStatus;
        }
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
    // Standard error holds our own lines only: Qt's warnings are not the script's business.
    Application->SetSystemMessages(false);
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

}  // namespace SorvelPick

}  // namespace Sorvel
