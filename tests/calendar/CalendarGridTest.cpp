// The grid's date rules and cell mapping, without any window.
#include "sorvel/calendar/CalendarGrid.h"

#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "sorvel/runtime/DateText.h"
#include "tests/calendar/GridDates.h"

using namespace Sorvel;

namespace {

// A grid on a date that records the date it holds at each change event.
struct Watched {
    // The handler is attached after the grid has its starting date, so Seen holds only what the
    // test does next. It captures this, so a Watched has to stay where it was built: a copy's
    // handler would still write to the first object's Seen.
    explicit Watched(Ymd Start) : Grid(EncodeDate(Start.Y, Start.M, Start.D))
    {
        Grid.OnChange = [this] { Seen.push_back(Of(Grid)); };
    }
    TCalendarGrid Grid;
    std::vector<Ymd> Seen;
};

// Cell mapping

// Every cell of a month against every day of it, checked against the runtime's weekdays: the
// name in a day's column is that day's weekday, days run on cell by cell, and DayForCell and
// CellForDay undo each other.
void CheckMonth(int Year, int Month, int StartOfWeek)
{
    SCOPED_TRACE(testing::Message() << Year << '-' << Month << " week from " << StartOfWeek);
    TCalendarGrid G(EncodeDate(Year, Month, 1));
    G.SetStartOfWeek(StartOfWeek);
    const int Days = DaysInMonth(Year, Month);

    // Counts the cells that show a day. Each such cell must be the one CellForDay gives back, so
    // no two cells can share a day, and a count equal to the month's length then means that none
    // is left out.
    int Shown = 0;
    for (int Row = 0; Row < TCalendarGrid::RowCount; ++Row)
        for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col) {
            const int Day = G.DayForCell(Col, Row);
            if (Row == 0) {
                ASSERT_EQ(Day, 0);
                // StartOfWeek + Col runs up to 12, so this relies on ShortDayName going round the
                // week: with a Monday start, column 6 asks for day 7 and gets Sunday.
                ASSERT_EQ(G.CellText(Col, Row), TCalendarGrid::ShortDayName(StartOfWeek + Col));
                continue;
            }
            // Day 0 stands for a blank cell, whose text must be empty and not "0".
            ASSERT_EQ(G.CellText(Col, Row), Day ? IntToStr(Day) : String());
            if (!Day) continue;
            ++Shown;
            // No cell has the index -1, so a call that returned true without filling these in
            // would fail the comparisons below.
            int C = -1, R = -1;
            ASSERT_TRUE(G.CellForDay(Day, C, R));
            ASSERT_EQ(C, Col);
            ASSERT_EQ(R, Row);
        }
    ASSERT_EQ(Shown, Days);

    // From day 2 on these hold the cell of the day before. Day 1 takes the first branch below, so
    // the starting values are never compared.
    int PrevCol = -1, PrevRow = 1;
    for (int Day = 1; Day <= Days; ++Day) {
        int Col = -1, Row = -1;
        ASSERT_TRUE(G.CellForDay(Day, Col, Row)) << Day;
        ASSERT_EQ(G.DayForCell(Col, Row), Day);
        // The weekday here is reckoned from the date itself and not from the grid, so a month laid
        // out one column off fails even if its cells and days still undo each other.
        ASSERT_EQ(G.CellText(Col, 0), TCalendarGrid::ShortDayName(DayOfWeek0(EncodeDate(Year, Month, Day))))
            << "day " << Day;
        // Day 1 must be in row 1, and each later day one cell to the right or, after column 6, at
        // the start of the next row. In May 1992 with a Sunday start, the 2nd is at column 6 of
        // row 1 and the 3rd at column 0 of row 2.
        if (Day == 1)
            ASSERT_EQ(Row, 1);
        else if (PrevCol == 6)
            ASSERT_TRUE(Col == 0 && Row == PrevRow + 1) << Day;
        else
            ASSERT_TRUE(Col == PrevCol + 1 && Row == PrevRow) << Day;
        PrevCol = Col;
        PrevRow = Row;
    }
    int Col = 0, Row = 0;
    // The numbers just outside the month have no cell: for May these are 0 and 32.
    ASSERT_FALSE(G.CellForDay(0, Col, Row));
    ASSERT_FALSE(G.CellForDay(Days + 1, Col, Row));
}

