// The grid in the Persian, Islamic civil and Thai solar calendars: cells, steps and clicks in
// the calendar's own months, the date underneath always the same day.
#include <gtest/gtest.h>

#include "sorvel/calendar/CalendarGrid.h"

using namespace Sorvel;

namespace {

using S = TCalendarSystem;

// Fixed points from outside Qt: Nowruz, an Islamic new year by the tabular rule, the Buddhist era.
TEST(CalendarSystems, KnownDaysSplitAndEncode)
{
    const std::pair<TCalendarSystem, TCalendarDay> Days[][2] = {
        {{S::Persian, {1405, 1, 1}}, {S::Gregorian, {2026, 3, 21}}},
        {{S::Persian, {1405, 10, 25}}, {S::Gregorian, {2027, 1, 15}}},
        {{S::Persian, {1403, 12, 30}}, {S::Gregorian, {2025, 3, 20}}},  // a leap year's last day
        {{S::IslamicCivil, {1445, 1, 1}}, {S::Gregorian, {2023, 7, 19}}},
        {{S::IslamicCivil, {1448, 8, 6}}, {S::Gregorian, {2027, 1, 15}}},
        {{S::ThaiSolar, {2570, 1, 15}}, {S::Gregorian, {2027, 1, 15}}},
    };
    for (const auto& [In, Gregorian] : Days) {
        const TDateTime Date = EncodeDate(Gregorian.second.Year, Gregorian.second.Month, Gregorian.second.Day);
        EXPECT_EQ(SplitDate(In.first, Date), In.second) << CalendarSystemName(In.first) << ' ' << In.second.Year;
        TDateTime Back = 0;
        ASSERT_TRUE(TryEncodeDate(In.first, In.second.Year, In.second.Month, In.second.Day, Back));
        EXPECT_EQ(Back, Date);
    }
    TDateTime Unused = 0;
    EXPECT_FALSE(TryEncodeDate(S::Persian, 1404, 12, 30, Unused));  // not a leap year
    EXPECT_FALSE(TryEncodeDate(S::IslamicCivil, 1445, 2, 30, Unused));
    EXPECT_EQ(SplitDate(S::Persian, 0.5), TCalendarDay{});
}

// Every cell of a month against the calendar's own split of the cell's date: each day shown
// once, in its weekday's column, one after the other, and DayForCell, CellForDay and CellDate
// agreeing.
void CheckShownMonth(TCalendarSystem System, int Year, int Month, int StartOfWeek)
{
    SCOPED_TRACE(testing::Message() << CalendarSystemName(System) << ' ' << Year << '-' << Month << " week from "
                                    << StartOfWeek);
    TDateTime First = 0;
    ASSERT_TRUE(TryEncodeDate(System, Year, Month, 1, First));
    const int Days = DaysInMonth(System, Year, Month);
    TCalendarGrid G(First + Days / 2);
    G.SetSystem(System);
    G.SetStartOfWeek(StartOfWeek);
    ASSERT_EQ(G.ShownMonthDays(), Days);
    int Shown = 0;
    for (int Row = 1; Row < TCalendarGrid::RowCount; ++Row)
        for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col) {
            const int Day = G.DayForCell(Col, Row);
            if (!Day) continue;
            ++Shown;
            const TDateTime Date = G.CellDate(Col, Row);
            ASSERT_EQ(Date, First + (Day - 1));
            ASSERT_EQ(SplitDate(System, Date), (TCalendarDay{Year, Month, Day}));
            ASSERT_EQ(G.CellText(Col, 0), TCalendarGrid::ShortDayName(DayOfWeek0(Date)));
            ASSERT_EQ(G.CellText(Col, Row), IntToStr(Day));
            int C = -1, R = -1;
            ASSERT_TRUE(G.CellForDay(Day, C, R));
            ASSERT_TRUE(C == Col && R == Row);
            if (Day == 1) {
                ASSERT_EQ(Row, 1);
            }
        }
    ASSERT_EQ(Shown, Days);
}

TEST(CalendarSystems, RoundTripOverEveryCellOfEachCalendar)
{
    const std::pair<TCalendarSystem, std::vector<int>> Years[] = {
        {S::Persian, {1, 2, 1354, 1403, 1404, 1405, 1408, 9377}},
        {S::IslamicCivil, {1, 2, 1445, 1446, 1447, 10314}},
        {S::ThaiSolar, {544, 2567, 2570, 2571, 10542}},
    };
    for (const auto& [System, List] : Years)
        for (int Year : List)
            for (int Month = 1; Month <= 12; ++Month)
                for (int Start = 0; Start < 7; Start += 3) CheckShownMonth(System, Year, Month, Start);
}

