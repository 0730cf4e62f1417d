// The grid control on a real form, driven by mouse and keys as a person would.
#include "tests/calendar/CalendarFixture.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "sorvel/forms/StdCtrls.h"

namespace {

// Records the grid's events with the day the grid shows at that moment.
class Recorder : public QObject {
    Q_OBJECT

public:
    TCalendar* Calendar = nullptr;
    std::vector<String> Log;
    bool ThrowOnChange = false;

    Q_INVOKABLE void CalendarChange(TObject* Sender)
    {
        EXPECT_EQ(Sender, Calendar);
        Log.push_back("change " + IntToStr(Calendar->Day()));
        if (ThrowOnChange) throw EConvertError("Handler failed");
    }
    Q_INVOKABLE void CalendarDblClick(TObject* Sender)
    {
        EXPECT_EQ(Sender, Calendar);
        Log.push_back("dblclick " + IntToStr(Calendar->Day()));
    }
};

// Notes the keys that reach the form after the grid has had its chance.
class KeyWatcher : public QObject {
public:
    std::vector<int> Keys;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) Keys.push_back(static_cast<QKeyEvent*>(Event)->key());
        return false;
    }
};

using Log = std::vector<String>;

// The grid with the dialog's font, its events recorded and the keys that pass it noted.
class CalendarWidget : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        UseDialogFont();
        Events.Calendar = Calendar;
        Calendar->OnChange = TNotifyEvent(&Events, "CalendarChange");
        Calendar->OnDblClick = TNotifyEvent(&Events, "CalendarDblClick");
        ShowForm();
        Form->Handle()->installEventFilter(&Keys);
    }

    QRect Cell(int Col, int Row) const { return TestSupport::Cell(Calendar, Col, Row); }

    void Click(const QRect& R) { QTest::mouseClick(Grid(), Qt::LeftButton, {}, R.center()); }

    // What the screen shows as a cell's colour: the colour most of its pixels have, whatever
    // its text and focus frame cover.
    QColor Background(const QRect& R) const
    {
        const QImage Shot = Grid()->grab().toImage();
        std::map<QRgb, int> Count;
        for (int y = R.top(); y <= R.bottom(); ++y)
            for (int x = R.left(); x <= R.right(); ++x) ++Count[Shot.pixel(x, y)];
        const auto Most = std::max_element(Count.begin(), Count.end(),
                                           [](const auto& A, const auto& B) { return A.second < B.second; });
        return QColor::fromRgb(Most->first);
    }
    QColor Role(QPalette::ColorRole R) const { return Grid()->palette().color(R); }

    void FocusGrid()
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
        Calendar->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Calendar->Focused(); }));
    }

    Recorder Events;
    KeyWatcher Keys;
};

TEST_F(CalendarWidget, OpensOnTodayWithItsCellSelected)
{
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(1992, 5, 23));
    EXPECT_EQ(Grid()->rect().size(), QSize(190, 100));
    EXPECT_EQ(DayCell(23), Cell(6, 4));
    EXPECT_EQ(Background(DayCell(23)), Role(QPalette::Highlight));
    EXPECT_EQ(Background(DayCell(22)), Role(QPalette::Base));
    EXPECT_EQ(Background(Cell(0, 1)), Role(QPalette::Base));    // blank
    EXPECT_EQ(Background(Cell(3, 0)), Role(QPalette::Button));  // weekday row
}

// To the pixel: 26 × 13 cells for 190 × 100, the pixel after each cell a grid line.
TEST_F(CalendarWidget, CellsAndGridLinesLieWhereTheSizeSaysTheyDo)
{
    ASSERT_EQ(Cell(0, 0).size(), QSize(26, 13));
    const QImage Shot = Grid()->grab().toImage();
    const QColor Line = Shot.pixelColor(Cell(1, 2).left() - 1, Cell(1, 2).center().y());
    EXPECT_NE(Line, Role(QPalette::Base));
    for (int Col = 1; Col < 7; ++Col) {
        const QRect R = Cell(Col, 2);  // days 3 to 9
        EXPECT_EQ(Shot.pixelColor(R.left() - 1, R.center().y()), Line) << Col;
        EXPECT_EQ(Shot.pixelColor(R.left(), R.center().y()), Role(QPalette::Base)) << Col;
        EXPECT_EQ(Shot.pixelColor(R.left() - 2, R.center().y()), Role(QPalette::Base)) << Col;
    }
    for (int Row = 2; Row < 7; ++Row) {
        const QRect R = Cell(2, Row);
        EXPECT_EQ(Shot.pixelColor(R.left() + 3, R.top() - 1), Line) << Row;
        EXPECT_EQ(Shot.pixelColor(R.left() + 3, R.top()), Role(QPalette::Base)) << Row;
    }
    // Each day's cell carries text, a blank cell none.
    auto Inked = [&](const QRect& R) {
        for (int y = R.top() + 1; y < R.bottom(); ++y)
            for (int x = R.left() + 3; x < R.right() - 2; ++x)
                if (Shot.pixelColor(x, y) != Shot.pixelColor(R.left() + 3, R.top() + 1)) return true;
        return false;
    };
    EXPECT_TRUE(Inked(DayCell(1)));
    EXPECT_TRUE(Inked(DayCell(31)));
    EXPECT_TRUE(Inked(Cell(0, 0)));
    EXPECT_FALSE(Inked(Cell(4, 1)));
    EXPECT_FALSE(Inked(Cell(1, 6)));
}

