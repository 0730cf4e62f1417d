// sorvel-pick as a script meets it: its command line, its exit status and what it prints,
// through the real binary where no window is needed and in-process through the real dialog.
#include <QAccessible>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <sstream>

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
    String DateFormat = "%Y-%m-%d";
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
        {{"--day", "23", "--month=5", "--year", "1992"}, Default, "", 1992, 5, 23},
        {{"--day=-5", "--year=$7fF"}, Default, "", 2047, {}, -5},
        {{"--month= 7", "--year=32767", "--day=-32768"}, Default, "", 32767, 7, -32768},
        {{"--day=1", "--day=2"}, Default, "", {}, {}, 2},
        {{"--date-format", "%d/%m/%Y"}, Default, "", {}, {}, {}, "%d/%m/%Y"},
        {{"--day-first", "--calendar"}, Default, "", {}, {}, {}, "%Y-%m-%d", true},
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

struct TRun {
    int Status;
    String Out, Err;
    bool operator==(const TRun&) const = default;
};

void PrintTo(const TRun& R, std::ostream* Out)
{
    *Out << R.Status << " out:\"" << R.Out << "\" err:\"" << R.Err << "\"";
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
        {{"--colour=red"}, {2, "", Bad + "unknown option '--colour'\n"}},
        {{"--help", "--colour"}, {2, "", Bad + "unknown option '--colour'\n"}},
        {{"-d"}, {2, "", Bad + "unexpected argument '-d'\n"}},
        {{"--"}, {2, "", Bad + "unexpected argument '--'\n"}},
        {{"2026-12-22"}, {2, "", Bad + "unexpected argument '2026-12-22'\n"}},
    };
    for (const auto& [Args, Expected] : Cases) EXPECT_EQ(RunMain(Args), Expected) << ::testing::PrintToString(Args);
}

TEST(PickFormat, StrftimeRulesWithTheWeekdayAndDayOfYear)
{
    EXPECT_EQ(FormatDate("%Y-%m-%d", 1992, 5, 23), "1992-05-23");
    // %u is the weekday (Saturday 6), %j the day of the year.
    EXPECT_EQ(FormatDate("%d/%m/%Y %u %j", 1992, 5, 23), "23/05/1992 6 144");
    EXPECT_EQ(FormatDate("%u %j", 9999, 12, 31), "5 365");
    EXPECT_EQ(FormatDate("%Y-%m-%d %u", 1, 1, 1), "1-01-01 1");
    EXPECT_EQ(FormatDate("%%%Y", 992, 1, 2), "%992");
    EXPECT_EQ(FormatDate("", 1992, 5, 23), "");
    EXPECT_EQ(FormatDate(String(1000, 'x') + "%d", 1992, 5, 23), String(1000, 'x') + "23");
}

// The real binary, with an environment that has no display unless the case gives one.
TRun RunBinary(const QString& Program, const QStringList& Args, const std::map<QString, QString>& Env = {})
{
    QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) E.remove(Name);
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
    EXPECT_EQ(RunBinary(Pick, {"--help"}), (TRun{0, UsageText(), ""}));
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

// The dialog opened by Pick, driven from inside its modal loop by Action.
class PickDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock([] { return EncodeDate(2026, 12, 22) + 0.5; });
    }
    void TearDown() override { SetClock(nullptr); }

    TRun Run(const std::vector<String>& Args, std::function<void(TSorvelBox&)> Action)
    {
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

TEST_F(PickDialog, TitleHeadingAndTheDescriptionAScreenReaderReads)
{
    auto Seen = [](TSorvelBox& Box) {
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Box.Handle());
        return std::vector<String>{Box.Caption(), Box.Label1->Caption(),
                                   I ? I->text(QAccessible::Description).toStdString() : "<none>"};
    };
    std::vector<String> Got;
    Run({"--title", "Due date", "--text=When is the report due?", "--day=23", "--month=5", "--year=1992",
         "--day-first"},
        [&](TSorvelBox& Box) {
            Got = Seen(Box);
            Press(Box, Qt::Key_Escape);
        });
    EXPECT_EQ(Got, (std::vector<String>{"Due date", "23 May 1992", "When is the report due?"}));
    Run({}, [&](TSorvelBox& Box) {
        Got = Seen(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Got, (std::vector<String>{"Select a date", "December 22, 2026", ""}));
}

// The real binary on a virtual X display of its own, keys sent as a person's would be.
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

    // Runs sorvel-pick with Args, waits until its window has the focus and types Keys into it.
    TRun Run(QStringList Args, const QStringList& Keys)
    {
        // A title of its own, so that no window of an earlier run can be taken for it.
        const QString Title = QStringLiteral("Due date %1").arg(++Runs);
        Args << "--title=" + Title;
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        E.remove("QT_QPA_PLATFORM");
        E.remove("WAYLAND_DISPLAY");
        E.insert("DISPLAY", Display);
        // Qt under X opens the session bus; without one, libdbus leaks once, which the
        // sanitizer build would report.
        E.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QProcess Pick;
        Pick.setProcessEnvironment(E);
        Pick.start(SORVEL_PICK_BIN, Args);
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
        // With no window manager the program gives its window the focus itself; keys typed
        // before that would go nowhere.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Tool({"getwindowfocus"}) == Window; }, 5000));
        Tool(QStringList{"key", "--delay", "20"} + Keys);
        if (!Pick.waitForFinished(10000)) {
            Pick.kill();
            Pick.waitForFinished();
            return {-1, "", "did not end"};
        }
        // Qt's own notes on a bare X server (no runtime directory, no session bus) are not ours.
        return {Pick.exitCode(), Pick.readAllStandardOutput().toStdString(), ""};
    }

    int Runs = 0;
    QProcess Server;
    QString Display;
};

TEST_F(PickOnX, KeysInTheRealProgramsWindow)
{
    EXPECT_EQ(Run({"--day=23", "--month", "5", "--year=1992"}, {"Left", "Down", "Return"}),
              (TRun{0, "1992-05-29\n", ""}));
    EXPECT_EQ(Run({"--day=23", "--month=5", "--year=1992"}, {"Left", "Escape"}), (TRun{1, "", ""}));
    EXPECT_EQ(Run({"--day=31", "--month=12", "--year=9999", "--date-format=%d/%m/%Y %j"}, {"Return"}),
              (TRun{0, "31/12/9999 365\n", ""}));
}

}  // namespace
