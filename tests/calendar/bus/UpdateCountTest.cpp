// What a key that moves the grid's day tells a screen reader: one focus update, for the new
// day's cell, and no name or state change beside it; the names of the grid and of its heading
// catch up once the focus leaves the grid. Counted at a host's update handler, which the
// platform's filter hands every event on to.
#include "tests/calendar/CalendarFixture.h"

#include <QAccessible>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/a11y/CalendarAccessible.h"
#include "sorvel/forms/StdCtrls.h"

namespace {

struct THeard {
    QObject* Object;
    QAccessible::Event Type;
    int Child;
    bool operator==(const THeard&) const = default;
};

void PrintTo(const THeard& H, std::ostream* Out)
{
    *Out << (H.Object ? H.Object->metaObject()->className() : "none") << " event 0x" << std::hex << int(H.Type)
         << std::dec << " child " << H.Child;
}

std::vector<THeard> Heard;

void Host(QAccessibleEvent* Event) { Heard.push_back({Event->object(), Event->type(), Event->child()}); }

// The dialog's heading: the date in words above the grid, written on each change.
class Heading : public QObject {
    Q_OBJECT
public:
    TCalendar* Calendar = nullptr;
    TLabel* Label = nullptr;
    Q_INVOKABLE void CalendarChange(TObject*) { Label->SetCaption("Day " + IntToStr(Calendar->Day())); }
};

class CalendarUpdates : public CalendarFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "run on a display with the accessibility bus up";
        CalendarFixture::SetUp();
        Label = new TLabel(Form);
        Label->SetParent(Form);
        Label->SetBounds(8, 8, 193, 17);
        Other = new TButton(Form);
        Other->SetParent(Form);
        Other->SetBounds(8, 140, 60, 20);
        Accessibility::NameByLabels(Form);
        Head.Calendar = Calendar;
        Head.Label = Label;
        Calendar->OnChange = TNotifyEvent(&Head, "CalendarChange");
        ShowForm();
        ASSERT_EQ(static_cast<QLabel*>(Label->Handle())->buddy(), Calendar->Handle());
        Calendar->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Calendar->Focused(); }));
        Settle();
    }

    // Every update the action caused, its queued ones too.
    std::vector<THeard> HeardAfter(const std::function<void()>& Act)
    {
        Settle();
        Act();
        QTest::qWait(50);
        return std::exchange(Heard, {});
    }
    void Settle()
    {
        QTest::qWait(50);
        Heard.clear();
    }
    // The reader's focus on a day's cell.
    THeard FocusOn(int Col, int Row) const
    {
        return {Calendar->Handle(), QAccessible::Focus, Accessibility::TCalendarAccessible::IndexOf(Col, Row)};
    }

    TLabel* Label = nullptr;
    TButton* Other = nullptr;
    Heading Head;
};

TEST_F(CalendarUpdates, AMoveIsOneFocusUpdateForTheNewCell)
{
    // From Saturday the 23rd (the last column of the fourth week) and on from each.
    const struct {
        Qt::Key Key;
        int Day, Col, Row;
    } Moves[] = {{Qt::Key_Left, 22, 5, 4}, {Qt::Key_Up, 15, 5, 3},  {Qt::Key_Right, 16, 6, 3},
                 {Qt::Key_Down, 23, 6, 4}, {Qt::Key_Home, 1, 5, 1}, {Qt::Key_End, 31, 0, 6}};
    for (const auto& M : Moves) {
        EXPECT_EQ(HeardAfter([&] { QTest::keyClick(Calendar->Handle(), M.Key); }),
                  std::vector<THeard>{FocusOn(M.Col, M.Row)})
            << "key " << M.Key;
        EXPECT_EQ(Calendar->Day(), M.Day);
    }
}

TEST_F(CalendarUpdates, TheNamesHeldBackAreSentOnceWhenTheFocusLeaves)
{
    HeardAfter([&] {
        QTest::keyClick(Calendar->Handle(), Qt::Key_Left);
        QTest::keyClick(Calendar->Handle(), Qt::Key_Left);
    });
    EXPECT_EQ(Label->Caption(), "Day 21");
    const std::vector<THeard> Left = HeardAfter([&] { Other->SetFocus(); });
    const std::vector<THeard> Names = {{Calendar->Handle(), QAccessible::NameChanged, -1},
                                       {Label->Handle(), QAccessible::NameChanged, -1}};
    ASSERT_GE(Left.size(), 2u);
    EXPECT_EQ(std::vector<THeard>(Left.begin(), Left.begin() + 2), Names) << "the names before the new focus";
    EXPECT_EQ(std::count(Left.begin(), Left.end(), Names[0]), 1);
    EXPECT_EQ(std::count(Left.begin(), Left.end(), Names[1]), 1);
    EXPECT_NE(std::find(Left.begin(), Left.end(), THeard{Other->Handle(), QAccessible::Focus, -1}), Left.end());

    // Away from the grid, a new date names it and its heading at once.
    const std::vector<THeard> Step = HeardAfter([&] { Calendar->SetDay(1); });
    EXPECT_EQ(std::count(Step.begin(), Step.end(), Names[0]), 1);
    EXPECT_EQ(std::count(Step.begin(), Step.end(), Names[1]), 1);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // As a host program would, before the platform starts and installs its filter.
    QAccessible::installUpdateHandler(Host);
    Accessibility::Register();
    Application->Initialize(argc, argv);
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}

#include "UpdateCountTest.moc"