// Flat: the same cells, with no grid lines and no raised weekday row; the selected day on a
// rounded highlight and today in a ring of the highlight's colour.
TEST_F(CalendarWidget, AFlatGridDrawsNoLinesAndRoundsTheSelection)
{
    Calendar->SetMarkToday(true);
    Calendar->SetCalendarDate(EncodeDate(1992, 5, 20));
    Calendar->SetFlat(true);
    Calendar->SetBounds(8, 32, 272, 188);
    QCoreApplication::processEvents();
    const QImage Shot = Grid()->grab().toImage();
    const QColor Base = Role(QPalette::Base), Highlight = Role(QPalette::Highlight);
    // Between cells and across the weekday row, only the field.
    for (int Col = 1; Col < 7; ++Col) {
        const QRect R = Cell(Col, 3);
        EXPECT_EQ(Shot.pixelColor(R.left() - 1, R.center().y()), Base) << Col;
        EXPECT_EQ(Shot.pixelColor(R.left() + 2, R.top() - 1), Base) << Col;
        EXPECT_EQ(Background(Cell(Col, 0)), Base) << Col;
    }
    const QRect Selected = DayCell(20), Today = DayCell(23);
    EXPECT_EQ(Background(Selected), Highlight);
    EXPECT_EQ(Shot.pixelColor(Selected.topLeft()), Base);  // a rounded corner
    EXPECT_EQ(Shot.pixelColor(Selected.left() + 4, Selected.center().y()), Highlight);
    // Today: a ring of the highlight's colour round a cell of the field's.
    EXPECT_EQ(Background(Today), Base);
    EXPECT_EQ(Shot.pixelColor(Today.center().x(), Today.top() + 2), Highlight);
    EXPECT_EQ(Shot.pixelColor(Today.topLeft()), Base);
}

TEST_F(CalendarWidget, ClickingADayFiresOneChangeAndSelectsIt)
{
    Click(DayCell(10));
    EXPECT_EQ(Events.Log, (Log{"change 10"}));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(1992, 5, 10));
    EXPECT_EQ(Background(DayCell(10)), Role(QPalette::Highlight));
    EXPECT_EQ(Background(DayCell(23)), Role(QPalette::Base));
}

TEST_F(CalendarWidget, ClickOnCurrentDayBlankOrWeekdayRowIsNothing)
{
    Click(DayCell(23));
    Click(Cell(0, 1));  // before the 1st
    Click(Cell(6, 6));  // after the 31st
    Click(Cell(5, 0));  // "Fri" above the 1st
    // The grid line between the 1st and the 2nd.
    QTest::mouseClick(Grid(), Qt::LeftButton, {}, QPoint(DayCell(2).left() - 1, DayCell(2).center().y()));
    EXPECT_EQ(Events.Log, Log{});
    EXPECT_EQ(Calendar->Day(), 23);
    EXPECT_EQ(Background(DayCell(23)), Role(QPalette::Highlight));
}

TEST_F(CalendarWidget, DoubleClickMakesTheDayCurrentBeforeOnDblClick)
{
    QTest::mouseDClick(Grid(), Qt::LeftButton, {}, DayCell(12).center());
    EXPECT_EQ(Events.Log, (Log{"change 12", "dblclick 12"}));
    Events.Log.clear();
    QTest::mouseDClick(Grid(), Qt::LeftButton, {}, DayCell(12).center());
    EXPECT_EQ(Events.Log, (Log{"dblclick 12"}));
}