TEST(CalendarGridCells, RoundTripOverEveryCellAndWeekStart)
{
    // Both ends of the calendar, leap years and their neighbours, and the century years 1900 (not
    // leap) and 2000 (leap), 924 layouts in all. A failed ASSERT leaves only that call of
    // CheckMonth, so the remaining layouts still run.
    for (int Year : {1, 4, 100, 1582, 1900, 1991, 1992, 1993, 2000, 4464, 9999})
        for (int Month = 1; Month <= 12; ++Month)
            for (int Start = 0; Start < 7; ++Start) CheckMonth(Year, Month, Start);
}

// Fixed points, so that a mapping consistently shifted with the runtime would still show.
TEST(CalendarGridCells, KnownMonthsLandInTheirColumns)
{
    TCalendarGrid G(EncodeDate(1992, 5, 23));  // 1 May 1992 was a Friday, the 23rd a Saturday
    int Col = 0, Row = 0;
    ASSERT_TRUE(G.CellForDay(1, Col, Row));
    EXPECT_EQ(Col, 5);
    EXPECT_EQ(Row, 1);
    // The 1st is in column 5, so the 23rd is 5 + 22 = 27 cells after the start of row 1: three
    // full rows down, which is row 4, and column 6.
    ASSERT_TRUE(G.CellForDay(23, Col, Row));
    EXPECT_EQ(Col, 6);
    EXPECT_EQ(Row, 4);
    EXPECT_EQ(G.CellText(0, 0), "Sun");
    EXPECT_EQ(G.CellText(6, 0), "Sat");

    // The new week start takes effect on the month already shown, with no new date set: Friday
    // moves from column 5 to 5 - 1 = 4.
    G.SetStartOfWeek(1);
    ASSERT_TRUE(G.CellForDay(1, Col, Row));
    EXPECT_EQ(Col, 4);
    EXPECT_EQ(G.CellText(0, 0), "Mon");
    EXPECT_EQ(G.CellText(6, 0), "Sun");

    // A month that starts in the week's first column still begins in row 1, and one that
    // starts in its last column needs all six rows.
    G.SetStartOfWeek(0);
    G.SetDate(EncodeDate(1992, 3, 1));  // a Sunday
    EXPECT_EQ(G.DayForCell(0, 1), 1);
    G.SetDate(EncodeDate(1992, 8, 1));  // a Saturday
    EXPECT_EQ(G.DayForCell(6, 1), 1);
    // With the 1st in column 6, the 31st is 6 + 30 = 36 cells after the start of row 1: five rows
    // down, in row 6, at column 1.
    EXPECT_EQ(G.DayForCell(1, 6), 31);
}

TEST(CalendarGridCells, OffTheGridAndNoMonth)
{
    TCalendarGrid G(EncodeDate(1992, 5, 23));
    // The first four pairs lie one step outside each side of the grid. The last is inside it, but
    // in the weekday row, which holds no days.
    for (auto [Col, Row] : {std::pair{-1, 1}, {7, 1}, {0, 7}, {3, -1}, {3, 0}})
        EXPECT_EQ(G.DayForCell(Col, Row), 0) << Col << ',' << Row;
    // Column 7 must give no text, although ShortDayName itself would go round to Sunday for that
    // number.
    EXPECT_EQ(G.CellText(7, 0), "");

    // A value below 1.0 splits into 0, 0, 0: nothing to show, nothing to pick.
    G.SetDate(0.0);
    for (int Row = 1; Row < 7; ++Row)
        for (int Col = 0; Col < 7; ++Col) EXPECT_EQ(G.DayForCell(Col, Row), 0);
    // The weekday names depend on the week start alone, so they stay when there is no month to
    // show.
    EXPECT_EQ(G.CellText(0, 0), "Sun");
}

