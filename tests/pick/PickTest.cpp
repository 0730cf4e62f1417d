// sorvel-pick as a script meets it: its command line, its exit status and what it prints,
// through the real binary where no window is needed and in-process through the real dialog.
#include <QAccessible>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using namespace SorvelPick;

struct TParseCase {
    std::vector<String> Args;
    String Title = "", Text = "";
    std::optional<Smallint> Year = std::nullopt, Month = std::nullopt, Day = std::nullopt;
    String DateFormat = "%x";
    bool DayFirst = false;
};

TEST(PickArgs, EachOptionTakesItsValueInlineOrAsTheNextArgument)
{
    const String Default = "Select a date";
    const std::vector<TParseCase> Cases = {
        {{}, Default, ""},
        {{"--title=Due date"}, "Due date", ""},
        {{"--title", "Due date"}, "Due date", ""},
        {{"--title="}, "", ""},
        {{"--title", "--day"}, "--day", ""},  // a value may look like an option
        {{"--text=a=b"}, Default, "a=b"},
        {{"--text", R"(Line\n\tTab \\ \"q\" \101 \q end\)"}, Default, "Line\n\tTab \\ \"q\" A q end"},
        {{"--day", "23", "--month=5", "--year", "1992"}, Default, "", 1992, 5, 23},
        {{"--day=-5", "--year=$7fF"}, Default, "", 2047, {}, -5},
        {{"--month= 7", "--year=32767", "--day=-32768"}, Default, "", 32767, 7, -32768},
        {{"--day=1", "--day=2"}, Default, "", {}, {}, 2},
        {{"--date-format", "%d/%m/%Y"}, Default, "", {}, {}, {}, "%d/%m/%Y"},
        {{"--day-first", "--calendar"}, Default, "", {}, {}, {}, "%x", true},
        // Words that are no option are left alone, as zenity leaves them; "--" ends the options.
        {{"height=\"50\"", "--day=3", "2026-12-22", "--", "--day=4", "--colour"}, Default, "", {}, {}, 3},
        {{"--calendar=yes", "--modal", "--g-fatal-warnings", "--window-icon", "info", "--attach=0x1a00003",
          "--class=Trip", "--gtk-module", "canberra", "--day=5"},
         Default,
         "",
         {},
         {},
         5},
    };
    for (const TParseCase& C : Cases) {
        const String Line = ::testing::PrintToString(C.Args);
        const TRequest R = ParseArgs(C.Args);
        EXPECT_EQ(R.Action, TAction::Pick) << Line;
        EXPECT_EQ(R.Title, C.Title) << Line;
        EXPECT_EQ(R.Text, C.Text) << Line;
        EXPECT_EQ(R.Year, C.Year) << Line;
        EXPECT_EQ(R.Month, C.Month) << Line;
        EXPECT_EQ(R.Day, C.Day) << Line;
        EXPECT_EQ(R.DateFormat, C.DateFormat) << Line;
        EXPECT_EQ(R.DayFirst, C.DayFirst) << Line;
    }
}

TEST(PickArgs, WindowOptionsOfZenity)
{
    const TRequest R =
        ParseArgs({"--width", "400", "--height=0x40", "--timeout= 3", "--ok-label=_Pick", "--cancel-label", "",
                   "--extra-button=Later", "--extra-button", "Never", "--display=:5", "--name", "trip"});
    EXPECT_EQ(R.Width, 400);
    EXPECT_EQ(R.Height, 64);
    EXPECT_EQ(R.Timeout, 3);
    EXPECT_EQ(R.OKLabel, "_Pick");
    EXPECT_EQ(R.CancelLabel, "");
    EXPECT_EQ(R.ExtraButtons, (std::vector<String>{"Later", "Never"}));
    EXPECT_EQ(R.Display, ":5");
    EXPECT_EQ(R.Name, "trip");
    // A timeout of 0 or less never ends the dialog, as in zenity.
    EXPECT_EQ(ParseArgs({"--timeout=-4"}).Timeout, 0);
    for (const char* Help : {"--help", "-h", "--help-all", "--help-calendar", "--help-general"})
        EXPECT_EQ(ParseArgs({Help}).Action, TAction::Help) << Help;
}

struct TRun {
    int Status;
    String Out, Err;
    bool operator==(const TRun&) const = default;
};

void PrintTo(const TRun& R, std::ostream* Out)
{
    *Out << R.Status << " out:\"" << R.Out << "\" err:\"" << R.Err << "\"";
}

String Repeat(const String& S, int N)
{
    String Out;
    for (int i = 0; i < N; ++i) Out += S;
    return Out;
}

TRun RunMain(std::vector<String> Args)
{
    Args.insert(Args.begin(), "sorvel-pick");
    std::vector<char*> Argv;
    for (String& A : Args) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    std::ostringstream Out, Err;
    const int Status = Main(int(Args.size()), Argv.data(), Out, Err);
    return {Status, Out.str(), Err.str()};
}