TEST_F(CalendarWidget, ArrowKeysMoveTheCurrentDayAndStopAtBlankCells)
{
    FocusGrid();
    // From the 23rd (Saturday): no wrap past the last column, up to the 2nd and never into
    // the weekday row, left to the 1st and not into the blanks before it, down to the 29th
    // and not into the blanks after the 31st, along to the 30th and not round to the 31st.
    for (Qt::Key K : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left,
                      Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down,
                      Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(Grid(), K);
    EXPECT_EQ(Events.Log, (Log{"change 16", "change 9", "change 2", "change 1", "change 8", "change 15", "change 22",
                               "change 29", "change 28", "change 29", "change 30"}));
    EXPECT_EQ(Background(DayCell(30)), Role(QPalette::Highlight));
    EXPECT_TRUE(Keys.Keys.empty()) << "the grid keeps its arrow keys";
}

// The keys of a date picker step by month, year and to the month's ends, through the same
// rules as the stepping buttons: the day is lowered to a shorter month's end, 29 February
// becomes the 28th, and a step out of the range of dates reaches the error box and changes
// nothing.
TEST_F(CalendarWidget, PageHomeAndEndKeysStepByTheGridRules)
{
    struct Case {
        TDateTime From;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        TDateTime To;
        String Error;
    };
    const Case Cases[] = {
        {EncodeDate(1992, 5, 23), Qt::Key_PageDown, {}, EncodeDate(1992, 6, 23), ""},
        {EncodeDate(1992, 5, 23), Qt::Key_PageUp, {}, EncodeDate(1992, 4, 23), ""},
        {EncodeDate(1992, 5, 31), Qt::Key_PageDown, {}, EncodeDate(1992, 6, 30), ""},
        {EncodeDate(1992, 3, 31), Qt::Key_PageUp, {}, EncodeDate(1992, 2, 29), ""},
        {EncodeDate(1992, 12, 15), Qt::Key_PageDown, {}, EncodeDate(1993, 1, 15), ""},
        {EncodeDate(1992, 1, 15), Qt::Key_PageUp, {}, EncodeDate(1991, 12, 15), ""},
        {EncodeDate(1992, 5, 23), Qt::Key_PageDown, Qt::ControlModifier, EncodeDate(1993, 5, 23), ""},
        {EncodeDate(1992, 5, 23), Qt::Key_PageUp, Qt::ControlModifier, EncodeDate(1991, 5, 23), ""},
        {EncodeDate(1992, 2, 29), Qt::Key_PageDown, Qt::ControlModifier, EncodeDate(1993, 2, 28), ""},
        {EncodeDate(1992, 5, 23), Qt::Key_Home, {}, EncodeDate(1992, 5, 1), ""},
        {EncodeDate(1992, 5, 23), Qt::Key_End, {}, EncodeDate(1992, 5, 31), ""},
        {EncodeDate(1992, 2, 3), Qt::Key_End, {}, EncodeDate(1992, 2, 29), ""},
        {EncodeDate(9999, 12, 31), Qt::Key_PageDown, {}, EncodeDate(9999, 12, 31), "Invalid argument to date encode."},
        {EncodeDate(9999, 6, 30), Qt::Key_PageDown, Qt::ControlModifier, EncodeDate(9999, 6, 30),
         "Invalid argument to date encode."},
        {EncodeDate(1, 1, 1), Qt::Key_PageUp, {}, EncodeDate(1, 1, 1), "Invalid argument to date encode."},
    };
    std::vector<String> Errors;
    Application->OnException = [&](const String& Message) { Errors.push_back(Message); };
    FocusGrid();
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "from day " << C.From << " key " << C.Key << " mods " << C.Mods);
        Calendar->SetCalendarDate(C.From);
        Errors.clear();
        Keys.Keys.clear();
        QTest::keyClick(Grid(), C.Key, C.Mods);
        EXPECT_EQ(Calendar->CalendarDate(), C.To);
        EXPECT_EQ(Errors, C.Error.empty() ? std::vector<String>{} : std::vector<String>{C.Error});
        EXPECT_EQ(Background(DayCell(Calendar->Day())), Role(QPalette::Highlight));
        // QTest presses Ctrl on its own first; that one the grid leaves alone.
        EXPECT_EQ(std::count(Keys.Keys.begin(), Keys.Keys.end(), C.Key), 0) << "the grid keeps its keys";
    }
}

TEST_F(CalendarWidget, EnterAndEscReachTheForm)
{
    FocusGrid();
    for (Qt::Key K : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent Press(QEvent::KeyPress, K, Qt::NoModifier);
        QCoreApplication::sendEvent(Grid(), &Press);
    }
    EXPECT_EQ(Keys.Keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}));
    EXPECT_EQ(Events.Log, Log{});
}