TEST(CalendarGridCells, StartOfWeekOutsideTheWeekIsRefused)
{
    TCalendarGrid G(EncodeDate(1992, 5, 23));
    // The last value allowed is stored first, so that the check at the end can tell whether a
    // refused write changed it.
    G.SetStartOfWeek(6);
    EXPECT_THROW(G.SetStartOfWeek(7), Exception);
    EXPECT_THROW(G.SetStartOfWeek(-1), Exception);
    EXPECT_EQ(G.StartOfWeek(), 6);
}

// Writes and steps

struct StepCase {
    // Also becomes the test's name in GoogleTest, so it must be unique within the table and use
    // only letters, digits and underscores.
    const char* Name;
    Ymd Start;
    std::function<void(TCalendarGrid&)> Step;
    // For a step that fails this is the starting date, since a refused write must leave the grid
    // as it was.
    Ymd Expected;
    int Changes;
    bool Fails;  // EConvertError
};

// GoogleTest finds this by its argument's type and prints the case by name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const StepCase& C, std::ostream* Os) { *Os << C.Name; }

class CalendarGridStep : public testing::TestWithParam<StepCase> {};

TEST_P(CalendarGridStep, Events)
{
    const StepCase& C = GetParam();
    Watched W(C.Start);
    if (C.Fails) {
        // The try block is written out because the message is checked as well as the type. FAIL
        // returns from the test at once if nothing was thrown, and an exception of another type
        // passes the catch and is reported by GoogleTest as a failure.
        try {
            C.Step(W.Grid);
            FAIL() << "no EConvertError";
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message(), "Invalid argument to date encode");
        }
    } else {
        C.Step(W.Grid);
    }
    // Reached after a failed step too, so it also shows that the exception left the date alone.
    EXPECT_EQ(Of(W.Grid), C.Expected);
    // This has to be an ASSERT: with an empty Seen the test must stop before back() is called on
    // it.
    ASSERT_EQ(int(W.Seen.size()), C.Changes);
    // Each event already sees the date it announces.
    if (C.Changes) {
        EXPECT_EQ(W.Seen.back(), C.Expected);
    }
}

const auto NextMonth = [](TCalendarGrid& G) { G.NextMonth(); };
const auto PrevMonth = [](TCalendarGrid& G) { G.PrevMonth(); };
const auto NextYear = [](TCalendarGrid& G) { G.NextYear(); };
const auto PrevYear = [](TCalendarGrid& G) { G.PrevYear(); };
// Year, Month and Day build a write of one value. V is captured by copy because the returned
// function runs long after the call that made it has ended.
const auto Year = [](int V) { return [V](TCalendarGrid& G) { G.SetYear(V); }; };
const auto Month = [](int V) { return [V](TCalendarGrid& G) { G.SetMonth(V); }; };
const auto Day = [](int V) { return [V](TCalendarGrid& G) { G.SetDay(V); }; };

