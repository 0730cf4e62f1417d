/*
 * Checks dates held as a floating-point day number, where 1 January of year 1 is 1.0 and the
 * fraction is the time of day. Encoding and decoding are first run against each other over the
 * whole calendar, then at its edges, where encoding refuses a date but decoding still gives an
 * answer. The clock tests swap the process-wide time source that Now and Date read, and their
 * fixture puts the system clock back.
 */
#include "sorvel/runtime/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <tuple>

using namespace Sorvel;

namespace {

using Ymd = std::tuple<int, int, int>;

Ymd Split(TDateTime d)
{
    // Starts at -1, which no test expects, so a part that DecodeDate left unwritten shows up;
    // dates before day 1 must come back as zeros.
    int y = -1, m = -1, day = -1;
    DecodeDate(d, y, m, day);
    return {y, m, day};
}

TEST(Date, FirstDayIsOne)
{
    EXPECT_EQ(EncodeDate(1, 1, 1), 1.0);
    EXPECT_EQ(Split(1.0), Ymd(1, 1, 1));
}

TEST(Date, EveryDayRoundTripsWithConsecutiveSerials)
{
    // Counted up by one per day independently of EncodeDate, so a gap or a repeat at a month or
    // year end shows at once.
    TDateTime expected = 1.0;
    int failures = 0;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1, n = DaysInMonth(y, m); d <= n; ++d) {
                const TDateTime v = EncodeDate(y, m, d);
                // Adding 0.999 stays within the same day, so decoding must drop the fraction and
                // not round. Failures are all counted but only the first five printed.
                if ((v != expected || Split(v) != Ymd(y, m, d) || Split(v + 0.999) != Ymd(y, m, d)) && ++failures <= 5)
                    ADD_FAILURE() << y << "-" << m << "-" << d << " -> " << v << ", expected " << expected;
                expected += 1.0;
            }
    EXPECT_EQ(failures, 0);
    // The loop leaves the count one past the last day. 9999 * 365 = 3649635, plus 2424 leap days,
    // gives 3652059.
    EXPECT_EQ(expected - 1.0, 3652059.0);  // days in years 1..9999
}

TEST(Date, LeapYears)
{
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(1992));
    EXPECT_FALSE(IsLeapYear(1993));
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1992, 2), 29);
    EXPECT_EQ(DaysInMonth(1993, 2), 28);
    // A month outside 1 to 12 has 0 days, so no day number can be valid in it.
    EXPECT_EQ(DaysInMonth(1993, 0), 0);
    EXPECT_EQ(DaysInMonth(1993, 13), 0);
    EXPECT_EQ(EncodeDate(2000, 3, 1) - EncodeDate(2000, 2, 28), 2.0);
    EXPECT_EQ(EncodeDate(1900, 3, 1) - EncodeDate(1900, 2, 28), 1.0);
}

TEST(Date, EncodeRejectsDatesThatDoNotExist)
{
    const Ymd bad[] = {{0, 1, 1},     {10000, 1, 1}, {-1, 1, 1},    {1992, 0, 1},  {1992, 13, 1}, {1992, 1, 0},
                       {1992, 1, 32}, {1992, 4, 31}, {1993, 2, 29}, {1900, 2, 29}, {1992, 2, 30}, {1992, 5, -23}};
    for (const auto& [y, m, d] : bad) {
        SCOPED_TRACE(::testing::Message() << y << "-" << m << "-" << d);
        // A marker value: a rejected date must leave the caller's variable as it was.
        TDateTime v = 42.0;
        EXPECT_FALSE(TryEncodeDate(y, m, d, v));
        EXPECT_EQ(v, 42.0);
        try {
            EncodeDate(y, m, d);
            ADD_FAILURE() << "encoded";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        }
    }
    TDateTime v = 0;
    EXPECT_TRUE(TryEncodeDate(9999, 12, 31, v));
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, v));
}

