// The program as its main block runs it: the first form created is the main window, and
// closing it ends the message loop.
#include "tests/program/ProgramFixture.h"

#include <cstdlib>

using namespace Sorvel;

namespace Program {
namespace {

// Exit codes of the child: 0 when the window closed and the message loop ended.
enum { WindowStillShown = 2, LoopDidNotEnd = 3, NeverActive = 4, NoMenu = 5 };

[[noreturn]] void RunTheProgramAndChooseExit()
{
    RegisterSorvelComponents();
    Application->CreateForm(Form1);
    QTimer::singleShot(0, [] {
        if (!QTest::qWaitForWindowActive(Form1->Handle())) std::_Exit(NeverActive);
        Press(Form1, Qt::Key_F, Qt::AltModifier);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000)) std::_Exit(NoMenu);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
        if (Form1->Handle()->isVisible()) std::_Exit(WindowStillShown);
    });
    QTimer::singleShot(10000, [] { std::_Exit(LoopDidNotEnd); });
    Application->Run();
    std::exit(0);
}

TEST(MainWindowDeathTest, FileExitClosesTheWindowAndEndsTheProgram)
{
    // A fresh process: ending the message loop is for good.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunTheProgramAndChooseExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Program
