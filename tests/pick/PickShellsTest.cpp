// sorvel-pick's yad and kdialog modes in-process: their command lines as read, and the real
// dialog driven by keys, clicks and the loss of focus.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <functional>
#include <sstream>

#include "sorvel/app/ShellModes.h"
#include "sorvel/component/Sorvel.h"
#include "tests/pick/PickInProcess.h"
#include "tests/pick/PickRun.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using namespace SorvelPick;

// The last part of the path decides the mode, so "/usr/local/bin/yad" counts as "yad". A --yad or
// --kdialog among the arguments outranks that name: "kdialog" with --yad gives Yad. Zenity is what
// remains when neither speaks.
TEST(PickShells, TheModeComesFromTheNameOrTheFlag)
{
    EXPECT_EQ(ShellOf("/usr/bin/sorvel-pick", {"--calendar"}), TShell::Zenity);
    EXPECT_EQ(ShellOf("/usr/local/bin/yad", {"--calendar"}), TShell::Yad);
    EXPECT_EQ(ShellOf("kdialog", {"--calendar", "x"}), TShell::Kdialog);
    EXPECT_EQ(ShellOf("sorvel-pick", {"--calendar", "--kdialog"}), TShell::Kdialog);
    EXPECT_EQ(ShellOf("kdialog", {"--yad"}), TShell::Yad);
    // After "--" a word is no option.
    EXPECT_EQ(ShellOf("sorvel-pick", {"--", "--yad"}), TShell::Zenity);
}

TEST(PickShells, YadsLinesAsRead)
{
    // Both ways of giving a value are mixed here: -10 comes inline and keeps its sign, 20 is the
    // next argument. --list and --column=Name raise no EUsage although no field is checked for
    // them, and 0x1f reads as hexadecimal 31.
    const TRequest R = ParseShellArgs(TShell::Yad, {"--calendar", "--posx=-10", "--posy", "20", "--button=gtk-ok",
                                                    "--button=_Book!go-next!Book it:2", "--button=yad-close:7",
                                                    "--list", "--column=Name", "--undecorated", "--day=0x1f"});
    EXPECT_EQ(R.Shell.PosX, -10);
    EXPECT_EQ(R.Shell.PosY, 20);
    EXPECT_TRUE(R.Shell.Undecorated);
    EXPECT_EQ(R.Day, 31);
    // This must stop the test when it fails, because the lines below index up to Buttons[2].
    ASSERT_EQ(R.Shell.Buttons.size(), 3u);
    // A stock name is turned into its label: gtk-ok becomes "_OK" with code 0 when none is given,
    // and yad-close:7 becomes "_Close" with the given 7. In "_Book!go-next!Book it:2" the label
    // ends at the first "!" and the code follows the colon.
    EXPECT_EQ(R.Shell.Buttons[0].Label, "_OK");
    EXPECT_EQ(R.Shell.Buttons[0].Code, 0);
    EXPECT_EQ(R.Shell.Buttons[1].Label, "_Book");
    EXPECT_EQ(R.Shell.Buttons[1].Code, 2);
    EXPECT_EQ(R.Shell.Buttons[2].Label, "_Close");
    EXPECT_EQ(R.Shell.Buttons[2].Code, 7);
    // The signs in the geometry belong to the offsets, so 300x200-5+40 is a size of 300 by 200 at
    // -5 and 40.
    const TRequest G = ParseShellArgs(TShell::Yad, {"--geometry=300x200-5+40"});
    EXPECT_EQ(G.Width, 300);
    EXPECT_EQ(G.Height, 200);
    EXPECT_EQ(G.Shell.PosX, -5);
    EXPECT_EQ(G.Shell.PosY, 40);
    // The last case sets the limit on buttons: three were accepted above, a fourth is a usage
    // error. The others are a value that is no number, a missing value, a button code that is no
    // number and a malformed geometry.
    for (const std::vector<String>& Bad :
         std::vector<std::vector<String>>{{"--day=abc"},
                                          {"--posx"},
                                          {"--button=A:x"},
                                          {"--geometry=big"},
                                          {"--button=A:1", "--button=B:2", "--button=C:3", "--button=D:4"}})
        EXPECT_THROW(ParseShellArgs(TShell::Yad, Bad), EUsage) << ::testing::PrintToString(Bad);
    // kdialog's parser knows its own options only.
    EXPECT_THROW(ParseShellArgs(TShell::Kdialog, {"--calendar", "x", "--posx=3"}), EUsage);
    // The word after --calendar is the prompt and lands in Text. The pattern of --dateformat is
    // kept as it stands, in a field of its own.
    const TRequest K = ParseShellArgs(TShell::Kdialog, {"--calendar", "Start", "--dateformat", "yyyy-MM-dd"});
    EXPECT_EQ(K.Text, "Start");
    EXPECT_EQ(K.Shell.QtDateFormat, "yyyy-MM-dd");
}