// Steps and plain writes treat a day that does not fit differently. NextMonth from 31 January 1992
// lowers it to 29 February, while SetMonth(2) on the same date throws and changes nothing. Zero,
// negative numbers, month 13 and days past the month's end are ignored without an event, but year
// 10000 throws. PrevYear from year 1 aims at year 0 and so is ignored too.
INSTANTIATE_TEST_SUITE_P(
    Steps, CalendarGridStep,
    testing::Values(StepCase{"NextMonthLowersTo29Feb", {1992, 1, 31}, NextMonth, {1992, 2, 29}, 1, false},
                    StepCase{"PrevMonthLowersTo28Feb", {1993, 3, 31}, PrevMonth, {1993, 2, 28}, 1, false},
                    StepCase{"PrevMonthLowersTo30Apr", {1992, 5, 31}, PrevMonth, {1992, 4, 30}, 1, false},
                    StepCase{"NextMonthAcrossTheYear", {1992, 12, 15}, NextMonth, {1993, 1, 15}, 1, false},
                    StepCase{"PrevMonthAcrossTheYear", {1993, 1, 31}, PrevMonth, {1992, 12, 31}, 1, false},
                    StepCase{"NextYearFrom29Feb", {1992, 2, 29}, NextYear, {1993, 2, 28}, 2, false},
                    StepCase{"PrevYearFrom29Feb", {1992, 2, 29}, PrevYear, {1991, 2, 28}, 2, false},
                    StepCase{"NextYearFrom29Feb2000", {2000, 2, 29}, NextYear, {2001, 2, 28}, 2, false},
                    StepCase{"PrevYearFrom29FebOfYear4", {4, 2, 29}, PrevYear, {3, 2, 28}, 2, false},
                    StepCase{"NextYearFrom28Feb", {1992, 2, 28}, NextYear, {1993, 2, 28}, 1, false},
                    StepCase{"NextYearKeepsTheDay", {1992, 6, 10}, NextYear, {1993, 6, 10}, 1, false},
                    StepCase{"NextYearIntoLeapKeeps28Feb", {1991, 2, 28}, NextYear, {1992, 2, 28}, 1, false},
                    StepCase{"YearWrite", {1992, 5, 23}, Year(4464), {4464, 5, 23}, 1, false},
                    StepCase{"MonthWrite", {1992, 5, 23}, Month(2), {1992, 2, 23}, 1, false},
                    StepCase{"DayWrite", {1992, 2, 1}, Day(29), {1992, 2, 29}, 1, false},
                    StepCase{"YearZeroIgnored", {1992, 5, 23}, Year(0), {1992, 5, 23}, 0, false},
                    StepCase{"NegativeYearIgnored", {1992, 5, 23}, Year(-1992), {1992, 5, 23}, 0, false},
                    StepCase{"SameYearIgnored", {1992, 5, 23}, Year(1992), {1992, 5, 23}, 0, false},
                    StepCase{"MonthZeroIgnored", {1992, 5, 23}, Month(0), {1992, 5, 23}, 0, false},
                    StepCase{"Month13Ignored", {1992, 5, 23}, Month(13), {1992, 5, 23}, 0, false},
                    StepCase{"SameMonthIgnored", {1992, 5, 23}, Month(5), {1992, 5, 23}, 0, false},
                    StepCase{"DayZeroIgnored", {1992, 5, 23}, Day(0), {1992, 5, 23}, 0, false},
                    StepCase{"DayPastTheMonthIgnored", {1992, 6, 10}, Day(31), {1992, 6, 10}, 0, false},
                    StepCase{"Day30InFebIgnored", {1992, 2, 10}, Day(30), {1992, 2, 10}, 0, false},
                    StepCase{"SameDayIgnored", {1992, 5, 23}, Day(23), {1992, 5, 23}, 0, false},
                    StepCase{"Year1993On29FebFails", {1992, 2, 29}, Year(1993), {1992, 2, 29}, 0, true},
                    StepCase{"Month2On31JanFails", {1992, 1, 31}, Month(2), {1992, 1, 31}, 0, true},
                    StepCase{"Year10000Fails", {1992, 5, 23}, Year(10000), {1992, 5, 23}, 0, true},
                    StepCase{"NextMonthFromDec9999Fails", {9999, 12, 31}, NextMonth, {9999, 12, 31}, 0, true},
                    StepCase{"PrevMonthFromJanOfYear1Fails", {1, 1, 1}, PrevMonth, {1, 1, 1}, 0, true},
                    StepCase{"NextYearFrom9999Fails", {9999, 6, 15}, NextYear, {9999, 6, 15}, 0, true},
                    StepCase{"PrevYearFromYear1Ignored", {1, 6, 15}, PrevYear, {1, 6, 15}, 0, false},
                    StepCase{"SetDateFiresWhenUnchanged",
                             {1992, 5, 23},
                             [](TCalendarGrid& G) { G.SetDate(G.Date()); },
                             {1992, 5, 23},
                             1,
                             false}),
    [](const testing::TestParamInfo<StepCase>& I) { return std::string(I.param.Name); });