TEST(PickMain, HelpVersionAndBadUsageEndWithoutAWindow)
{
    const String Bad = "sorvel-pick: ";
    const std::vector<std::pair<std::vector<String>, TRun>> Cases = {
        {{"--help"}, {0, UsageText(), ""}},
        {{"--day=3", "--version"}, {0, "sorvel-pick 1.0\n", ""}},
        {{"--day", "x"}, {2, "", Bad + "--day: 'x' is not a valid integer value\n"}},
        {{"--month=5 "}, {2, "", Bad + "--month: '5 ' is not a valid integer value\n"}},
        {{"--year="}, {2, "", Bad + "--year: '' is not a valid integer value\n"}},
        {{"--year", "1992", "--day=7x"}, {2, "", Bad + "--day: '7x' is not a valid integer value\n"}},
        {{"--year=32768"}, {2, "", Bad + "--year: 32768 is out of range (-32768 to 32767)\n"}},
        {{"--day=-32769"}, {2, "", Bad + "--day: -32769 is out of range (-32768 to 32767)\n"}},
        {{"--year=$10000"}, {2, "", Bad + "--year: 65536 is out of range (-32768 to 32767)\n"}},
        {{"--title"}, {2, "", Bad + "option '--title' needs a value\n"}},
        {{"--day-first=yes"}, {2, "", Bad + "option '--day-first' takes no value\n"}},
        {{"--no-typing=yes"}, {2, "", Bad + "option '--no-typing' takes no value\n"}},
        {{"--colour=red"}, {2, "", Bad + "unknown option '--colour'\n"}},
        {{"--help", "--colour"}, {2, "", Bad + "unknown option '--colour'\n"}},
        {{"-d"}, {2, "", Bad + "unknown option '-d'\n"}},
        {{"--entry"}, {2, "", Bad + "unknown option '--entry'\n"}},
        {{"--width=wide"}, {2, "", Bad + "--width: 'wide' is not a valid integer value\n"}},
        {{"--height="}, {2, "", Bad + "--height: '' is not a valid integer value\n"}},
        {{"--timeout=1.5"}, {2, "", Bad + "--timeout: '1.5' is not a valid integer value\n"}},
        {{"--attach=xyz"}, {2, "", Bad + "--attach: 'xyz' is not a valid integer value\n"}},
        {{"--width=99999999999"}, {2, "", Bad + "--width: 99999999999 is out of range\n"}},
        {{"--extra-button"}, {2, "", Bad + "option '--extra-button' needs a value\n"}},
        {{"--date-format=" + Repeat("%c", 60000)}, {2, "", Bad + "the date format comes to more than 1 MiB\n"}},
        {{"--min-date=2026-02-29"}, {2, "", Bad + "option '--min-date' needs a date YYYY-MM-DD, not '2026-02-29'\n"}},
        {{"--max-date", "10000-01-01"},
         {2, "", Bad + "option '--max-date' needs a date YYYY-MM-DD, not '10000-01-01'\n"}},
        {{"--max-date=2026-12-31", "--min-date=2027-01-01"},
         {2, "", Bad + "--min-date 2027-01-01 is after --max-date 2026-12-31\n"}},
        {{"--unavailable-weekdays=6,8"},
         {2, "", Bad + "option '--unavailable-weekdays' needs a day of the week, not '8'\n"}},
        {{"--unavailable-weekdays=6,"},
         {2, "", Bad + "option '--unavailable-weekdays' needs a day of the week, not ''\n"}},
        {{"--mark=25.12.2026:Christmas"}, {2, "", Bad + "option '--mark' needs a date YYYY-MM-DD, not '25.12.2026'\n"}},
        {{"--show-weeks=yes"}, {2, "", Bad + "option '--show-weeks' takes no value\n"}},
        {{"--mark-today=1"}, {2, "", Bad + "option '--mark-today' takes no value\n"}},
    };
    for (const auto& [Args, Expected] : Cases) EXPECT_EQ(RunMain(Args), Expected) << ::testing::PrintToString(Args);
}