// yad's file of days: the date in --date-format, a space, the note; other lines left out.
TEST(PickShells, DetailsFileAsMarkedDays)
{
    QTemporaryDir Folder;
    const String Path = Folder.filePath("days").toStdString();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before ReadDetails opens it.
    std::ofstream(Path) << "2020-04-03 Pay <b>rent</b>\n"
                           "not a date\n"
                           "2020-04-10\tEaster\n"
                           "2020-04-1x broken\n";
    // A tab separates as well as a space, and markup in a note is passed on untouched. "2020-04-1x
    // broken" must not be taken for the first of April: the date has to end at a blank. A file
    // that is missing gives an empty list, not an exception.
    EXPECT_EQ(ReadDetails(Path, "%F"), (std::vector<String>{"2020-04-03:Pay <b>rent</b>", "2020-04-10:Easter"}));
    EXPECT_TRUE(ReadDetails(Folder.filePath("missing").toStdString(), "%F").empty());
}

// Runs the dialog with the clock held at noon on 3 April 2020. The expected dates below rest on
// that day: one step right is the 4th, one step left the 2nd.
class PickShellDialog : public ::testing::Test {
protected:
    TestSupport::TFixedClock Clock{EncodeDate(2020, 4, 3) + 0.5};

    // The arguments go through the real parser first, so a bad line throws EUsage here before
    // RunPick is reached.
    TRun Run(TShell Shell, const std::vector<String>& Args, std::function<void(TSorvelBox&)> Action)
    {
        const TRequest Request = ParseShellArgs(Shell, Args);
        return RunPick(Request, Action);
    }
};

// The key goes to the native window, not to a chosen widget, so Qt delivers it by focus as it
// would a real one. The window handle exists once the box has been shown.
void Press(TSorvelBox& Box, Qt::Key Key) { QTest::keyClick(Box.Handle()->windowHandle(), Key); }

// The list is captured by value because the returned function is stored in a case table and called
// long after this parameter is gone.
std::function<void(TSorvelBox&)> Keys(std::vector<Qt::Key> Keys)
{
    return [Keys](TSorvelBox& Box) {
        for (Qt::Key K : Keys) Press(Box, K);
    };
}

// Another window of the program takes the focus.
void LoseFocus(TSorvelBox& Box)
{
    // WA_DeleteOnClose hands the widget to Qt: close() below schedules its deletion, so it needs
    // no delete and must not be used afterwards.
    auto* Other = new QWidget;
    Other->setAttribute(Qt::WA_DeleteOnClose);
    Other->show();
    Other->activateWindow();
    // Activation arrives through the event loop, hence the polling for up to two seconds instead
    // of a single check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Box.Handle()->isActiveWindow(); }, 2000)) << "the dialog kept the focus";
    // The dialog gets 50 ms of events to react to the loss before Other closes and the focus can
    // come back.
    QTest::qWait(50);
    Other->close();
}

