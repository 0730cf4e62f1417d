// sorvel-pick in yad's and kdialog's modes beside the real programs: the same command lines,
// the same ways out, the same status and bytes, in C.UTF-8 and de_DE.UTF-8.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/pick/PickOnX.h"

namespace {

using Sorvel::String;

class ShellsOnX : public PickOnX {
protected:
    void SetUp() override
    {
        PickOnX::SetUp();
        if (IsSkipped()) return;
        German = TestSupport::LocalePath(Folder, "de_DE.UTF-8");
        if (German.empty()) GTEST_SKIP() << "needs localedef and the locale sources (locales in scripts/packages.txt)";
        // Ours under the peers' names, as a link installed on request would start it.
        for (const char* Name : {"yad", "kdialog"}) ASSERT_TRUE(QFile::link(SORVEL_PICK_BIN, Folder.filePath(Name)));
    }

    std::vector<std::map<QString, QString>> Locales() const
    {
        return {{{"LC_ALL", "C.UTF-8"}, {"TZ", "Europe/Berlin"}},
                {{"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", QString::fromStdString(German)}, {"TZ", "Europe/Berlin"}}};
    }

    // xdotool on the test's display.
    void Tool(const QStringList& Args) const { XTool(Args); }
    // A click (Count 2: a double-click) at X, Y inside Window; X, Y negative from its right and
    // bottom edges.
    void Click(const QString& Window, int X, int Y, int Count) const
    {
        const QStringList Geometry = XTool({"getwindowgeometry", "--shell", Window}).split('\n');
        auto Field = [&](const QString& Name) {
            for (const QString& Line : Geometry)
                if (Line.startsWith(Name + "=")) return Line.section('=', 1).toInt();
            return 0;
        };
        const int Left = Field("X") + (X < 0 ? Field("WIDTH") + X : X);
        const int Top = Field("Y") + (Y < 0 ? Field("HEIGHT") + Y : Y);
        // Not --sync: a pointer already there never moves, and xdotool would wait for it.
        // From outside the window, so that it sees the pointer come in.
        Tool({"mousemove", "0", "0", "sleep", "0.1", "mousemove", QString::number(Left), QString::number(Top), "sleep",
              "0.1", "click", "--repeat", QString::number(Count), "--delay", "80", "1"});
    }

