// Steps at the calendar's first and last day: a limit there holds them as any limit does, and
// with none a step that the date rules ignore says so.
#include <gtest/gtest.h>

#include <functional>

#include "sorvel/calendar/CalendarGrid.h"

using namespace Sorvel;

namespace {

// Each row runs on a fresh grid. Said is compared whole, so a one-character value also proves that
// the step gave exactly one notice, with none of the other kind beside it.
struct TEndCase {
    const char* What;
    int Y, M, D;
    std::function<void(TCalendarGrid&)> Step;
    bool Limits;       // min 0001-01-01, max 9999-12-31
    int Y2, M2, D2;    // where it lands
    const char* Said;  // '<' '>' a limit held at, '[' ']' blocked with no limit there
};

TEST(CalendarEnds, StepsHeldAtTheFirstAndLastDay)
{
    // Only the sign of N counts: a negative number is one step back, zero or more is one step
    // forward.
    const auto Month = [](int N) { return [N](TCalendarGrid& G) { N < 0 ? G.PrevMonth() : G.NextMonth(); }; };
    const auto Year = [](int N) { return [N](TCalendarGrid& G) { N < 0 ? G.PrevYear() : G.NextYear(); }; };
    const auto To = [](double Day) { return [Day](TCalendarGrid& G) { G.StepTo(Day); }; };
    const TDateTime Last = EncodeDate(9999, 12, 31);
    const TEndCase Cases[] = {
        {"previous month, limit on day 1", 1, 1, 1, Month(-1), true, 1, 1, 1, "<"},
        {"previous month lands on day 1", 1, 1, 20, Month(-1), true, 1, 1, 1, "<"},
        {"previous year, limit on day 1", 1, 1, 1, Year(-1), true, 1, 1, 1, "<"},
        {"previous year from March of year 1", 1, 3, 15, Year(-1), true, 1, 1, 1, "<"},
        {"next month, limit on the last day", 9999, 12, 31, Month(1), true, 9999, 12, 31, ">"},
        {"next month lands on the last day", 9999, 12, 5, Month(1), true, 9999, 12, 31, ">"},
        {"next year, limit on the last day", 9999, 6, 15, Year(1), true, 9999, 12, 31, ">"},
        {"the day before day 1", 1, 1, 1, To(0), true, 1, 1, 1, "<"},
        {"the day after the last", 9999, 12, 31, To(Last + 1), true, 9999, 12, 31, ">"},
        {"previous year, no limit", 1, 6, 15, Year(-1), false, 1, 6, 15, "["},
        {"the day before day 1, no limit", 1, 1, 1, To(0), false, 1, 1, 1, "["},
        {"the day after the last, no limit", 9999, 12, 31, To(Last + 1), false, 9999, 12, 31, "]"},
    };
    for (const TEndCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TCalendarGrid G(EncodeDate(C.Y, C.M, C.D));
        // Day number 1.0 is 1 January of year 1, which is why To(0) asks for the day before it and
        // Last + 1 for the day after the end.
        if (C.Limits) G.SetLimits(1.0, Last);
        String Said;
        int Changes = 0;
        G.OnChange = [&] { ++Changes; };
        G.OnLimit = [&](bool Max) { Said += Max ? '>' : '<'; };
        G.OnBlocked = [&](bool End) { Said += End ? ']' : '['; };
        EXPECT_NO_THROW(C.Step(G));
        // Packs the date into one number for a single comparison: 1 January of year 1 becomes
        // 10101, and 31 December 9999 becomes 99991231.
        EXPECT_EQ(G.Year() * 10000 + G.Month() * 100 + G.Day(), C.Y2 * 10000 + C.M2 * 100 + C.D2);
        EXPECT_EQ(Said, C.Said);
        // A step that is held but still moves the date announces one change, as from 20 January of
        // year 1 to the 1st; a step that stays put announces none.
        EXPECT_EQ(Changes, C.Y == C.Y2 && C.M == C.M2 && C.D == C.D2 ? 0 : 1);
    }
}

}  // namespace