TEST_F(PickShellDialog, YadsEndingsGiveItsStatusesAndBytes)
{
    const std::vector<String> Day = {"--calendar", "--date-format=%F"};
    // The three buttons land on OKBtn, CancelBtn and ExtraBtn() in the order given, which is why
    // the clicks below expect 2, 3 and 4.
    const std::vector<String> Booking = {"--calendar", "--date-format=%F", "--button=_Book:2", "--button=_Later:3",
                                         "--button=Wait:4"};
    struct TCase {
        std::vector<String> Args;
        std::function<void(TSorvelBox&)> Action;
        TRun Expected;
    };
    // Expected holds status, standard output and standard error. In these cases the codes 0, 2 and
    // 4 print the date while 1 and 3 print nothing; Escape, closing the window and the loss of
    // focus give 252 with no output.
    const std::vector<TCase> Cases = {
        {Day, Keys({Qt::Key_Right, Qt::Key_Return}), {0, "2020-04-04\n", ""}},
        {Day, Keys({Qt::Key_Escape}), {252, "", ""}},
        {Day, [](TSorvelBox& Box) { Box.Handle()->close(); }, {252, "", ""}},
        {Day, [](TSorvelBox& Box) { TestSupport::Click(Box.CancelBtn); }, {1, "", ""}},
        {Day, [](TSorvelBox& Box) { TestSupport::Click(Box.OKBtn); }, {0, "2020-04-03\n", ""}},
        // A double-click on a day picks it, whatever the buttons.
        {Booking,
         [](TSorvelBox& Box) {
             // The status is 0 although no button of Booking carries that code.
             QTest::mouseDClick(Box.Calendar1->Handle(), Qt::LeftButton, {},
                                TestSupport::DayCell(Box.Calendar1, 9).center());
         },
         {0, "2020-04-09\n", ""}},
        {Booking, [](TSorvelBox& Box) { TestSupport::Click(Box.OKBtn); }, {2, "2020-04-03\n", ""}},
        {Booking, [](TSorvelBox& Box) { TestSupport::Click(Box.CancelBtn); }, {3, "", ""}},
        {Booking, [](TSorvelBox& Box) { TestSupport::Click(Box.ExtraBtn()); }, {4, "2020-04-03\n", ""}},
        {Booking, Keys({Qt::Key_Escape}), {252, "", ""}},
        {{"--calendar", "--no-buttons", "--date-format=%F"},
         Keys({Qt::Key_Left, Qt::Key_Enter}),
         {0, "2020-04-02\n", ""}},
        {{"--calendar", "--close-on-unfocus"}, LoseFocus, {252, "", ""}},
        // Without it, the popup stays open when another window takes the focus.
        {{"--calendar", "--date-format=%F"},
         [](TSorvelBox& Box) {
             LoseFocus(Box);
             // A modal result of 0 means that the dialog is still open. The Escape after it is
             // needed to end the modal loop, or Run would not return.
             EXPECT_EQ(Box.ModalResult(), 0);
             Press(Box, Qt::Key_Escape);
         },
         {252, "", ""}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Run(TShell::Yad, C.Args, C.Action), C.Expected) << ::testing::PrintToString(C.Args);
}

TEST_F(PickShellDialog, KdialogsEndingsAndBytes)
{
    // With no --dateformat the day is printed as "Sat Apr 4 2020". --default replaces the clock's
    // day as the starting one, and Escape ends with 1 here, where yad's mode gives 252.
    EXPECT_EQ(Run(TShell::Kdialog, {"--calendar", "When?"}, Keys({Qt::Key_Right, Qt::Key_Return})),
              (TRun{0, "Sat Apr 4 2020\n", ""}));
    EXPECT_EQ(Run(TShell::Kdialog, {"--calendar", "When?", "--dateformat=yyyy-MM-dd", "--default=2021-02-28"},
                  Keys({Qt::Key_Return})),
              (TRun{0, "2021-02-28\n", ""}));
    EXPECT_EQ(Run(TShell::Kdialog, {"--calendar", "When?"}, Keys({Qt::Key_Escape})), (TRun{1, "", ""}));
    // The prompt is shown.
    String Prompt;
    // The caption is copied out while the box is open; the result of Run does not matter here.
    Run(TShell::Kdialog, {"--calendar", "Start date:"}, [&](TSorvelBox& Box) {
        Prompt = Box.PromptLabel()->Caption();
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Prompt, "Start date:");
}

}  // namespace