TEST_F(CalendarWidget, TabMovesTheFocusOn)
{
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Form);
    Edit->SetBounds(8, 140, 100, 20);
    FocusGrid();
    QTest::keyClick(Grid(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Edit->Focused(); }));
    EXPECT_EQ(Events.Log, Log{});
}

TEST_F(CalendarWidget, WritesRedrawFireAndLetFailuresThrough)
{
    Calendar->SetCalendarDate(EncodeDate(1992, 5, 23));  // the same date still counts
    Calendar->SetYear(1992);                             // equal: ignored
    Calendar->SetMonth(2);
    Calendar->SetDay(29);
    EXPECT_EQ(Events.Log, (Log{"change 23", "change 23", "change 29"}));
    EXPECT_EQ(Background(DayCell(29)), Role(QPalette::Highlight));
    EXPECT_EQ(DayCell(29), Cell(6, 5));  // 1 February 1992 was a Saturday

    Events.Log.clear();
    EXPECT_THROW(Calendar->SetYear(1993), EConvertError);  // no 29 February in 1993
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(1992, 2, 29));
    EXPECT_EQ(Events.Log, Log{});
    EXPECT_EQ(Background(DayCell(29)), Role(QPalette::Highlight));
}

TEST_F(CalendarWidget, StartOfWeekMovesTheColumns)
{
    Calendar->SetStartOfWeek(1);
    EXPECT_EQ(DayCell(23), Cell(5, 4));
    EXPECT_EQ(Background(Cell(5, 4)), Role(QPalette::Highlight));
    EXPECT_EQ(Background(Cell(6, 4)), Role(QPalette::Base));
    EXPECT_EQ(Events.Log, Log{});
}

// A failing OnChange goes to the error handler; the click has still picked the day.
TEST_F(CalendarWidget, AnExceptionInOnChangeReachesTheErrorHandler)
{
    std::vector<String> Errors;
    Application->OnException = [&](const String& Message) { Errors.push_back(Message); };
    Events.ThrowOnChange = true;
    Click(DayCell(5));
    EXPECT_EQ(Errors, std::vector<String>{"Handler failed."});
    EXPECT_EQ(Calendar->Day(), 5);
}

// Today's outline stays on today whatever day is selected, and moves on when the clock passes
// midnight with the grid up. The fixture's grid is on Saturday 23 May 1992.
TEST_F(CalendarWidget, TodayIsOutlinedAndFollowsTheClockPastMidnight)
{
    // An edge of its own colour, unlike the cell's inside (the selected day is all highlight).
    auto Outlined = [&](int Day) {
        const QImage Shot = Grid()->grab().toImage();
        const QRect R = DayCell(Day);
        return Shot.pixel(R.left() + 3, R.top()) != Shot.pixel(R.left() + 3, R.top() + 2);
    };
    const TDateTime Evening = EncodeDate(1992, 5, 23) + 1.0 - 0.3 / 86400;  // 23:59:59.7
    Clock.Set(Evening);
    Calendar->SetMarkToday(true);
    Click(DayCell(20));
    EXPECT_TRUE(Outlined(23));
    EXPECT_FALSE(Outlined(20));
    EXPECT_FALSE(Outlined(24));
    Click(DayCell(23));  // selected, today keeps an outline in the selection's ink
    EXPECT_TRUE(Outlined(23));
    Click(DayCell(20));
    const TDateTime Morning = EncodeDate(1992, 5, 24) + 0.1 / 86400;
    Clock.Set(Morning);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Outlined(24); }, 3000));
    EXPECT_FALSE(Outlined(23));
    EXPECT_EQ(Calendar->Day(), 20);  // the date is the user's; only the outline moved
    // Off again: no outline, and the clock is no longer followed.
    Calendar->SetMarkToday(false);
    QTest::qWait(20);
    EXPECT_FALSE(Outlined(24));
}

// With week numbers the days move one column on, and a click lands on the day it is on; a
// click on a week number picks nothing.
TEST_F(CalendarWidget, WeekNumbersTakeAColumnBeforeTheDays)
{
    const QRect Before = DayCell(10);
    Calendar->SetShowWeekNumbers(true);
    EXPECT_GT(DayCell(10).left(), Before.left());
    Click(DayCell(10));
    EXPECT_EQ(Calendar->Day(), 10);
    Click(Cell(-1, 3));
    EXPECT_EQ(Calendar->Day(), 10);
    EXPECT_EQ(Background(Cell(-1, 3)), Role(QPalette::Button));
    EXPECT_EQ(Background(DayCell(10)), Role(QPalette::Highlight));
}

}  // namespace

#include "CalendarWidgetTest.moc"

using namespace Sorvel;