    QTemporaryDir Folder;
    String German;
};

// How a run ends: keys typed, or, for a peer that takes none, what is done to its window.
struct TEnding {
    const char* Name;
    // Keys; "unfocus" takes the focus away, "pick" double-clicks the day. No keys for yad: ours
    // alone is run.
    QStringList Ours, Yads;
};

// Real-style lines: panel popups at a place, at the pointer, booking scripts with their buttons.
// 3 April 2020, a Friday: the day shown is the one picked.
TEST_F(ShellsOnX, YadsCommandLinesBehaveAsUnderYad)
{
    const bool Yad = !QStandardPaths::findExecutable("yad").isEmpty();
    const QStringList Day = {"--calendar", "--day=3", "--month=4", "--year=2020"};
    const QStringList Placed = {"--undecorated", "--no-buttons", "--posx=100", "--posy=100"};
    const QStringList Popup = Placed + QStringList{"--close-on-unfocus"};
    // In these runs yad, with no window manager, took no key and (after the first) no
    // double-click once --close-on-unfocus was on: those endings are compared without it.
    // OK: ours takes Enter as yad's default response, yad takes only its button.
    const TEnding Pick{"pick", {"Return"}, {"pick"}}, Esc{"Esc", {"Escape"}, {"Escape"}},
        PopupEsc{"Esc", {"Escape"}, {}}, PopupPick{"pick", {"Return"}, {}},
        Unfocus{"unfocus", {"unfocus"}, {"unfocus"}}, Ok{"OK", {"Return"}, {"alt+o"}},
        Book{"Book", {"alt+b"}, {"alt+b"}}, Later{"Later", {"alt+l"}, {"alt+l"}};
    struct TCase {
        QStringList Args;
        std::vector<TEnding> Endings;
        std::vector<TRun> English, Deutsch;  // ours, one an ending
    };
    const std::vector<TCase> Cases = {
        // i3blocks and polybar clocks.
        {Day + Popup,
         {PopupPick, PopupEsc, Unfocus},
         {{0, "04/03/20\n", ""}, {252, "", ""}, {252, "", ""}},
         {{0, "03.04.2020\n", ""}, {252, "", ""}, {252, "", ""}}},
        {Day + Placed, {Pick, Esc}, {{0, "04/03/20\n", ""}, {252, "", ""}}, {{0, "03.04.2020\n", ""}, {252, "", ""}}},
        {Day + Popup + QStringList{"--skip-taskbar", "--on-top", "--sticky", "--fixed", "--date-format=%A %d %B %Y"},
         {PopupPick, Unfocus},
         {{0, "Friday 03 April 2020\n", ""}, {252, "", ""}},
         {{0, "Freitag 03 April 2020\n", ""}, {252, "", ""}}},
        {Day + QStringList{"--mouse", "--undecorated", "--show-weeks", "--borders=4"},
         {Ok, Esc},
         {{0, "04/03/20\n", ""}, {252, "", ""}},
         {{0, "03.04.2020\n", ""}, {252, "", ""}}},
        // Booking scripts: an even status prints the date, an odd one does not.
        {Day + QStringList{"--title=Book", "--text=Arrival", "--button=_Book:2", "--button=_Later:3", "--center",
                           "--date-format=%F"},
         {Book, Later, Esc},
         {{2, "2020-04-03\n", ""}, {3, "", ""}, {252, "", ""}},
         {{2, "2020-04-03\n", ""}, {3, "", ""}, {252, "", ""}}},
        {Day + QStringList{"--button=gtk-ok:0", "--button=_Later:1", "--date-format=%d/%m/%Y"},
         {Ok, Later},
         {{0, "03/04/2020\n", ""}, {1, "", ""}},
         {{0, "03/04/2020\n", ""}, {1, "", ""}}},
    };
    const auto Locales = this->Locales();
    for (const TCase& C : Cases)
        for (size_t l = 0; l < Locales.size(); ++l)
            for (size_t e = 0; e < C.Endings.size(); ++e) {
                const TEnding& End = C.Endings[e];
                const String Line =
                    C.Args.join(' ').toStdString() + " (" + End.Name + ", locale " + std::to_string(l) + ")";
                auto Ending = [&](const QStringList& Keys, bool Peer) {
                    return [&, Keys, Peer](const QString& Window) {
                        if (Peer) Tool({"windowfocus", "--sync", Window});
                        // GTK reads keys a moment after it has the focus.
                        QTest::qWait(Peer ? 500 : 0);
                        for (const QString& Key : Keys) {
                            if (Key == "unfocus") {
                                QTest::qWait(200);
                                Tool({"windowfocus", "0"});
                            } else if (Key == "pick") {
                                // The day's cell in yad's grid, undecorated at 100,100 with no buttons
                                // (measured here): Friday in the first row, its column narrower in
                                // German, where the week starts on Monday.
                                Click(Window, l == 1 ? 105 : 160, 56, 2);
                            } else {
                                QTest::qWait(200);
                                Tool({"key", Key});
                            }
                        }
                    };
                };
                const TRun Ours =
                    Run(QStringList{"--yad"} + C.Args, {}, Locales[l], SORVEL_PICK_BIN, Ending(End.Ours, false));
                EXPECT_EQ(Ours, (l == 0 ? C.English : C.Deutsch)[e]) << Line;
                // Started as yad, through the link.
                if (e == 0) {
                    EXPECT_EQ(Run(C.Args, {}, Locales[l], Folder.filePath("yad"), Ending(End.Ours, false)), Ours)
                        << Line;
                }
                if (Yad && !End.Yads.isEmpty()) {
                    EXPECT_EQ(Run(C.Args, {}, Locales[l], "yad", Ending(End.Yads, true)), Ours) << Line;
                }
            }
}

// yad's words for a value it cannot read, with its status; an option of its other dialogs is
// passed over, as yad passes over what it does not know.
TEST_F(ShellsOnX, YadsUsageErrors)
{
    const bool Yad = !QStandardPaths::findExecutable("yad").isEmpty();
    const QStringList Bad = {"--calendar", "--day=abc"};
    const TRun Refused{255, "",
                       "Unable to parse command line: Cannot parse integer value \u201c"
                       "abc\u201d for --day\n"};
    QProcess P;
    QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
    E.insert("DISPLAY", Display);
    P.setProcessEnvironment(E);
    P.start(Folder.filePath("yad"), Bad);
    ASSERT_TRUE(P.waitForFinished(10000));
    EXPECT_EQ((TRun{P.exitCode(), P.readAllStandardOutput().toStdString(), P.readAllStandardError().toStdString()}),
              Refused);
    if (Yad) {
        P.start("yad", Bad);
        ASSERT_TRUE(P.waitForFinished(10000));
        EXPECT_EQ(P.exitCode(), Refused.Status);
        EXPECT_EQ(P.readAllStandardError().toStdString(), Refused.Err);
    }
    EXPECT_EQ(Run({"--calendar", "--day=3", "--month=4", "--year=2020", "--filename=x", "--column=A"}, {"Escape"}, {},
                  Folder.filePath("yad")),
              (TRun{252, "", ""}));
}

// kdialog's lines: the prompt, its default output in the locale's words, --dateformat and
// --default. kdialog 22.12 here gives 1 on OK and 0 on Cancel; ours gives kdialog's documented
// 0 and 1, so the statuses are compared swapped and the bytes as they are. kdialog takes no
// synthetic keys here: its buttons are clicked, from its window's bottom-right corner.
TEST_F(ShellsOnX, KdialogsCommandLinesBehaveAsUnderKdialog)
{
    const bool Kdialog = !QStandardPaths::findExecutable("kdialog").isEmpty();
    struct TCase {
        QStringList Args;
        String English, Deutsch;  // printed on OK
    };
    const std::vector<TCase> Cases = {
        {{"--calendar", "Select a day", "--default", "Fri Apr 3 2020"}, "Fri Apr 3 2020\n", ""},
        {{"--calendar", "Tag", "--default", "Fr. Apr. 3 2020"}, "", "Fr. Apr. 3 2020\n"},
        {{"--calendar", "Start date:", "--dateformat", "yyyy-MM-dd", "--default", "2020-04-03"},
         "2020-04-03\n",
         "2020-04-03\n"},
        {{"--calendar=Due", "--dateformat=dddd, d. MMMM yyyy", "--default=Friday, 3. April 2020"},
         "Friday, 3. April 2020\n",
         ""},
        {{"--calendar", "When?", "--geometry", "300x320+40+40", "--dateformat", "dd.MM.yyyy ddd", "--default",
          "03.04.2020 Fri"},
         "03.04.2020 Fri\n",
         ""},
    };
    const auto Locales = this->Locales();
    for (const TCase& C : Cases)
        for (size_t l = 0; l < Locales.size(); ++l) {
            const String Expected = l == 0 ? C.English : C.Deutsch;
            if (Expected.empty()) continue;  // a default in words of the other language, which is not read
            const String Line = C.Args.join(' ').toStdString() + " (locale " + std::to_string(l) + ")";
            const TRun Ok = Run(C.Args, {"Return"}, Locales[l], Folder.filePath("kdialog"));
            EXPECT_EQ(Ok, (TRun{0, Expected, ""})) << Line;
            const TRun Cancel = Run(QStringList{"--kdialog"} + C.Args, {"Escape"}, Locales[l]);
            EXPECT_EQ(Cancel, (TRun{1, "", ""})) << Line;
            if (!Kdialog) continue;
            auto Button = [&](int FromRight) {
                return [&, FromRight](const QString& Window) {
                    QTest::qWait(500);
                    Click(Window, FromRight, -24, 1);
                };
            };
            const TRun TheirOk = Run(C.Args, {}, Locales[l], "kdialog", Button(-138));
            EXPECT_EQ(TheirOk, (TRun{1, Ok.Out, ""})) << Line;
            const TRun TheirCancel = Run(C.Args, {}, Locales[l], "kdialog", Button(-53));
            EXPECT_EQ(TheirCancel, (TRun{0, "", ""})) << Line;
        }
}

}  // namespace