struct TStepCase {
    TCalendarSystem System;
    TCalendarDay From;
    void (TCalendarGrid::*Step)();
    TCalendarDay To;
};

// Month and year steps in the calendar's own months, the day lowered to a shorter month's last.
TEST(CalendarSystems, StepsKeepTheDayInTheCalendarsMonths)
{
    const TStepCase Cases[] = {
        {S::Persian, {1405, 6, 31}, &TCalendarGrid::NextMonth, {1405, 7, 30}},
        {S::Persian, {1405, 1, 1}, &TCalendarGrid::PrevMonth, {1404, 12, 1}},
        {S::Persian, {1404, 12, 29}, &TCalendarGrid::NextMonth, {1405, 1, 29}},
        {S::Persian, {1403, 12, 30}, &TCalendarGrid::NextYear, {1404, 12, 29}},
        {S::Persian, {1404, 3, 10}, &TCalendarGrid::PrevYear, {1403, 3, 10}},
        {S::IslamicCivil, {1445, 12, 29}, &TCalendarGrid::NextMonth, {1446, 1, 29}},
        {S::IslamicCivil, {1445, 1, 30}, &TCalendarGrid::NextMonth, {1445, 2, 29}},
        {S::IslamicCivil, {1446, 1, 30}, &TCalendarGrid::PrevMonth, {1445, 12, 30}},  // 1445 is leap
        {S::ThaiSolar, {2571, 2, 29}, &TCalendarGrid::NextYear, {2572, 2, 28}},
        {S::ThaiSolar, {2570, 1, 31}, &TCalendarGrid::NextMonth, {2570, 2, 28}},
    };
    for (const TStepCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << CalendarSystemName(C.System) << ' ' << C.From.Year << '-' << C.From.Month
                                        << '-' << C.From.Day);
        TDateTime Start = 0;
        ASSERT_TRUE(TryEncodeDate(C.System, C.From.Year, C.From.Month, C.From.Day, Start));
        TCalendarGrid G(Start);
        G.SetSystem(C.System);
        int Changes = 0;
        G.OnChange = [&] { ++Changes; };
        (G.*C.Step)();
        EXPECT_EQ((TCalendarDay{G.ShownYear(), G.ShownMonth(), G.ShownDay()}), C.To);
        EXPECT_EQ(SplitDate(C.System, G.Date()), C.To);
        EXPECT_GE(Changes, 1);
    }
}

// The limits and the calendar's ends hold a step as they do in the Gregorian grid; a click and
// a key pick the cell's own day.
TEST(CalendarSystems, LimitsEndsClicksAndKeys)
{
    TDateTime Start = 0;
    ASSERT_TRUE(TryEncodeDate(S::Persian, 1405, 10, 25, Start));
    TCalendarGrid G(Start);
    G.SetSystem(S::Persian);
    std::vector<bool> Limits;
    G.OnLimit = [&](bool Max) { Limits.push_back(Max); };
    G.SetLimits(0, Start + 10);  // 5 Bahman
    G.NextMonth();
    EXPECT_EQ(G.Date(), Start + 10);
    EXPECT_EQ(Limits, std::vector<bool>{true});

    int Col = 0, Row = 0;
    ASSERT_TRUE(G.CellForDay(1, Col, Row));  // 1 Bahman
    G.SelectCell(Col, Row);
    EXPECT_EQ(G.ShownDay(), 1);
    EXPECT_EQ(G.Date(), Start + 6);
    EXPECT_TRUE(G.MoveCurrent(0, 1));  // 8 Bahman lies beyond the limit
    EXPECT_EQ(G.ShownDay(), 5);
    EXPECT_EQ(Limits, (std::vector<bool>{true, true}));
    EXPECT_TRUE(G.MoveCurrent(-1, 0));
    EXPECT_EQ(G.ShownDay(), 4);

    // 31 December 9999 is in Islamic year 10315: a step past it with no limit changes nothing.
    TCalendarGrid End(EncodeDate(9999, 12, 31));
    End.SetSystem(S::IslamicCivil);
    std::vector<bool> Blocked;
    End.OnBlocked = [&](bool AtEnd) { Blocked.push_back(AtEnd); };
    End.NextMonth();
    End.NextYear();
    EXPECT_EQ(End.Date(), EncodeDate(9999, 12, 31));
    EXPECT_EQ(Blocked, (std::vector<bool>{true, true}));
    TCalendarGrid Begin(EncodeDate(1, 1, 3));
    Begin.SetSystem(S::Persian);
    Begin.OnBlocked = [&](bool AtEnd) { Blocked.push_back(AtEnd); };
    Begin.PrevYear();
    EXPECT_EQ(Begin.Date(), EncodeDate(1, 1, 3));
    EXPECT_EQ(Blocked.back(), false);
}

}  // namespace