TEST(CalendarGridStep, TheLeapDayStepAnnouncesThe28thFirst)
{
    Watched W({1992, 2, 29});
    W.Grid.NextYear();
    // The day comes down before the year moves, as 29 February 1993 does not exist. A listener is
    // therefore told of 28 February 1992 on the way, and must not take the first event for the end
    // of the step.
    EXPECT_EQ(W.Seen, (std::vector<Ymd>{{1992, 2, 28}, {1993, 2, 28}}));
}

// A write rebuilds the date at midnight; SetDate keeps what it is given.
TEST(CalendarGridStep, WritesDropTheTimeOfDay)
{
    // The fraction is the time of day, so 0.75 is 18:00; it must not disturb the day that is read
    // back.
    TCalendarGrid G(EncodeDate(1992, 5, 23) + 0.75);
    EXPECT_EQ(G.Date(), EncodeDate(1992, 5, 23) + 0.75);
    EXPECT_EQ(G.Day(), 23);
    G.SetDay(24);
    EXPECT_EQ(G.Date(), EncodeDate(1992, 5, 24));
}

// Clicks and cursor keys

// May 1992, week from Sunday: 1 May in column 5 of row 1, the 31st in column 0 of row 6.
TEST(CalendarGridInput, ClickPicksADayNotTheCurrentOrABlank)
{
    Watched W({1992, 5, 23});
    W.Grid.SelectCell(6, 4);  // the 23rd itself
    W.Grid.SelectCell(4, 1);  // blank, before the 1st
    W.Grid.SelectCell(1, 6);  // blank, after the 31st
    W.Grid.SelectCell(3, 0);  // weekday row
    // Clicking the current day must be silent, unlike SetDate, which announces a date even when it
    // is unchanged.
    EXPECT_TRUE(W.Seen.empty());
    W.Grid.SelectCell(5, 1);
    EXPECT_EQ(W.Seen, (std::vector<Ymd>{{1992, 5, 1}}));
}

// DCol and DRow count cells, so one row down is seven days: 23 by 0,1 gives 30. A To equal to From
// means that the cursor must stay.
struct MoveCase {
    int From, DCol, DRow, To;
};

TEST(CalendarGridInput, CursorStopsAtBlanksSidesAndWeekdayRow)
{
    // The 10th is in column 0 and the 9th in column 6 of the row above, so a left key that wrapped
    // would go from one to the other. Down from the 31st leaves the grid below row 6, and down
    // from the 30th meets a blank cell in that row.
    const MoveCase Cases[] = {
        {1, 1, 0, 2},    {1, 0, 1, 8},    {1, -1, 0, 1},   {1, 0, -1, 1},  // into blanks, row 0
        {2, 0, -1, 2},   {8, 0, -1, 1},   {11, -1, 0, 10}, {23, 0, 1, 30},
        {10, -1, 0, 10}, {31, -1, 0, 31},  // no wrap at column 0
        {9, 1, 0, 9},    {30, 1, 0, 30},   // nor at column 6
        {31, 0, 1, 31},  {30, 0, 1, 30},  {31, 0, -1, 24}, {24, 1, 0, 25},
    };
    for (const MoveCase& C : Cases) {
        Watched W({1992, 5, C.From});
        const bool Moved = W.Grid.MoveCurrent(C.DCol, C.DRow);
        EXPECT_EQ(W.Grid.Day(), C.To) << "from " << C.From << " by " << C.DCol << ',' << C.DRow;
        // The return value must agree with the events: true with one change, false with none.
        EXPECT_EQ(Moved, C.To != C.From);
        EXPECT_EQ(int(W.Seen.size()), C.To != C.From ? 1 : 0);
    }
}

