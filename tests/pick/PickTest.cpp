// sorvel-pick as a script meets it: its command line, its exit status and what it prints,
// through the real binary where no window is needed and in-process through the real dialog.
#include <QAccessible>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "tests/pick/PickRun.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using namespace SorvelPick;

// One command line and the request it should give. The defaults are what the parser must leave
// when an option is absent, so a case spells out the fields up to the last one it changes. An
// empty optional means "not given", which differs from a given 0. The cases fill the fields by
// position, so their order matters.
struct TParseCase {
    std::vector<String> Args;
    String Title = "", Text = "";
    std::optional<Smallint> Year = std::nullopt, Month = std::nullopt, Day = std::nullopt;
    String DateFormat = "%x";
    bool DayFirst = false;
};

// The table also holds the rules on numbers and repeats: "$7fF" is hexadecimal 2047, a leading
// blank is accepted, -32768 and 32767 are the limits that still pass, and of two --day values the
// last one counts.
TEST(PickArgs, EachOptionTakesItsValueInlineOrAsTheNextArgument)
{
    const String Default = "Select a date";
    // The raw string in the --text case checks escapes: \101 is octal for "A", an unknown \q loses
    // its backslash, and so does a lone backslash at the end. In the last case --day=5 must still
    // be read, which shows that the words after --window-icon and --gtk-module were consumed as
    // their values.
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
        // The arguments are printed with each check, since a failure in this loop would not
        // otherwise tell which case it came from.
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
    // 0x40 is 64. The empty argument after --cancel-label is a value like others, not a missing
    // one. --extra-button collects its values in the order given, unlike --day, where a later
    // value replaces the earlier one.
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

// Builds formats long enough to meet the size limit; a count of 0 or less gives an empty string.
String Repeat(const String& S, int N)
{
    String Out;
    for (int i = 0; i < N; ++i) Out += S;
    return Out;
}

// Calls Main in this process with an argv of its own. Args is taken by value because the program
// name is put in front and Main gets pointers to writable characters.
TRun RunMain(std::vector<String> Args)
{
    Args.insert(Args.begin(), "sorvel-pick");
    std::vector<char*> Argv;
    // The pointers lead into the strings of Args, so the name has to be inserted before this loop:
    // a later change to the vector could move the strings and leave them dangling.
    for (String& A : Args) Argv.push_back(A.data());
    // The null entry ends argv by convention and is not counted in the size passed to Main.
    Argv.push_back(nullptr);
    std::ostringstream Out, Err;
    const int Status = Main(int(Args.size()), Argv.data(), Out, Err);
    return {Status, Out.str(), Err.str()};
}

// A usage error gives status 2, an empty standard output and one line on standard error. "--help
// --colour" shows that the whole line is parsed before help is printed, so a later mistake still
// wins.
TEST(PickMain, HelpVersionAndBadUsageEndWithoutAWindow)
{
    const String Bad = "sorvel-pick: ";
    // A number is judged in two steps, as text and then by range: "7x" is not valid, while $10000
    // is read and reported in decimal as 65536, out of range. A trailing blank is refused, though
    // a leading one passes. In the C locale %c takes 24 bytes, so 60000 of them make 1,440,000,
    // above the limit of 1,048,576. 2026 is no leap year, which rules out its 29 February, and the
    // comma after 6 leaves an empty weekday that is refused.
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
        {{"--look=Desktop"}, {2, "", Bad + "option '--look' needs desktop or designed, not 'Desktop'\n"}},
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
        // The old value is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* Old = std::getenv("TZ")) Saved = Old;
        setenv("TZ", Zone, 1);
        // The C library takes up the changed TZ for its local time functions here, and again in
        // the destructor.
        tzset();
    }
    ~TimeZone()
    {
        // A variable that was unset is removed again, not set to an empty string, since an empty
        // TZ has a meaning of its own (UTC).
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
    // The object needs a name: an unnamed temporary would put the old zone back at the end of this
    // line.
    const TimeZone Utc("UTC");
    EXPECT_EQ(FormatDate("%Y-%m-%d", 1992, 5, 23), "1992-05-23");
    // %u is the weekday (Saturday 6), %j the day of the year.
    EXPECT_EQ(FormatDate("%d/%m/%Y %u %j", 1992, 5, 23), "23/05/1992 6 144");
    // 31 December 9999 is a Friday in a year of 365 days. In the next line year 1 comes out as
    // "1", without padding to four digits.
    EXPECT_EQ(FormatDate("%u %j", 9999, 12, 31), "5 365");
    EXPECT_EQ(FormatDate("%Y-%m-%d %u", 1, 1, 1), "1-01-01 1");
    // The first two percent signs make one literal "%", and the third begins %Y.
    EXPECT_EQ(FormatDate("%%%Y", 992, 1, 2), "%992");
    EXPECT_EQ(FormatDate("", 1992, 5, 23), "");
    EXPECT_EQ(FormatDate(String(1000, 'x') + "%d", 1992, 5, 23), String(1000, 'x') + "23");
    // The C locale's date, as zenity prints it by default.
    EXPECT_EQ(FormatDate("%x", 2026, 12, 22), "12/22/26");
    // 200000 years of four digits make 800,000 bytes, under 1 MiB. The 300000 of the next line
    // would make 1,200,000, and the format is refused with an exception instead of being cut
    // short.
    EXPECT_EQ(FormatDate(Repeat("%Y", 200000), 2026, 12, 22), Repeat("2026", 200000));
    EXPECT_THROW(FormatDate(Repeat("%Y", 300000), 2026, 12, 22), Exception);
}

// The first instant of the day in local time: %s and %H as zenity 3.44 prints them (measured);
// the offset and the zone's name stay empty, as there.
TEST(PickFormat, TimeFieldsAreTheFirstInstantOfTheDayInLocalTime)
{
    struct TCase {
        const char* Zone;
        int Year, Month, Day;
        String Expected;
    };
    // In summer Berlin is two hours ahead of UTC, so its 1 July starts 7200 seconds before the UTC
    // case: 1782864000 - 7200 = 1782856800. For Havana the second midnight would be 3600 seconds
    // later, at 1793509200, so the expected value tells the two apart.
    const std::vector<TCase> Cases = {
        {"Europe/Berlin", 2026, 7, 1, "1782856800 00:00 []"},
        {"Europe/Berlin", 2026, 1, 1, "1767222000 00:00 []"},
        // The clock goes forward at 02:00 and back at 03:00: the day starts at midnight still.
        {"Europe/Berlin", 2026, 3, 29, "1774738800 00:00 []"},
        {"Europe/Berlin", 2026, 10, 25, "1792879200 00:00 []"},
        {"Asia/Kolkata", 2026, 7, 1, "1782844200 00:00 []"},
        {"UTC", 2026, 7, 1, "1782864000 00:00 []"},
        // Midnight is skipped: the day starts at 01:00 (zenity says 00, an hour that is not).
        {"America/Santiago", 2026, 9, 6, "1788667200 01:00 []"},
        // Midnight comes twice (back from 00:59:59 to 00:00): the first one.
        {"America/Havana", 2026, 11, 1, "1793505600 00:00 []"},
    };
    for (const TCase& C : Cases) {
        // Made anew in each round, so the former zone is back before the next case sets its own.
        const TimeZone Zone(C.Zone);
        // The brackets make the empty %z and %Z visible in the result.
        EXPECT_EQ(FormatDate("%s %H:%M [%z%Z]", C.Year, C.Month, C.Day), C.Expected) << C.Zone << " " << C.Month;
    }
}

// %Z and %z as zenity 3.44 prints them (measured), alone and inside each locale's composites:
// empty, padded by their flags; a composite padded and upper-cased as a whole.
TEST(PickFormat, ZoneFieldsAsZenityPrintsThem)
{
    // The folder must live until the last setlocale of the loop, because LOCPATH points to the
    // locales built for this test.
    QTemporaryDir Folder;
    const String German = TestSupport::LocalePath(Folder, "de_DE.UTF-8");
    const String American = TestSupport::LocalePath(Folder, "en_US.UTF-8");
    // An empty path means that the locale could not be provided, and the test is skipped before it
    // changes the environment.
    if (German.empty() || American.empty()) GTEST_SKIP() << "needs localedef and the locale sources";
    const TimeZone Berlin("Europe/Berlin");
    // A width pads %Z, with blanks or, after a 0 flag, with zeros, but leaves %z empty. "%%Z" is a
    // literal percent sign and a Z, so it must not be taken for a zone field and dropped.
    const String Fields = "%10Z|%10z|%%Z|%-Z|%_3z|%EZ%Oz|%010Z";
    // %Ox is no valid combination and comes out as written. %20c adds nothing, since the text is
    // already longer than 20. In the German cases that text has 24 characters, its last a blank
    // with the empty zone name after it, so a width of 30 puts six zeros or six blanks in front.
    const String Composites = "%^c|%Ec|%Ox|%Ex|%EX|%20c";
    struct TCase {
        const char* Locale;
        String Format, Expected;
    };
    const std::vector<TCase> Cases = {
        {"C.UTF-8", Fields, "          ||%Z||||0000000000"},
        {"C.UTF-8", "%c|%r|%X", "Sat May 23 00:00:00 1992|12:00:00 AM|00:00:00"},
        {"de_DE.UTF-8", Fields, "          ||%Z||||0000000000"},
        {"de_DE.UTF-8", "%c %X %x %r %s", "Sa 23 Mai 1992 00:00:00  00:00:00 23.05.1992 12:00:00  706572000"},
        {"de_DE.UTF-8", Composites,
         "SA 23 MAI 1992 00:00:00 |Sa 23 Mai 1992 00:00:00 |%Ox|23.05.1992|00:00:00|Sa 23 Mai 1992 00:00:00 "},
        {"de_DE.UTF-8", "%030c|%-30c", "000000Sa 23 Mai 1992 00:00:00 |      Sa 23 Mai 1992 00:00:00 "},
        {"en_US.UTF-8", "%c %X %x %r %s", "Sat 23 May 1992 12:00:00 AM  12:00:00 AM 05/23/1992 12:00:00 AM 706572000"},
        {"en_US.UTF-8", Composites,
         "SAT 23 MAY 1992 12:00:00 AM |Sat 23 May 1992 12:00:00 AM |%Ox|05/23/1992|12:00:00 AM|"
         "Sat 23 May 1992 12:00:00 AM "},
    };
    // setlocale returns a pointer to storage that its next call may overwrite, so the name is
    // copied into a String before the loop changes the locale.
    const String Saved = std::setlocale(LC_TIME, nullptr);
    const char* OldPath = std::getenv("LOCPATH");
    // Copied before setenv for the same reason; an empty optional records that LOCPATH was not set
    // and has to be removed again at the end.
    const std::optional<String> SavedPath = OldPath ? std::optional<String>(OldPath) : std::nullopt;
    setenv("LOCPATH", German.c_str(), 1);
    for (const TCase& C : Cases) {
        ASSERT_TRUE(std::setlocale(LC_TIME, C.Locale)) << C.Locale;
        EXPECT_EQ(FormatDate(C.Format, 1992, 5, 23), C.Expected) << C.Locale << " " << C.Format;
    }
    std::setlocale(LC_TIME, Saved.c_str());
    if (SavedPath)
        setenv("LOCPATH", SavedPath->c_str(), 1);
    else
        unsetenv("LOCPATH");
}

// The real binary, with an environment that has no display unless the case gives one.
TRun RunBinary(const QString& Program, const QStringList& Args, const std::map<QString, QString>& Env = {})
{
    // Starts from the system's environment and drops the variables that would let the display of
    // the developer's session leak in. Those of the case go in last, so they override what was
    // inherited.
    QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"})
        E.remove(Name);
    for (const auto& [Name, Value] : Env) E.insert(Name, Value);
    QProcess P;
    P.setProcessEnvironment(E);
    P.start(Program, Args);
    // This also returns false when the program could not be started, so -1 with "did not end"
    // covers that as well as a run longer than 20 seconds.
    if (!P.waitForFinished(20000)) {
        P.kill();
        // The killed process is waited for, so that P is not destroyed while it still runs.
        P.waitForFinished();
        return {-1, "", "did not end"};
    }
    // A death by signal is reported as a shell would do it, 128 plus the signal: SIGABRT, number
    // 6, gives 134. It cannot be mistaken for the program's own status 2.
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
    // The environment is German here, so Japanese usage shows that --locale outranks it.
    EXPECT_EQ(RunBinary(Pick, {"--locale=ja_JP", "-h"}, German), (TRun{0, UsageText("ja_JP"), ""}));
    // From here on the runs have no display variables at all: the version and the usage errors
    // must be settled before a display is looked for.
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
    // An empty DISPLAY counts as unset. QT_QPA_PLATFORM=xcb makes the X display the one that
    // matters, even with WAYLAND_DISPLAY set. A Wayland display given as an absolute path needs no
    // XDG_RUNTIME_DIR, while a bare name is looked up in that folder, hence the separate message
    // when it is not set. Names under .invalid are reserved and do not resolve, so no real host
    // can answer.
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
        // Pick gets an ordinary request for a dialog, so it has to look for a display; trycal is
        // started without arguments.
        const QStringList Args = C.Program == Pick ? QStringList{"--title=Due"} : QStringList{};
        EXPECT_EQ(RunBinary(C.Program, Args, C.Env), (TRun{2, "", C.Err})) << C.Program.toStdString();
    }
}