TEST(Date, DecodeOutsideTheEncodableRange)
{
    EXPECT_EQ(Split(EncodeDate(9999, 12, 31) + 1), Ymd(10000, 1, 1));
    // One day to reach 1 January 10000, then 366 for that year.
    EXPECT_EQ(Split(EncodeDate(9999, 12, 31) + 367), Ymd(10001, 1, 1));  // 10000 is a leap year
    // Anything below 1.0 decodes to zeros, and so does NaN, which compares false with every
    // number.
    EXPECT_EQ(Split(0.5), Ymd(0, 0, 0));
    EXPECT_EQ(Split(0.0), Ymd(0, 0, 0));
    EXPECT_EQ(Split(-3), Ymd(0, 0, 0));
    EXPECT_EQ(Split(std::nan("")), Ymd(0, 0, 0));
    EXPECT_EQ(Split(EncodeDate(1992, 5, 23) + 0.75), Ymd(1992, 5, 23));
    // Far beyond any year: no conversion overflow, just some late date.
    EXPECT_GT(std::get<0>(Split(1e300)), 10000);
    EXPECT_GT(std::get<0>(Split(HUGE_VAL)), 10000);
}

// Sunday is 0 and Saturday 6, which matches the whole day number modulo 7: 9999-12-31 is 3652059,
// and that leaves 5, a Friday.
TEST(Date, DayOfWeek)
{
    EXPECT_EQ(DayOfWeek0(EncodeDate(1, 1, 1)), 1);      // Monday
    EXPECT_EQ(DayOfWeek0(EncodeDate(1992, 5, 23)), 6);  // Saturday
    EXPECT_EQ(DayOfWeek0(EncodeDate(1992, 5, 23) + 0.9), 6);
    EXPECT_EQ(DayOfWeek0(EncodeDate(1992, 5, 24)), 0);   // Sunday
    EXPECT_EQ(DayOfWeek0(EncodeDate(2000, 1, 1)), 6);    // Saturday
    EXPECT_EQ(DayOfWeek0(EncodeDate(9999, 12, 31)), 5);  // Friday
}

class Clock : public ::testing::Test {
protected:
    // The installed clock outlives the test body, and some of the lambdas refer to its locals, so
    // it must be removed before another test reads the time.
    void TearDown() override { SetClock(nullptr); }
};

TEST_F(Clock, InstalledClockDrivesNowAndDate)
{
    const TDateTime t = EncodeDate(1992, 5, 31) + 0.75;
    SetClock([t] { return t; });
    EXPECT_EQ(Now(), t);
    EXPECT_EQ(Date(), EncodeDate(1992, 5, 31));
}

// A clock past the calendar's end or before its start reads as that end, never a day that
// cannot be encoded.
TEST_F(Clock, ReadingsOutsideTheCalendarAreHeldAtItsEnds)
{
    const TDateTime Last = EncodeDate(9999, 12, 31), First = EncodeDate(1, 1, 1);
    const struct {
        const char* What;
        TDateTime Reading;
        TDateTime Today;
    } Cases[] = {
        {"the last second of 9999", Last + 86397.0 / 86400.0, Last},
        {"midnight after it", Last + 1.0, Last},
        {"year 40357", Last + 30375.0 * 365.2425, Last},
        {"year 0", 0.5, First},
        {"year -164", -165.0 * 365.2425, First},
        {"not a number", std::nan(""), First},
    };
    for (const auto& C : Cases) {
        SetClock([&C] { return C.Reading; });
        EXPECT_EQ(Date(), C.Today) << C.What;
        EXPECT_GE(Now(), First) << C.What;
        // Strictly below the midnight that ends the last day, since that moment already decodes to
        // year 10000.
        EXPECT_LT(Now(), Last + 1.0) << C.What;
        int Year = 0, Month = 0, Day = 0;
        EXPECT_NO_THROW(DecodeDate(Now(), Year, Month, Day));
        // EncodeDate raises on a date outside the calendar, so this shows that a decoded reading
        // can be encoded again.
        EXPECT_NO_THROW(EncodeDate(Year, Month, Day)) << C.What;
    }
}

TEST_F(Clock, SystemClockIsLocalTime)
{
    // Installed first so that the reset has something to undo; a clock stuck at 1.0 would fail the
    // comparison below.
    SetClock([] { return 1.0; });
    SetClock(nullptr);  // back to the system clock
    const std::time_t before = std::time(nullptr);
    const TDateTime now = Now();
    const TDateTime today = Date();
    std::tm local{};
    localtime_r(&before, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const TDateTime expected = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                               (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
    // Five seconds, as a fraction of a day, allow for the time between the two readings.
    EXPECT_NEAR(now, expected, 5.0 / 86400.0);
    EXPECT_EQ(today, std::floor(today));
    EXPECT_NEAR(today, std::floor(now), 1.0);  // equal unless midnight passed in between
}

}  // namespace