// The process's time zone for a test, put back after it.
class TimeZone {
public:
    explicit TimeZone(const char* Zone)
    {
        if (const char* Old = std::getenv("TZ")) Saved = Old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (Saved)
            setenv("TZ", Saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<String> Saved;
};

TEST(PickFormat, StrftimeRulesWithTheWeekdayAndDayOfYear)
{
    const TimeZone Utc("UTC");
    EXPECT_EQ(FormatDate("%Y-%m-%d", 1992, 5, 23), "1992-05-23");
    // %u is the weekday (Saturday 6), %j the day of the year.
    EXPECT_EQ(FormatDate("%d/%m/%Y %u %j", 1992, 5, 23), "23/05/1992 6 144");
    EXPECT_EQ(FormatDate("%u %j", 9999, 12, 31), "5 365");
    EXPECT_EQ(FormatDate("%Y-%m-%d %u", 1, 1, 1), "1-01-01 1");
    EXPECT_EQ(FormatDate("%%%Y", 992, 1, 2), "%992");
    EXPECT_EQ(FormatDate("", 1992, 5, 23), "");
    EXPECT_EQ(FormatDate(String(1000, 'x') + "%d", 1992, 5, 23), String(1000, 'x') + "23");
    // The C locale's date, as zenity prints it by default.
    EXPECT_EQ(FormatDate("%x", 2026, 12, 22), "12/22/26");
    EXPECT_EQ(FormatDate(Repeat("%Y", 200000), 2026, 12, 22), Repeat("2026", 200000));
    EXPECT_THROW(FormatDate(Repeat("%Y", 300000), 2026, 12, 22), Exception);
}

// The first instant of the day in local time: %s and %H as zenity 3.44 prints them (measured),
// with the offset and zone name zenity leaves empty.
TEST(PickFormat, TimeFieldsAreTheFirstInstantOfTheDayInLocalTime)
{
    struct TCase {
        const char* Zone;
        int Year, Month, Day;
        String Expected;
    };
    const std::vector<TCase> Cases = {
        {"Europe/Berlin", 2026, 7, 1, "1782856800 00:00 +0200 CEST"},
        {"Europe/Berlin", 2026, 1, 1, "1767222000 00:00 +0100 CET"},
        // The clock goes forward at 02:00 and back at 03:00: the day starts at midnight still.
        {"Europe/Berlin", 2026, 3, 29, "1774738800 00:00 +0100 CET"},
        {"Europe/Berlin", 2026, 10, 25, "1792879200 00:00 +0200 CEST"},
        {"Asia/Kolkata", 2026, 7, 1, "1782844200 00:00 +0530 IST"},
        {"UTC", 2026, 7, 1, "1782864000 00:00 +0000 UTC"},
        // Midnight is skipped: the day starts at 01:00 (zenity says 00, an hour that is not).
        {"America/Santiago", 2026, 9, 6, "1788667200 01:00 -0300 -03"},
        // Midnight comes twice (back from 00:59:59 to 00:00): the first one.
        {"America/Havana", 2026, 11, 1, "1793505600 00:00 -0400 CDT"},
    };
    for (const TCase& C : Cases) {
        const TimeZone Zone(C.Zone);
        EXPECT_EQ(FormatDate("%s %H:%M %z %Z", C.Year, C.Month, C.Day), C.Expected) << C.Zone << " " << C.Month;
    }
}

// The real binary, with an environment that has no display unless the case gives one.
TRun RunBinary(const QString& Program, const QStringList& Args, const std::map<QString, QString>& Env = {})
{
    QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"})
        E.remove(Name);
    for (const auto& [Name, Value] : Env) E.insert(Name, Value);
    QProcess P;
    P.setProcessEnvironment(E);
    P.start(Program, Args);
    if (!P.waitForFinished(20000)) {
        P.kill();
        P.waitForFinished();
        return {-1, "", "did not end"};
    }
    const int Status = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : 128 + P.exitCode();
    return {Status, P.readAllStandardOutput().toStdString(), P.readAllStandardError().toStdString()};
}

TEST(PickProgram, RealBinaryExitsAsTheManualSays)
{
    const QString Pick = QStringLiteral(SORVEL_PICK_BIN);
    // The usage in the language of the environment's locale, or of --locale.
    const std::map<QString, QString> English = {{"LC_ALL", "C"}},
                                     German = {{"LC_ALL", ""}, {"LC_TIME", ""}, {"LANG", "de_DE.UTF-8"}};
    EXPECT_EQ(RunBinary(Pick, {"--help"}, English), (TRun{0, UsageText(), ""}));
    EXPECT_EQ(RunBinary(Pick, {"--help"}, German), (TRun{0, UsageText("de_DE"), ""}));
    EXPECT_EQ(RunBinary(Pick, {"--locale=ja_JP", "-h"}, German), (TRun{0, UsageText("ja_JP"), ""}));
    EXPECT_EQ(RunBinary(Pick, {"--version"}), (TRun{0, "sorvel-pick 1.0\n", ""}));
    EXPECT_EQ(RunBinary(Pick, {"--day", "x"}), (TRun{2, "", "sorvel-pick: --day: 'x' is not a valid integer value\n"}));
    EXPECT_EQ(RunBinary(Pick, {"--title"}), (TRun{2, "", "sorvel-pick: option '--title' needs a value\n"}));
}

// Without a display Qt's X11 plugin would abort (exit 134) and advise reinstalling.
TEST(PickProgram, NoDisplayIsOneClearLineAndStatus2)
{
    struct TCase {
        QString Program;
        std::map<QString, QString> Env;
        String Err;
    };
    const QString Pick = QStringLiteral(SORVEL_PICK_BIN), Trycal = QStringLiteral(TRYCAL_BIN);
    const std::vector<TCase> Cases = {
        {Pick, {}, "sorvel-pick: cannot connect to a display: DISPLAY is not set\n"},
        {Pick, {{"DISPLAY", ""}}, "sorvel-pick: cannot connect to a display: DISPLAY is not set\n"},
        {Pick, {{"DISPLAY", "nohost.invalid:0"}}, "sorvel-pick: cannot connect to the display 'nohost.invalid:0'\n"},
        {Pick,
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "sorvel-pick: cannot connect to a display: DISPLAY is not set\n"},
        // A Wayland display that does not answer, with no X display to fall back on.
        {Pick,
         {{"WAYLAND_DISPLAY", "wayland-sorvel-none"}, {"XDG_RUNTIME_DIR", QDir::tempPath()}},
         "sorvel-pick: cannot connect to the Wayland display 'wayland-sorvel-none'\n"},
        {Pick,
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}},
         "sorvel-pick: cannot connect to the Wayland display '/nonexistent/wayland-0'\n"},
        {Pick,
         {{"WAYLAND_DISPLAY", "wayland-0"}},
         "sorvel-pick: cannot connect to the Wayland display 'wayland-0': XDG_RUNTIME_DIR is not set\n"},
        // A display number no server listens on.
        {Pick, {{"DISPLAY", ":32711"}}, "sorvel-pick: cannot connect to the display ':32711'\n"},
        {Trycal, {}, "trycal: cannot connect to a display: DISPLAY is not set\n"},
        {Trycal, {{"DISPLAY", "nohost.invalid:0"}}, "trycal: cannot connect to the display 'nohost.invalid:0'\n"},
    };
    for (const TCase& C : Cases) {
        const QStringList Args = C.Program == Pick ? QStringList{"--title=Due"} : QStringList{};
        EXPECT_EQ(RunBinary(C.Program, Args, C.Env), (TRun{2, "", C.Err})) << C.Program.toStdString();
    }
}

