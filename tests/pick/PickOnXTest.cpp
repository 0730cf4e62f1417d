// The real sorvel-pick on an X display, as a script starts it.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "tests/pick/PickOnX.h"
#include "tests/pick/PickRun.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using namespace SorvelPick;

// Descriptors closed as a shell closes them. The event loop of Qt's session bus thread opens an
// eventfd, which would take the place of standard output and take an 8-byte line (%Y%j and the
// newline) as written.
TEST_F(PickOnX, ClosedStandardDescriptors)
{
    QProcess Bus;
    Bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bus.canReadLine(); }, 10000)) << "no session bus";
    const QString Address = QString::fromUtf8(Bus.readLine()).trimmed();
    // libdbus keeps its connection to the end of the process, which the leak check would report.
    const QString Asan = qEnvironmentVariable("ASAN_OPTIONS");
    const std::map<QString, QString> Env = {{"DBUS_SESSION_BUS_ADDRESS", Address},
                                            {"ASAN_OPTIONS", Asan + (Asan.isEmpty() ? "" : ":") + "detect_leaks=0"}};
    const String Lost = "sorvel-pick: cannot write to standard output: Bad file descriptor\n";
    struct TCase {
        QString Redirections, Format;
        TRun Expected;
    };
    const std::vector<TCase> Cases = {
        {">&-", "%Y%j", {2, "", Lost}},        {">&-", "%F", {2, "", Lost}},
        {"<&-", "%Y%j", {0, "1992144\n", ""}}, {"2>&-", "%Y%j", {0, "1992144\n", ""}},
        {"<&- >&- 2>&-", "%Y%j", {2, "", ""}},
    };
    for (const TCase& C : Cases) {
        const QStringList Args = {"-c",
                                  "exec \"$0\" \"$@\" " + C.Redirections,
                                  SORVEL_PICK_BIN,
                                  "--date-format=" + C.Format,
                                  "--day=23",
                                  "--month=5",
                                  "--year=1992"};
        EXPECT_EQ(Run(Args, {"Return"}, Env, "/bin/sh"), C.Expected) << C.Redirections.toStdString();
    }
    Bus.terminate();
    Bus.waitForFinished();
}

