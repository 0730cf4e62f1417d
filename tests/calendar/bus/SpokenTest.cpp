// What the grid says where a move stops: at the month's edges, at a limit, at the calendar's
// first and last day; and the week, said only when it changes. Read as a screen reader reads
// it: the focused day's name and description, and the window's announcement.
#include "tests/calendar/CalendarFixture.h"

#include <QAccessible>
#include <functional>

#include "sorvel/forms/StdCtrls.h"

namespace {

class GridSpeech : public CalendarFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "run on a display with the accessibility bus up";
        CalendarFixture::SetUp();
        Other = new TButton(Form);
        Other->SetParent(Form);
        Other->SetBounds(8, 140, 60, 20);
        Application->OnException = [this](const String& Text) { Errors += Text; };
    }

    void Focus(TWinControl* Control)
    {
        Control->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Control->Focused(); }));
        QTest::qWait(20);
    }
    void Key(Qt::Key K, Qt::KeyboardModifiers Mods = {})
    {
        QTest::keyClick(Calendar->Handle(), K, Mods);
        QTest::qWait(20);  // a move is reported once its key has been handled
    }

    QAccessibleInterface* Grid() const { return QAccessible::queryAccessibleInterface(Calendar->Handle()); }
    std::string Focused() const
    {
        QAccessibleInterface* Day = Grid()->focusChild();
        return Day ? Day->text(QAccessible::Name).toStdString() + " / " +
                         Day->text(QAccessible::Description).toStdString()
                   : "<none>";
    }
    // The window's announcement, and how many times it has been shown.
    std::string Announced() const
    {
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Form->Handle());
        for (int i = Window->childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* C = Window->child(i); C && C->role() == QAccessible::Notification)
                return C->text(QAccessible::Name).toStdString();
        return "";
    }

    TButton* Other = nullptr;
    String Errors;
};

TEST_F(GridSpeech, TheWeekIsSaidWhenItChanges)
{
    Calendar->SetShowWeekNumbers(true);
    ShowForm();
    Focus(Calendar);
    EXPECT_EQ(Focused(), "Saturday, 23 May 1992 / Week 21");
    const std::pair<Qt::Key, const char*> Moves[] = {
        {Qt::Key_Left, "Friday, 22 May 1992 / "},
        {Qt::Key_Down, "Friday, 29 May 1992 / Week 22"},
        {Qt::Key_Right, "Saturday, 30 May 1992 / "},
        {Qt::Key_PageUp, "Thursday, 30 April 1992 / Week 18"},
    };
    for (const auto& [K, Heard] : Moves) {
        Key(K);
        EXPECT_EQ(Focused(), Heard) << "key " << K;
    }
    // Coming back into the grid, the week is said again.
    Focus(Other);
    Focus(Calendar);
    EXPECT_EQ(Focused(), "Thursday, 30 April 1992 / Week 18");
}

struct TStopCase {
    const char* What;
    int Y, M, D;
    TDateTime Min, Max;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    const char* Said;
    int Y2, M2, D2;
};

// Where nothing moves, or a limit stops a move, the grid says where the user is, and no error
// box opens.
TEST_F(GridSpeech, AMoveThatStopsSaysWhere)
{
    const TDateTime First = 1.0, Last = EncodeDate(9999, 12, 31);
    const TStopCase Cases[] = {
        {"Home on the 1st", 1992, 5, 1, 0, 0, Qt::Key_Home, {}, "start of month", 1992, 5, 1},
        {"End on the last day", 1992, 5, 31, 0, 0, Qt::Key_End, {}, "end of month", 1992, 5, 31},
        {"a year back from year 1", 1, 6, 15, 0, 0, Qt::Key_PageUp, Qt::ControlModifier, "start of calendar", 1, 6, 15},
        {"a month back, limit on day 1",
         1,
         1,
         1,
         First,
         0,
         Qt::Key_PageUp,
         {},
         "Earliest date that can be picked",
         1,
         1,
         1},
        {"a year back, limit on day 1", 1, 1, 1, First, 0, Qt::Key_PageUp, Qt::ControlModifier,
         "Earliest date that can be picked", 1, 1, 1},
        {"a month on, limit on the last day",
         9999,
         12,
         31,
         0,
         Last,
         Qt::Key_PageDown,
         {},
         "Latest date that can be picked",
         9999,
         12,
         31},
        {"a year on, limit on the last day", 9999, 12, 31, 0, Last, Qt::Key_PageDown, Qt::ControlModifier,
         "Latest date that can be picked", 9999, 12, 31},
    };
    for (const TStopCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Calendar->SetCalendarDate(EncodeDate(C.Y, C.M, C.D));
        Calendar->SetLimits(C.Min, C.Max);
        if (!Form->Handle()->isVisible()) ShowForm();
        Focus(Calendar);
        Key(C.Key, C.Mods);
        EXPECT_EQ(Announced(), C.Said);
        EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(C.Y2, C.M2, C.D2));
        EXPECT_EQ(Errors, "");
        Focus(Other);
    }
}

// A step made away from the grid (a step button) that a limit stops: the date landed on and the
// limit in one announcement, since a reader reads an announcement's text when it gets to it.
TEST_F(GridSpeech, AStepHeldAtALimitSaysTheDateAndTheLimit)
{
    Calendar->SetCalendarDate(EncodeDate(1992, 5, 21));
    Calendar->SetLimits(0, EncodeDate(1992, 6, 10));
    ShowForm();
    Focus(Other);
    Calendar->NextMonth();
    QTest::qWait(20);
    EXPECT_EQ(Announced(), "Wednesday, 10 June 1992. Latest date that can be picked");
    Calendar->NextMonth();
    QTest::qWait(20);
    EXPECT_EQ(Announced(), "Latest date that can be picked");
}

}  // namespace