// The program's status and standard error with its standard output on Target (a shell
// redirection), which it cannot write to.
TRun RunInto(const QString& Target, const QStringList& Args)
{
    return RunBinary("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" " + Target, SORVEL_PICK_BIN} + Args);
}

TEST(PickProgram, OutputThatCannotBeWrittenIsAFailure)
{
    const String Line = "sorvel-pick: cannot write to standard output: ";
    EXPECT_EQ(RunInto(">/dev/full", {"--help"}), (TRun{2, "", Line + "No space left on device\n"}));
    EXPECT_EQ(RunInto(">&-", {"--version"}), (TRun{2, "", Line + "Bad file descriptor\n"}));
    // A reader that has gone: told, not a silent death by SIGPIPE.
    EXPECT_EQ(RunBinary("/bin/sh", {"-c", "exec 3>&1; (\"$0\" --help; echo $? >&3) | true", SORVEL_PICK_BIN}),
              (TRun{0, "2\n", Line + "Broken pipe\n"}));
}

// A full pipe that does not block: the program waits for its reader and loses nothing.
TEST(PickProgram, AFullNonBlockingPipeIsWaitedFor)
{
    int Pipe[2];
    ASSERT_EQ(pipe2(Pipe, O_NONBLOCK), 0);
    String Filled;
    for (char Chunk[4096] = {}; write(Pipe[1], Chunk, sizeof Chunk) > 0;) Filled.append(sizeof Chunk, '\0');
    for (char Byte = 0; write(Pipe[1], &Byte, 1) > 0;) Filled += '\0';
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    char Program[] = SORVEL_PICK_BIN, Help[] = "--help";
    char* Argv[] = {Program, Help, nullptr};
    pid_t Child = 0;
    ASSERT_EQ(posix_spawn(&Child, Program, &Actions, nullptr, Argv, environ), 0);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    // Let it meet the full pipe before any of it is read.
    QTest::qWait(300);
    String Read;
    for (char Buffer[4096];;) {
        const ssize_t N = read(Pipe[0], Buffer, sizeof Buffer);
        if (N > 0)
            Read.append(Buffer, size_t(N));
        else if (N == 0)
            break;
        else if (errno == EAGAIN)
            QTest::qWait(10);
        else
            break;
    }
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    EXPECT_EQ(Read, Filled + UsageText());
}

// The dialog opened by Pick, driven from inside its modal loop by Action.
class PickDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock([] { return EncodeDate(2026, 12, 22) + 0.5; });
    }
    void TearDown() override { SetClock(nullptr); }

    // The date printed as ISO unless the case says otherwise, whatever the test's locale.
    TRun Run(std::vector<String> Args, std::function<void(TSorvelBox&)> Action)
    {
        Args.insert(Args.begin(), "--date-format=%F");
        const TRequest Request = ParseArgs(Args);
        TestSupport::WhenModalBoxUp(nullptr, [Action](QWidget*) {
            ASSERT_TRUE(SorvelBox);
            EXPECT_TRUE(TestSupport::WaitActive(SorvelBox));
            Action(*SorvelBox);
        });
        QTimer Watchdog;
        Watchdog.setSingleShot(true);
        QObject::connect(&Watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the dialog did not end";
            if (QWidget* Top = QApplication::activeModalWidget()) Top->close();
        });
        Watchdog.start(5000);
        std::ostringstream Out;
        const int Status = Pick(Request, Out);
        return {Status, Out.str(), ""};
    }
};

void Press(TSorvelBox& Box, Qt::Key Key) { QTest::keyClick(Box.Handle()->windowHandle(), Key); }

TEST_F(PickDialog, KeysInTheDialogGiveTheLinePrintedAndTheStatus)
{
    auto Keys = [](std::vector<Qt::Key> Keys) {
        return [Keys](TSorvelBox& Box) {
            for (Qt::Key K : Keys) Press(Box, K);
        };
    };
    struct TCase {
        std::vector<String> Args;
        std::function<void(TSorvelBox&)> Action;
        TRun Expected;
    };
    const std::vector<TCase> Cases = {
        {{}, Keys({Qt::Key_Return}), {0, "2026-12-22\n", ""}},
        // 23 May 1992 is a Saturday, in the grid's last column: Right stays.
        {{"--day=23", "--month=5", "--year=1992"},
         Keys({Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Enter}),
         {0, "1992-05-29\n", ""}},
        {{"--day=5"}, Keys({Qt::Key_Return}), {0, "2026-12-05\n", ""}},
        {{"--year", "1992", "--date-format", "%d.%m.%Y %u"}, Keys({Qt::Key_Return}), {0, "22.12.1992 2\n", ""}},
        // 30 February opens on today, by the component's own rule.
        {{"--day=30", "--month=2", "--year=1992"}, Keys({Qt::Key_Return}), {0, "2026-12-22\n", ""}},
        {{"--day=0"}, Keys({Qt::Key_Return}), {0, "2026-12-22\n", ""}},
        {{"--day=31", "--month=12", "--year=9999"}, Keys({Qt::Key_Return}), {0, "9999-12-31\n", ""}},
        {{"--day=2", "--month=1", "--year=992"}, Keys({Qt::Key_Return}), {0, "992-01-02\n", ""}},
        {{"--day=23", "--month=5", "--year=1992"}, Keys({Qt::Key_Right, Qt::Key_Escape}), {1, "", ""}},
        {{}, [](TSorvelBox& Box) { TestSupport::Click(Box.CancelBtn); }, {1, "", ""}},
        {{}, [](TSorvelBox& Box) { Box.Handle()->close(); }, {1, "", ""}},
        {{}, [](TSorvelBox& Box) { TestSupport::Click(Box.OKBtn); }, {0, "2026-12-22\n", ""}},
    };
    for (const TCase& C : Cases) EXPECT_EQ(Run(C.Args, C.Action), C.Expected) << ::testing::PrintToString(C.Args);
}