// Qt's runtime folder, as a script may leave it: a file, a folder anyone may write to, none with
// TMPDIR missing. The program makes a private one (in TMPDIR while there is one), removes it at
// the end, and Qt has nothing to say.
TEST_F(PickOnX, APrivateRuntimeFolderWhateverTheEnvironmentHolds)
{
    QTemporaryDir Temp, Open;
    ASSERT_TRUE(Temp.isValid() && Open.isValid());
    ASSERT_TRUE(QDir(Open.path()).mkdir("all"));
    ASSERT_EQ(chmod(QFile::encodeName(Open.filePath("all")).constData(), 0777), 0);
    QFile File(Open.filePath("file"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.close();
    struct TCase {
        std::map<QString, QString> Env;
        QString Private;  // the folder it is made in
    };
    const std::vector<TCase> Cases = {
        {{{"XDG_RUNTIME_DIR", Open.filePath("file")}, {"TMPDIR", Temp.path()}}, Temp.path()},
        {{{"XDG_RUNTIME_DIR", Open.filePath("all")}, {"TMPDIR", Temp.path()}}, Temp.path()},
        {{{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", Temp.path()}}, Temp.path()},
        {{{"TMPDIR", Temp.filePath("missing")}}, "/tmp"},
    };
    for (const TCase& C : Cases) {
        const String Line = ::testing::PrintToString(C.Env);
        QStringList Made;
        const TRun Ran = Run({"--date-format=%F", "--day=23", "--month=5", "--year=1992"}, {"Return"}, C.Env,
                             SORVEL_PICK_BIN, [&](const QString&) {
                                 Made = QDir(C.Private).entryList({"sorvel-pick-*"}, QDir::Dirs);
                                 if (C.Private != Temp.path() || Made.size() != 1) return;
                                 QFileInfo Info(QDir(C.Private).filePath(Made[0]));
                                 EXPECT_EQ(Info.permissions() & 0x0777, 0x0700) << Line;
                             });
        EXPECT_EQ(Ran, (TRun{0, "1992-05-23\n", ""})) << Line;
        EXPECT_GE(Made.size(), 1) << Line;
    }
    EXPECT_TRUE(QDir(Temp.path()).entryList({"sorvel-pick-*"}, QDir::Dirs).isEmpty());
}

// Any --width and --height shows the dialog, within the 800x600 screen; Qt says nothing of it.
TEST_F(PickOnX, AnySizeAskedForShowsAWindowOnTheScreen)
{
    const std::vector<QStringList> Sizes = {
        {"--width=-2147483648"},
        {"--width=2147483647", "--height=2147483647"},
        {"--height=99999999"},
        {"--width=2147483633", "--height=-2147483648"},
        {"--width=-1", "--height=2147483634"},
    };
    for (const QStringList& Size : Sizes) {
        QString Geometry;
        const TRun Ran = Run(Size + QStringList{"--date-format=%F", "--day=23", "--month=5", "--year=1992"}, {"Return"},
                             {}, SORVEL_PICK_BIN, [&](const QString& W) {
                                 Geometry = XTool({"getwindowgeometry", W}).section(' ', -1);
                             });
        EXPECT_EQ(Ran, (TRun{0, "1992-05-23\n", ""})) << Size.join(' ').toStdString();
        const QStringList Sides = Geometry.split('x');
        ASSERT_EQ(Sides.size(), 2) << Geometry.toStdString();
        EXPECT_LE(Sides[0].toInt(), 800) << Size.join(' ').toStdString();
        EXPECT_LE(Sides[1].toInt(), 600) << Size.join(' ').toStdString();
    }
}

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

// Scripts with no font installed here (Thai, Devanagari; fc-list :lang=th): Qt warns of each font's
// missing OpenType support for them, and none of it reaches standard error, where our own lines do.
TEST_F(PickOnX, QtsFontWarningsStayOffStandardError)
{
    const String Lost = "sorvel-pick: cannot write to standard output: Bad file descriptor\n";
    for (const QString Locale : {"th_TH", "hi_IN"}) {
        SCOPED_TRACE(Locale.toStdString());
        const QStringList Args = {"--timeout=1", "--locale=" + Locale, "--day=23",
                                  "--month=5",   "--year=1992",        "--date-format=%F"};
        EXPECT_EQ(Run(Args, {}), (TRun{5, "1992-05-23\n", ""}));
        EXPECT_EQ(Run(QStringList{"-c", "exec \"$0\" \"$@\" >&-", SORVEL_PICK_BIN} + Args, {}, {}, "/bin/sh"),
                  (TRun{2, "", Lost}));
    }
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

// Scripts' command lines (zenity needs --calendar; sorvel-pick takes it), each with Enter under three locales and
// with Esc, through sorvel-pick and, where it is installed, through zenity: the same status and the same bytes out.
// Where it is not, the bytes zenity 3.44 gave.
TEST_F(PickOnX, ScriptsCommandLinesBehaveAsUnderZenity)
{
    QTemporaryDir Folder;
    const String German = TestSupport::LocalePath(Folder, "de_DE.UTF-8");
    if (German.empty()) GTEST_SKIP() << "needs localedef and the locale sources (locales in scripts/packages.txt)";
    const String American = TestSupport::LocalePath(Folder, "en_US.UTF-8");
    const bool Zenity = !QStandardPaths::findExecutable("zenity").isEmpty();
    struct TCase {
        QStringList Args;
        String English, Deutsch, American;  // printed on Enter
    };
    const std::vector<TCase> Cases = {
        {{"--calendar", "--day=23", "--month=5", "--year=1992"}, "05/23/92\n", "23.05.1992\n", "05/23/1992\n"},
        {{"--calendar", "--text", "Select the END date", "--day", "7", "--month", "3", "--year", "2027"},
         "03/07/27\n",
         "07.03.2027\n",
         "03/07/2027\n"},
        {{"--calendar", "--text=<b>When?</b>\\n<i>Pick</i> a day &amp; press Enter", "height=\"50\"", "--width=400",
          "--height", "300", "--day=29", "--month=2", "--year=2024", "--date-format=%A %x"},
         "Thursday 02/29/24\n",
         "Donnerstag 29.02.2024\n",
         "Thursday 02/29/2024\n"},
        {{"--calendar", "--ok-label=Pick", "--cancel-label", "Skip", "--extra-button=Later", "--modal",
          "--window-icon=info", "--attach=0", "--class=Trip", "--name=trip", "--gtk-module=canberra", "--day=31",
          "--month=12", "--year=2026", "--date-format=%F %j %u"},
         "2026-12-31 365 4\n",
         "2026-12-31 365 4\n",
         "2026-12-31 365 4\n"},
        {{"--calendar", "--day=1", "--month=7", "--year=2026", "--date-format=%s %H:%M %d %B"},
         "1782856800 00:00 01 July\n",
         "1782856800 00:00 01 Juli\n",
         "1782856800 00:00 01 July\n"},
        {{"--calendar", "--day=25", "--month=10", "--year=2026", "--date-format=%s"},
         "1792879200\n",
         "1792879200\n",
         "1792879200\n"},
        // The zone's fields empty, as zenity formats a date with no zone: de_DE's and en_US's %c end in a space.
        {{"--calendar", "--day=23", "--month=5", "--year=1992", "--date-format=%c"},
         "Sat May 23 00:00:00 1992\n",
         "Sa 23 Mai 1992 00:00:00 \n",
         "Sat 23 May 1992 12:00:00 AM \n"},
        {{"--calendar", "--day=1", "--month=7", "--year=2026", "--date-format=%x %X|%Z|%10Z|%z|%030c|%^Ec"},
         "07/01/26 00:00:00||          ||000000Wed Jul  1 00:00:00 2026|WED JUL  1 00:00:00 2026\n",
         "01.07.2026 00:00:00||          ||000000Mi 01 Jul 2026 00:00:00 |MI 01 JUL 2026 00:00:00 \n",
         "07/01/2026 12:00:00 AM||          ||00Wed 01 Jul 2026 12:00:00 AM |WED 01 JUL 2026 12:00:00 AM \n"},
    };
    for (const TCase& C : Cases) {
        const String Line = C.Args.join(' ').toStdString();
        const std::map<QString, QString> English = {{"LC_ALL", "C.UTF-8"}, {"TZ", "Europe/Berlin"}};
        const std::map<QString, QString> Deutsch = {
            {"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", QString::fromStdString(German)}, {"TZ", "Europe/Berlin"}};
        const std::map<QString, QString> Us = {
            {"LC_ALL", "en_US.UTF-8"}, {"LOCPATH", QString::fromStdString(American)}, {"TZ", "Europe/Berlin"}};
        std::vector<std::pair<std::map<QString, QString>, QStringList>> Runs = {
            {English, {"Return"}}, {Deutsch, {"Return"}}, {English, {"Escape"}}};
        std::vector<TRun> Expected = {{0, C.English, ""}, {0, C.Deutsch, ""}, {1, "", ""}};
        if (!American.empty()) {
            Runs.push_back({Us, {"Return"}});
            Expected.push_back({0, C.American, ""});
        }
        for (size_t i = 0; i < Runs.size(); ++i) {
            const TRun Ours = Run(C.Args, Runs[i].second, Runs[i].first);
            EXPECT_EQ(Ours, Expected[i]) << Line << " (run " << i << ")";
            if (Zenity) {
                EXPECT_EQ(Ours, Run(C.Args, Runs[i].second, Runs[i].first, "zenity")) << Line << " (run " << i << ")";
            }
        }
    }
}

}  // namespace