// Limits

// A grid between two limits that records, besides each date it changes to, each limit it was
// held at ('<' the minimum, '>' the maximum).
struct Limited : Watched {
    Limited(Ymd Start, Ymd Min, Ymd Max) : Watched(Start)
    {
        Grid.SetLimits(EncodeDate(Min.Y, Min.M, Min.D), EncodeDate(Max.Y, Max.M, Max.D));
        // The bool Max hides the constructor's date of the same name inside this handler.
        Grid.OnLimit = [this](bool Max) { Held += Max ? '>' : '<'; };
    }
    String Held;
};

// An empty Held means that the date asked for was itself allowed, even if it is the limit: from 16
// March one day left lands on the 15th without a notice.
struct LimitCase {
    const char* What;
    Ymd Start;
    std::function<void(TCalendarGrid&)> Act;
    Ymd End;
    const char* Held;  // the limits it was held at
};

// Limits 15 March 2024 to 20 May 2024: every way the date moves, up to a limit, onto it and past it.
TEST(CalendarGridLimits, EveryStepStopsOnTheLimitAndSaysSo)
{
    const auto Key = [](int DCol, int DRow) { return [=](TCalendarGrid& G) { G.MoveCurrent(DCol, DRow); }; };
    // A step past a limit lands on the limit, even in another column: up a week from Monday 18
    // March asks for the 11th and gets Friday the 15th. A click past it is refused instead and
    // leaves the date alone: cell 6,4 is 25 May, so the 15th stays. Cell 1,4 is the 20th, the
    // limit itself, and is accepted.
    const LimitCase Cases[] = {
        {"next month within", {2024, 4, 10}, &TCalendarGrid::NextMonth, {2024, 5, 10}, ""},
        {"next month across", {2024, 4, 25}, &TCalendarGrid::NextMonth, {2024, 5, 20}, ">"},
        {"next month on the limit", {2024, 5, 20}, &TCalendarGrid::NextMonth, {2024, 5, 20}, ">"},
        {"previous month across", {2024, 4, 10}, &TCalendarGrid::PrevMonth, {2024, 3, 15}, "<"},
        {"previous month to the limit", {2024, 4, 15}, &TCalendarGrid::PrevMonth, {2024, 3, 15}, ""},
        {"next year across", {2024, 3, 20}, &TCalendarGrid::NextYear, {2024, 5, 20}, ">"},
        {"previous year across", {2024, 5, 1}, &TCalendarGrid::PrevYear, {2024, 3, 15}, "<"},
        {"up a week across", {2024, 3, 18}, Key(0, -1), {2024, 3, 15}, "<"},
        {"left onto the limit", {2024, 3, 16}, Key(-1, 0), {2024, 3, 15}, ""},
        {"left from the limit", {2024, 3, 15}, Key(-1, 0), {2024, 3, 15}, "<"},
        {"down a week across", {2024, 5, 15}, Key(0, 1), {2024, 5, 20}, ">"},
        {"right from the limit", {2024, 5, 20}, Key(1, 0), {2024, 5, 20}, ">"},
        {"a click beyond", {2024, 5, 15}, [](TCalendarGrid& G) { G.SelectCell(6, 4); }, {2024, 5, 15}, ">"},
        {"a click within", {2024, 5, 15}, [](TCalendarGrid& G) { G.SelectCell(1, 4); }, {2024, 5, 20}, ""},
        {"first day of the month",
         {2024, 3, 20},
         [](TCalendarGrid& G) { G.StepTo(EncodeDate(2024, 3, 1)); },
         {2024, 3, 15},
         "<"},
    };
    for (const LimitCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Limited L(C.Start, {2024, 3, 15}, {2024, 5, 20});
        C.Act(L.Grid);
        EXPECT_EQ(Of(L.Grid), C.End);
        EXPECT_EQ(L.Held, C.Held);
        // One change at most, and none when the date stayed.
        EXPECT_EQ(L.Seen.size(), C.End == C.Start ? 0u : 1u);
    }
}