// The prompt is read once, as the dialog's text: the window carries no description that says it
// again.
TEST_F(PickDialog, TitleHeadingAndThePromptAScreenReaderReads)
{
    auto Seen = [](TSorvelBox& Box) {
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Box.Handle());
        QAccessibleInterface* Prompt = QAccessible::queryAccessibleInterface(Box.PromptLabel->Handle());
        const bool Showing = Box.PromptLabel->Handle()->isVisible();
        return std::vector<String>{Box.Caption(), Box.Label1->Caption(),
                                   Showing && Prompt ? Prompt->text(QAccessible::Name).toStdString() : "",
                                   Window ? Window->text(QAccessible::Description).toStdString() : "<none>"};
    };
    std::vector<String> Got;
    Run({"--title", "Due date", "--text=When is the report due?", "--day=23", "--month=5", "--year=1992",
         "--day-first"},
        [&](TSorvelBox& Box) {
            Got = Seen(Box);
            Press(Box, Qt::Key_Escape);
        });
    EXPECT_EQ(Got, (std::vector<String>{"Due date", "23 May 1992", "When is the report due?", ""}));
    Run({}, [&](TSorvelBox& Box) {
        Got = Seen(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Got, (std::vector<String>{"Select a date", "December 22, 2026", "", ""}));
}

// What a person sees of the dialog: where each control is and what it shows.
struct TSeen {
    int ClientWidth, ClientHeight;
    bool PromptShowing;
    String Prompt;
    TFontStyles PromptStyle;
    int PanelLeft, PanelTop, OKLeft, OKTop, OKWidth, CancelLeft, CancelWidth;
    bool ExtraShowing;
    String Description;
};

TSeen See(TSorvelBox& Box)
{
    // The prompt as a screen reader reads it: the label's text.
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Box.PromptLabel->Handle());
    return {Box.ClientWidth(),
            Box.ClientHeight(),
            Box.PromptLabel->Handle()->isVisible(),
            Box.PromptLabel->Caption(),
            Box.PromptLabel->Font()->Style(),
            Box.Panel1->Left(),
            Box.Panel1->Top(),
            Box.OKBtn->Left(),
            Box.OKBtn->Top(),
            Box.OKBtn->Width(),
            Box.CancelBtn->Left(),
            Box.CancelBtn->Width(),
            Box.ExtraBtn->Handle()->isVisible(),
            I ? I->text(QAccessible::Name).toStdString() : "<none>"};
}