namespace {

// The panel popup as the window manager sees it: centred on the pointer (kept on the 800x600
// screen), no decorations asked for, out of the taskbar and pager, on every desktop, on top.
TEST_F(ShellsOnX, APopupAtThePointerUndecorated)
{
    struct TSeen {
        QString Geometry, Motif, States, Desktop;
    };
    auto Open = [&](const QString& Program, const QStringList& Pointer) {
        Tool(QStringList{"mousemove"} + Pointer);
        TSeen Seen;
        const TRun Ran = Run({"--calendar", "--mouse", "--undecorated", "--skip-taskbar", "--sticky", "--on-top"},
                             {"Escape"}, {}, Program, [&](const QString& W) {
                                 Seen.Geometry = XTool({"getwindowgeometry", "--shell", W});
                                 auto Prop = [&](const char* Name) {
                                     QProcess P;
                                     QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
                                     E.insert("DISPLAY", Display);
                                     P.setProcessEnvironment(E);
                                     P.start("xprop", {"-id", W, Name});
                                     P.waitForFinished(10000);
                                     return QString::fromUtf8(P.readAllStandardOutput()).trimmed();
                                 };
                                 Seen.Motif = Prop("_MOTIF_WM_HINTS");
                                 Seen.States = Prop("_NET_WM_STATE");
                                 Seen.Desktop = Prop("_NET_WM_DESKTOP");
                             });
        EXPECT_EQ(Ran.Status, 252) << Program.toStdString();
        return Seen;
    };
    auto Field = [](const QString& Shell, const QString& Name) {
        for (const QString& Line : Shell.split('\n'))
            if (Line.startsWith(Name + "=")) return Line.section('=', 1).toInt();
        return -1;
    };
    const TSeen Ours = Open(Folder.filePath("yad"), {"400", "300"});
    EXPECT_NEAR(Field(Ours.Geometry, "X") + Field(Ours.Geometry, "WIDTH") / 2, 400, 1);
    EXPECT_NEAR(Field(Ours.Geometry, "Y") + Field(Ours.Geometry, "HEIGHT") / 2, 300, 1);
    // Motif's hints: the decorations field (the third) empty.
    EXPECT_EQ(Ours.Motif.section('=', 1).split(',').value(2).trimmed(), "0x0") << Ours.Motif.toStdString();
    for (const char* State :
         {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE"})
        EXPECT_TRUE(Ours.States.contains(State)) << Ours.States.toStdString();
    EXPECT_TRUE(Ours.Desktop.endsWith("4294967295")) << Ours.Desktop.toStdString();
    // At the screen's corner the whole window stays on it.
    const TSeen Corner = Open(Folder.filePath("yad"), {"795", "595"});
    EXPECT_EQ(Field(Corner.Geometry, "X") + Field(Corner.Geometry, "WIDTH"), 800);
    EXPECT_EQ(Field(Corner.Geometry, "Y") + Field(Corner.Geometry, "HEIGHT"), 600);
    if (QStandardPaths::findExecutable("yad").isEmpty()) return;
    const TSeen Theirs = Open("yad", {"400", "300"});
    EXPECT_NEAR(Field(Theirs.Geometry, "X") + Field(Theirs.Geometry, "WIDTH") / 2, 400, 1);
    EXPECT_EQ(Theirs.Motif.section('=', 1).split(',').value(2).trimmed(), "0x0") << Theirs.Motif.toStdString();
}

}  // namespace
