// The ISO week numbers of the grid's rows.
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

TEST(CalendarGridWeeks, IsoWeeksAtTheTurnOfTheYear)
{
    struct {
        Ymd Date;
        int Week;
    } const Cases[] = {
        {{2015, 1, 1}, 1},     // a Thursday: its week is the year's first
        {{2016, 1, 1}, 53},    // a Friday: still the last week of 2015
        {{2017, 1, 1}, 52},    // a Sunday: the last week of 2016
        {{2017, 1, 2}, 1},     // ... and the Monday after starts week 1
        {{2015, 12, 31}, 53},  // 2015 has 53 weeks
        {{2020, 12, 31}, 53},  // so has 2020, a leap year starting on Wednesday
        {{2019, 12, 30}, 1},   // a Monday that is in 2020's first week
        {{1, 1, 1}, 1},        // year 1 starts on a Monday
        {{9999, 12, 31}, 52},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TCalendarGrid::IsoWeek(EncodeDate(C.Date.Y, C.Date.M, C.Date.D)), C.Week) << C.Date;
}

// Every day of the calendar against Qt's own week numbers.
TEST(CalendarGridWeeks, EveryDayAgreesWithQtsWeekNumber)
{
    const TDateTime Last = EncodeDate(9999, 12, 31);
    int Year = 0, Month = 0, Day = 0;
    for (TDateTime D = 1.0; D <= Last; D += 1.0) {
        DecodeDate(D, Year, Month, Day);
        ASSERT_EQ(TCalendarGrid::IsoWeek(D), QDate(Year, Month, Day).weekNumber()) << IsoDateText(D);
    }
}

// Each row's number is the week most of its seven days belong to, whatever day the week starts on.
TEST(CalendarGridWeeks, RowsTakeTheWeekOfMostOfTheirDays)
{
    for (int Start = 0; Start < 7; ++Start)
        for (const Ymd& Month : {Ymd{2016, 1, 1}, Ymd{2020, 12, 1}, Ymd{2026, 6, 1}, Ymd{1, 1, 1}, Ymd{9999, 12, 1}}) {
            TCalendarGrid G(EncodeDate(Month.Y, Month.M, Month.D));
            G.SetStartOfWeek(Start);
            for (int Row = 1; Row < TCalendarGrid::RowCount; ++Row) {
                int Col = 0;
                while (Col < TCalendarGrid::ColCount && !G.DayForCell(Col, Row)) ++Col;
                if (Col == TCalendarGrid::ColCount) {
                    EXPECT_EQ(G.WeekForRow(Row), 0);
                    continue;
                }
                std::map<int, int> Days;  // week (with its year) -> days of the row in it
                const TDateTime RowStart = G.CellDate(Col, Row) - Col;
                for (int c = 0; c < TCalendarGrid::ColCount; ++c)
                    if (const TDateTime D = RowStart + c; D >= 1.0) {
                        const QDate Q = QDate(1, 1, 1).addDays(qint64(D) - 1);
                        int WeekYear = 0;
                        const int Week = Q.weekNumber(&WeekYear);
                        ++Days[WeekYear * 100 + Week];
                    }
                const auto Most = std::max_element(Days.begin(), Days.end(),
                                                   [](const auto& A, const auto& B) { return A.second < B.second; });
                EXPECT_EQ(G.WeekForRow(Row), Most->first % 100) << Month << " from " << Start << " row " << Row;
            }
        }
}

}  // namespace