// The program's status and standard error with its standard output on Target (a shell
// redirection), which it cannot write to.
TRun RunInto(const QString& Target, const QStringList& Args)
{
    // The word after the script becomes $0 and the rest "$@", so the arguments need no quoting.
    // Target is pasted into the script and must be shell syntax. With exec the program takes the
    // shell's place, so the status and the messages are its own.
    return RunBinary("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" " + Target, SORVEL_PICK_BIN} + Args);
}

TEST(PickProgram, OutputThatCannotBeWrittenIsAFailure)
{
    const String Line = "sorvel-pick: cannot write to standard output: ";
    // /dev/full refuses each write with "No space left on device"; ">&-" in the next line starts
    // the program with its standard output closed.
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
    // O_NONBLOCK applies to both ends: the child meets it when it writes, and the read loop below
    // has to deal with it as well.
    ASSERT_EQ(pipe2(Pipe, O_NONBLOCK), 0);
    String Filled;
    // Writes whole chunks until the pipe refuses one. A write of 4096 bytes to a pipe is atomic on
    // Linux, so it goes in completely or not at all, and Filled stays an exact record of the
    // contents.
    for (char Chunk[4096] = {}; write(Pipe[1], Chunk, sizeof Chunk) > 0;) Filled.append(sizeof Chunk, '\0');
    // Single bytes take up whatever room was too small for a chunk, so that not even one byte of
    // the child's output fits at first.
    for (char Byte = 0; write(Pipe[1], &Byte, 1) > 0;) Filled += '\0';
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    // The write end becomes the child's standard output. The non-blocking flag belongs to the open
    // pipe, not to the descriptor, so it survives the duplication.
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    // Without this the child would hold a read end of its own pipe.
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    // argv takes pointers to writable characters, hence arrays instead of string literals.
    char Program[] = SORVEL_PICK_BIN, Help[] = "--help";
    char* Argv[] = {Program, Help, nullptr};
    pid_t Child = 0;
    ASSERT_EQ(posix_spawn(&Child, Program, &Actions, nullptr, Argv, environ), 0);
    posix_spawn_file_actions_destroy(&Actions);
    // The parent's copy has to go: while a write end is open here, read would not report the end
    // of the data and the loop below would not finish.
    close(Pipe[1]);
    // Let it meet the full pipe before any of it is read.
    QTest::qWait(300);
    String Read;
    // Reads until the last write end is closed, which read reports as 0. EAGAIN means that the
    // pipe is empty while the child still has it open, so the loop waits 10 ms and tries again.
    // Another error ends the loop, and the comparison at the end then shows what is absent.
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
    // Comes after the reading on purpose: the child waits for room in the pipe, so waiting for its
    // end first would block both sides for good.
    waitpid(Child, &Status, 0);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    // The filler comes first and the usage follows in full, so a lost, repeated or reordered piece
    // of output would show here.
    EXPECT_EQ(Read, Filled + UsageText());
}

// The dialog opened by Pick, driven from inside its modal loop by Action.
}  // namespace