TEST_F(PickDialog, WithoutOptionsTheDialogIsAsLaidOut)
{
    TSeen Seen{};
    Run({}, [&](TSorvelBox& Box) {
        Seen = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Seen.ClientWidth, 207);
    EXPECT_EQ(Seen.ClientHeight, 217);
    EXPECT_FALSE(Seen.PromptShowing);
    EXPECT_EQ(Seen.PanelTop, 0);
    EXPECT_EQ(std::vector<int>({Seen.OKLeft, Seen.OKTop, Seen.OKWidth, Seen.CancelLeft}),
              std::vector<int>({60, 186, 37, 108}));
    EXPECT_FALSE(Seen.ExtraShowing);
}

TEST_F(PickDialog, ThePromptShowsAboveTheCalendarWrappedAndTheDialogGrowsForIt)
{
    struct TCase {
        String Text;
        String Shown;
        TFontStyles Style;
    };
    const std::vector<TCase> Cases = {
        {"When to leave?", "When to leave?", {}},
        // The escapes are expanded by the command line; the markup's look is drawn where it
        // covers the whole text, and never shown as tags.
        {R"(<b>Select the END date</b>\nof the trip)", "Select the END date\nof the trip", {}},
        {"<span font='Sans Bold 12'><i>Due</i> &amp; <i>paid</i></span>", "Due && paid", fsBold},
        {"<b><u>Start</u></b>", "Start", TFontStyles(fsBold | fsUnderline)},
        {"a < b, <blink>c</blink>, <b>d", "a < b, <blink>c</blink>, d", {}},
    };
    for (const TCase& C : Cases) {
        TSeen Seen{};
        Run({"--text=" + C.Text}, [&](TSorvelBox& Box) {
            Seen = See(Box);
            Press(Box, Qt::Key_Escape);
        });
        EXPECT_TRUE(Seen.PromptShowing) << C.Text;
        EXPECT_EQ(Seen.Prompt, C.Shown) << C.Text;
        EXPECT_EQ(Seen.PromptStyle, C.Style) << C.Text;
        // The calendar and the buttons move down by the prompt's height; nothing overlaps.
        EXPECT_GE(Seen.PanelTop, 8 + 12) << C.Text;
        EXPECT_EQ(Seen.OKTop, 186 + Seen.PanelTop) << C.Text;
        EXPECT_EQ(Seen.ClientHeight, 217 + Seen.PanelTop) << C.Text;
        EXPECT_EQ(Seen.ClientWidth, 207) << C.Text;
        EXPECT_EQ(Seen.Description, PromptText(ExpandEscapes(C.Text))) << C.Text;
    }
    // A long prompt wraps to the dialog's width, and to a wider one when the window is wider.
    const String Long = "Pick the day on which the quarterly report is due to the board of directors";
    TSeen Narrow{}, Wide{};
    Run({"--text", Long}, [&](TSorvelBox& Box) {
        Narrow = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    Run({"--text", Long, "--width=600"}, [&](TSorvelBox& Box) {
        Wide = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_GT(Narrow.PanelTop, 8 + 3 * 12);
    EXPECT_LT(Wide.PanelTop, Narrow.PanelTop);
    EXPECT_EQ(Wide.Description, Long);
}

TEST_F(PickDialog, SizeAndButtonLabels)
{
    TSeen Big{}, Small{}, Labels{};
    TRun Ran = Run({"--width=500", "--height", "400"}, [&](TSorvelBox& Box) {
        Big = See(Box);
        Press(Box, Qt::Key_Return);
    });
    EXPECT_EQ(Ran, (TRun{0, "2026-12-22\n", ""}));
    // The outer size asked for, the content centred in it.
    EXPECT_EQ(Big.ClientWidth, 500 - 6);
    EXPECT_EQ(Big.ClientHeight, 400 - 26);
    EXPECT_EQ(Big.PanelLeft, (494 - 207) / 2);
    EXPECT_EQ(Big.OKLeft, 60 + (494 - 207) / 2);
    // Never smaller than laid out.
    Run({"--width=50", "--height=10"}, [&](TSorvelBox& Box) {
        Small = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(std::pair(Small.ClientWidth, Small.ClientHeight), std::pair(207, 217));
    std::vector<String> Captions;
    Ran = Run({"--ok-label=_Select", "--cancel-label=Not now", "--extra-button=Later"}, [&](TSorvelBox& Box) {
        Labels = See(Box);
        Captions = {Box.OKBtn->Caption(), Box.CancelBtn->Caption(), Box.ExtraBtn->Caption()};
        TestSupport::Click(Box.ExtraBtn);
    });
    // zenity prints the extra button's label as given, and ends with 1.
    EXPECT_EQ(Ran, (TRun{1, "Later\n", ""}));
    EXPECT_EQ(Captions, (std::vector<String>{"&Select", "Not now", "Later"}));
    EXPECT_TRUE(Labels.ExtraShowing);
    EXPECT_GT(Labels.OKWidth, 37 + 30);
    EXPECT_GT(Labels.CancelWidth, 37 + 30);
    EXPECT_GE(Labels.CancelLeft, Labels.OKLeft + Labels.OKWidth);
    EXPECT_GE(Labels.ClientWidth, 207);
    // The access key of the label clicks it.
    Ran = Run({"--ok-label=_Select"},
              [&](TSorvelBox& Box) { QTest::keyClick(Box.Handle()->windowHandle(), Qt::Key_S, Qt::AltModifier); });
    EXPECT_EQ(Ran, (TRun{0, "2026-12-22\n", ""}));
}

// The real binary on a virtual X display of its own, keys sent as a person's would be.
// A booking form from a script: from today (Tuesday 22 December 2026) to 90 days ahead, weekends
// unavailable, holidays marked.
TEST_F(PickDialog, LimitsUnavailableWeekdaysMarksWeeksAndToday)
{
    const std::vector<String> Booking = {"--min-date=2026-12-22",
                                         "--max-date",
                                         "2027-03-22",
                                         "--unavailable-weekdays=6,sunday",
                                         "--mark=2026-12-25:Christmas Day",
                                         "--mark",
                                         "2027-01-01:New Year's Day",
                                         "--show-weeks",
                                         "--mark-today"};
    auto With = [&](std::vector<String> More) {
        More.insert(More.begin(), Booking.begin(), Booking.end());
        return More;
    };
    TSeen Plain;
    Run({}, [&](TSorvelBox& Box) {
        Plain = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Run(With({}),
                  [&](TSorvelBox& Box) {
                      TCalendar* Grid = Box.Calendar1;
                      EXPECT_EQ(Grid->MinDate(), EncodeDate(2026, 12, 22));
                      EXPECT_EQ(Grid->MaxDate(), EncodeDate(2027, 3, 22));
                      EXPECT_TRUE(Grid->ShowWeekNumbers());
                      EXPECT_TRUE(Grid->MarkToday());
                      ASSERT_TRUE(Grid->MarkOf(EncodeDate(2027, 1, 1)));
                      EXPECT_EQ(*Grid->MarkOf(EncodeDate(2027, 1, 1)), "New Year's Day");
                      EXPECT_GT(See(Box).ClientWidth, Plain.ClientWidth);
                      Press(Box, Qt::Key_PageUp);  // held at the minimum
                      Press(Box, Qt::Key_Return);
                  }),
              (TRun{0, "2026-12-22\n", ""}));
    // Saturday the 26th is reached but not taken; Friday the 25th is.
    EXPECT_EQ(Run(With({"--day=26"}),
                  [](TSorvelBox& Box) {
                      Press(Box, Qt::Key_Return);
                      EXPECT_EQ(Box.ModalResult(), 0);
                      Press(Box, Qt::Key_Left);
                      Press(Box, Qt::Key_Return);
                  }),
              (TRun{0, "2026-12-25\n", ""}));
    // Opened on a day past the maximum: on the maximum.
    EXPECT_EQ(Run(With({"--day=1", "--month=6", "--year=2027"}), [](TSorvelBox& Box) { Press(Box, Qt::Key_Return); }),
              (TRun{0, "2027-03-22\n", ""}));
}

class PickOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
        // -displayfd picks a display number no other server uses and prints it.
        Server.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Server.canReadLine(); }, 10000)) << "Xvfb did not start";
        Display = ":" + QString::fromUtf8(Server.readLine()).trimmed();
    }
    void TearDown() override
    {
        if (Server.state() == QProcess::NotRunning) return;
        Server.terminate();
        Server.waitForFinished();
    }

    // Runs Program with Args, waits until its window has the focus, runs WhileUp on that window's
    // id and types Keys into it (none: waits for it to end by itself).
    TRun Run(QStringList Args, const QStringList& Keys, const std::map<QString, QString>& Env = {},
             const QString& Program = SORVEL_PICK_BIN, const std::function<void(const QString&)>& WhileUp = {})
    {
        // A title of its own, so that no window of an earlier run can be taken for it.
        const QString Title = QStringLiteral("Due date %1").arg(++Runs);
        Args << "--title=" + Title;
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        // As from cron: no runtime folder, and Qt must not say so.
        for (const char* Name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) E.remove(Name);
        E.insert("DISPLAY", Display);
        // Qt under X opens the session bus; without one, libdbus leaks once, which the
        // sanitizer build would report.
        E.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        for (const auto& [Name, Value] : Env) E.insert(Name, Value);
        QProcess Pick;
        Pick.setProcessEnvironment(E);
        Pick.start(Program, Args);
        auto Tool = [&](const QStringList& ToolArgs) {
            QProcess P;
            P.setProcessEnvironment(E);
            P.start("xdotool", ToolArgs);
            P.waitForFinished(10000);
            return QString::fromUtf8(P.readAllStandardOutput()).trimmed();
        };
        const QString Window =
            Tool({"search", "--sync", "--onlyvisible", "--name", "^" + Title + "$"}).section('\n', 0, 0);
        EXPECT_FALSE(Window.isEmpty()) << "no window came up";
        if (WhileUp) WhileUp(Window);
        if (!Keys.isEmpty()) {
            // With no window manager sorvel-pick gives its window the focus itself, zenity does
            // not; keys typed before that would go nowhere.
            if (Program != SORVEL_PICK_BIN) Tool({"windowfocus", "--sync", Window});
            EXPECT_TRUE(QTest::qWaitFor([&] { return Tool({"getwindowfocus"}) == Window; }, 5000));
            Tool(QStringList{"key", "--delay", "20"} + Keys);
        }
        if (!Pick.waitForFinished(10000)) {
            Pick.kill();
            Pick.waitForFinished();
            return {-1, "", "did not end"};
        }
        // zenity's warnings of its toolkit are not compared.
        const String Err = Program == SORVEL_PICK_BIN ? Pick.readAllStandardError().toStdString() : "";
        return {Pick.exitCode(), Pick.readAllStandardOutput().toStdString(), Err};
    }

    int Runs = 0;
    QProcess Server;
    QString Display;
};

TEST_F(PickOnX, KeysInTheRealProgramsWindow)
{
    EXPECT_EQ(Run({"--day=23", "--month", "5", "--year=1992", "--date-format=%F"}, {"Left", "Down", "Return"}),
              (TRun{0, "1992-05-29\n", ""}));
    EXPECT_EQ(Run({"--day=23", "--month=5", "--year=1992"}, {"Left", "Escape"}), (TRun{1, "", ""}));
    EXPECT_EQ(Run({"--day=31", "--month=12", "--year=9999", "--date-format=%d/%m/%Y %j"}, {"Return"}),
              (TRun{0, "31/12/9999 365\n", ""}));
    // Up from Saturday 23 May 1992 would cross the minimum: on it. A Saturday is not taken.
    EXPECT_EQ(
        Run({"--day=23", "--month=5", "--year=1992", "--min-date=1992-05-20", "--date-format=%F"}, {"Up", "Return"}),
        (TRun{0, "1992-05-20\n", ""}));
    EXPECT_EQ(Run({"--day=23", "--month=5", "--year=1992", "--unavailable-weekdays=6,7", "--date-format=%F"},
                  {"Return", "Left", "Return"}),
              (TRun{0, "1992-05-22\n", ""}));
    // Limits on the calendar's first and last day hold every step there, with no error box.
    EXPECT_EQ(Run({"--min-date=0001-01-01", "--day=1", "--month=1", "--year=1", "--date-format=%d/%m %j"},
                  {"Prior", "ctrl+Prior", "Return"}),
              (TRun{0, "01/01 001\n", ""}));
    EXPECT_EQ(Run({"--max-date=9999-12-31", "--day=31", "--month=12", "--year=9999", "--date-format=%d/%m %j"},
                  {"Next", "ctrl+Next", "Return"}),
              (TRun{0, "31/12 365\n", ""}));
    // The time runs out on the date shown.
    EXPECT_EQ(Run({"--timeout=1", "--day=23", "--month=5", "--year=1992", "--date-format=%F"}, {}),
              (TRun{5, "1992-05-23\n", ""}));
}

// Typing is on in sorvel-pick: a date typed into the grid, Enter to go there, Enter to accept it.
TEST_F(PickOnX, ADateTypedIntoTheRealProgramsGrid)
{
    const QStringList Typed = {"1", "9", "6", "0", "minus", "0", "3", "minus", "1", "4", "Return"};
    const QStringList May23 = {"--date-format=%F", "--day=23", "--month=5", "--year=1992"};
    EXPECT_EQ(Run(May23, Typed + QStringList{"Return"}), (TRun{0, "1960-03-14\n", ""}));
    // A text that is no date changes nothing; Esc drops it and leaves the dialog open.
    EXPECT_EQ(Run(May23, {"s", "o", "o", "n", "Return", "Escape", "Return"}), (TRun{0, "1992-05-23\n", ""}));
    // Turned off, the grid takes no typing, as zenity's: the first Enter accepts the date shown.
    EXPECT_EQ(Run(May23 + QStringList{"--no-typing"}, Typed), (TRun{0, "1992-05-23\n", ""}));
}

// --attach makes the dialog transient for that window of another program (here the test bed's
// main window), not for Qt's hidden client leader.
TEST_F(PickOnX, AttachedDialogIsTransientForTheNamedWindow)
{
    QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
    E.remove("QT_QPA_PLATFORM");
    E.insert("DISPLAY", Display);
    E.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    auto Tool = [&](const QString& Name, const QStringList& Args) {
        QProcess P;
        P.setProcessEnvironment(E);
        P.start(Name, Args);
        P.waitForFinished(10000);
        return QString::fromUtf8(P.readAllStandardOutput()).trimmed();
    };
    QProcess Host;
    Host.setProcessEnvironment(E);
    Host.start(TRYCAL_BIN, {});
    const QString HostWindow =
        Tool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Sorvel Test Bed$"}).section('\n', 0, 0);
    ASSERT_FALSE(HostWindow.isEmpty());
    QString Transient, Unattached;
    EXPECT_EQ(Run({"--attach=" + HostWindow, "--date-format=%F", "--day=23", "--month=5", "--year=1992"}, {"Return"},
                  {}, SORVEL_PICK_BIN,
                  [&](const QString& W) {
                      Transient = Tool("xprop", {"-id", W, "WM_TRANSIENT_FOR"});
                  }),
              (TRun{0, "1992-05-23\n", ""}));
    // xprop prints the id in hex.
    EXPECT_EQ(Transient, QStringLiteral("WM_TRANSIENT_FOR(WINDOW): window id # 0x%1").arg(HostWindow.toULong(), 0, 16));
    Run({}, {"Escape"}, {}, SORVEL_PICK_BIN, [&](const QString& W) {
        Unattached = Tool("xprop", {"-id", W, "WM_TRANSIENT_FOR"});
    });
    EXPECT_FALSE(Unattached.endsWith(QStringLiteral("0x%1").arg(HostWindow.toULong(), 0, 16)))
        << Unattached.toStdString();
    Host.kill();
    Host.waitForFinished();
}

// Scripts' command lines (zenity needs --calendar; sorvel-pick takes it), each with Enter under two locales and with
// Esc, through sorvel-pick and, where it is installed, through zenity: the same status and the same bytes out. Where it
// is not, the bytes zenity 3.44 gave.
TEST_F(PickOnX, ScriptsCommandLinesBehaveAsUnderZenity)
{
    QTemporaryDir Folder;
    const String German = TestSupport::LocalePath(Folder, "de_DE.UTF-8");
    if (German.empty()) GTEST_SKIP() << "needs localedef and the locale sources (locales in scripts/packages.txt)";
    const bool Zenity = !QStandardPaths::findExecutable("zenity").isEmpty();
    struct TCase {
        QStringList Args;
        String English, Deutsch;  // printed on Enter
    };
    const std::vector<TCase> Cases = {
        {{"--calendar", "--day=23", "--month=5", "--year=1992"}, "05/23/92\n", "23.05.1992\n"},
        {{"--calendar", "--text", "Select the END date", "--day", "7", "--month", "3", "--year", "2027"},
         "03/07/27\n",
         "07.03.2027\n"},
        {{"--calendar", "--text=<b>When?</b>\\n<i>Pick</i> a day &amp; press Enter", "height=\"50\"", "--width=400",
          "--height", "300", "--day=29", "--month=2", "--year=2024", "--date-format=%A %x"},
         "Thursday 02/29/24\n",
         "Donnerstag 29.02.2024\n"},
        {{"--calendar", "--ok-label=Pick", "--cancel-label", "Skip", "--extra-button=Later", "--modal",
          "--window-icon=info", "--attach=0", "--class=Trip", "--name=trip", "--gtk-module=canberra", "--day=31",
          "--month=12", "--year=2026", "--date-format=%F %j %u"},
         "2026-12-31 365 4\n",
         "2026-12-31 365 4\n"},
        {{"--calendar", "--day=1", "--month=7", "--year=2026", "--date-format=%s %H:%M %d %B"},
         "1782856800 00:00 01 July\n",
         "1782856800 00:00 01 Juli\n"},
        {{"--calendar", "--day=25", "--month=10", "--year=2026", "--date-format=%s"}, "1792879200\n", "1792879200\n"},
    };
    for (const TCase& C : Cases) {
        const String Line = C.Args.join(' ').toStdString();
        const std::map<QString, QString> English = {{"LC_ALL", "C.UTF-8"}, {"TZ", "Europe/Berlin"}};
        const std::map<QString, QString> Deutsch = {
            {"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", QString::fromStdString(German)}, {"TZ", "Europe/Berlin"}};
        const TRun Ours[] = {Run(C.Args, {"Return"}, English), Run(C.Args, {"Return"}, Deutsch),
                             Run(C.Args, {"Escape"}, English)};
        EXPECT_EQ(Ours[0], (TRun{0, C.English, ""})) << Line;
        EXPECT_EQ(Ours[1], (TRun{0, C.Deutsch, ""})) << Line;
        EXPECT_EQ(Ours[2], (TRun{1, "", ""})) << Line;
        if (!Zenity) continue;
        const TRun Theirs[] = {Run(C.Args, {"Return"}, English, "zenity"), Run(C.Args, {"Return"}, Deutsch, "zenity"),
                               Run(C.Args, {"Escape"}, English, "zenity")};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Ours[i], Theirs[i]) << Line << " (run " << i << ")";
    }
}

}  // namespace