TEST(CalendarGridLimits, OutsideTheCalendarOrCrossedAreRefused)
{
    TCalendarGrid G(EncodeDate(2024, 4, 1));
    // Valid limits are put in place first, so that the checks after the refusals can show they
    // were kept. A 0 means no limit on that side.
    G.SetLimits(EncodeDate(2024, 3, 15), 0);
    // In order: a value between 0, for no limit, and the first day, 1.0; the day after the last; a
    // negative day; and a minimum later than the maximum.
    const std::pair<TDateTime, TDateTime> Bad[] = {
        {0.5, 0},
        {0, EncodeDate(9999, 12, 31) + 1},
        {-3, 0},
        {EncodeDate(2024, 5, 2), EncodeDate(2024, 5, 1)},
    };
    for (const auto& [Min, Max] : Bad) EXPECT_THROW(G.SetLimits(Min, Max), EDateError) << Min << ' ' << Max;
    // Repeats the crossed pair to read its message, which EXPECT_THROW does not hand over. The
    // loop above has already required the throw.
    try {
        G.SetLimits(EncodeDate(2024, 5, 2), EncodeDate(2024, 5, 1));
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "MinDate 2024-05-02 is after MaxDate 2024-05-01");
    }
    EXPECT_EQ(G.MinDate(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(G.MaxDate(), 0);
    // The whole calendar, and one day, are limits too.
    G.SetLimits(1.0, EncodeDate(9999, 12, 31));
    G.SetLimits(EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 1));
    // A limit covers its whole day, so a time late on the maximum is still within it, while
    // midnight of the next day is not.
    EXPECT_TRUE(G.WithinLimits(EncodeDate(2024, 5, 1) + 0.9));
    EXPECT_FALSE(G.WithinLimits(EncodeDate(2024, 5, 2)));
    // Limited brings a date outside the range to the nearest limit, here from 2030 back to the
    // only day allowed.
    EXPECT_EQ(G.Limited(EncodeDate(2030, 1, 1)), EncodeDate(2024, 5, 1));
}

TEST(CalendarGridLimits, UnavailableDaysByWeekdayRuleAndLimit)
{
    TCalendarGrid G(EncodeDate(2026, 12, 1));
    G.SetLimits(0, EncodeDate(2026, 12, 30));
    // One bit for each weekday, bit 0 for Sunday up to bit 6 for Saturday. The shift binds tighter
    // than the bar, so the value is 1 + 64 = 65.
    G.SetUnavailableWeekdays(1 | 1 << 6);  // Sunday and Saturday
    // The rule returns true for a day that may be picked, so this one takes out the 25th alone, a
    // Friday that the weekday bits leave in.
    G.DayRule = [](TDateTime D) { return D != EncodeDate(2026, 12, 25); };
    std::vector<int> Unavailable;
    for (int Day = 1; Day <= 31; ++Day)
        if (!G.Available(EncodeDate(2026, 12, Day))) Unavailable.push_back(Day);
    // The three sources add up: the Saturdays 5, 12, 19 and 26 and the Sundays 6, 13, 20 and 27
    // from the weekday bits, the 25th from the rule, and the 31st because it is past the maximum.
    EXPECT_EQ(Unavailable, (std::vector<int>{5, 6, 12, 13, 19, 20, 25, 26, 27, 31}));
    // Unavailable days are still reached by the keys: Friday the 4th, right to Saturday.
    G.SetDay(4);
    EXPECT_TRUE(G.MoveCurrent(1, 0));
    EXPECT_EQ(G.Day(), 5);
}

// Week numbers

}  // namespace
