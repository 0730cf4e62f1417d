// Dates as a person types them, read and completed from the date shown.
#include "sorvel/runtime/DateText.h"

#include <gtest/gtest.h>

using namespace Sorvel;

namespace {

constexpr auto DMY = TFieldOrder::DayMonthYear;
constexpr auto MDY = TFieldOrder::MonthDayYear;
constexpr auto YMD = TFieldOrder::YearMonthDay;

// NoDate covers two refusals alike: text that ReadDateText gives nothing for, and parts that
// CompleteDate makes no date of; a row does not tell which step refused.
struct TCase {
    const char* Text;
    TFieldOrder Order;
    TDateReading Reading;
    // Stay zero in rows that expect a refusal; EncodeDate gets them only where row and code both
    // say Date.
    int Year = 0, Month = 0, Day = 0;  // for TDateReading::Date
};

constexpr auto Ok = TDateReading::Date;
constexpr auto No = TDateReading::NoDate;
constexpr auto Range = TDateReading::OutOfRange;

// Read against 29 February 1960 shown, so that completing a typed part shows.
const TCase Cases[] = {
    // ISO 8601, in any order of the dialog
    {"1960-03-14", MDY, Ok, 1960, 3, 14},
    {"1960-03-14", DMY, Ok, 1960, 3, 14},
    {" 1960-3-4 ", DMY, Ok, 1960, 3, 4},
    {"19600314", MDY, Ok, 1960, 3, 14},
    {"0060-03-14", MDY, Ok, 60, 3, 14},
    {"1960-03", MDY, Ok, 1960, 3, 29},
    {"1961-02", MDY, Ok, 1961, 2, 28},
    // numbers in the dialog's order, short years
    {"3/14/1960", MDY, Ok, 1960, 3, 14},
    {"14/3/1960", DMY, Ok, 1960, 3, 14},
    {"14.03.60", DMY, Ok, 1960, 3, 14},
    {"3/14/05", MDY, Ok, 2005, 3, 14},
    {"60/3/14", YMD, Ok, 1960, 3, 14},
    {"1960. 03. 14.", DMY, Ok, 1960, 3, 14},
    {"14.3.", DMY, Ok, 1960, 3, 14},
    {"3/14", MDY, Ok, 1960, 3, 14},
    {"3 1961", DMY, Ok, 1961, 3, 29},
    // English words
    {"March 14, 1960", MDY, Ok, 1960, 3, 14},
    {"14 March 1960", MDY, Ok, 1960, 3, 14},
    {"mar 14 1960", DMY, Ok, 1960, 3, 14},
    {"14th Mar 1960", MDY, Ok, 1960, 3, 14},
    {"March 1st, 1961", MDY, Ok, 1961, 3, 1},
    {"1960 March 14", MDY, Ok, 1960, 3, 14},
    {"Sept 1961", MDY, Ok, 1961, 9, 29},
    {"DEC 25", MDY, Ok, 1960, 12, 25},
    {"March", MDY, Ok, 1960, 3, 29},
    {"14 Feb 61", DMY, Ok, 1961, 2, 14},
    // a year alone: the same day and month, the day lowered where the month is shorter
    {"1964", MDY, Ok, 1964, 2, 29},
    {"1961", MDY, Ok, 1961, 2, 28},
    {"60", MDY, Ok, 60, 2, 29},
    // no date
    {"", MDY, No},
    {" - ", MDY, No},
    {"hello", MDY, No},
    {"14/3/1960", MDY, No},
    {"1960-13-01", MDY, No},
    {"1960-02-30", MDY, No},
    {"February 30, 1960", MDY, No},
    {"1960-03-14-2", MDY, No},
    {"March April 1960", MDY, No},
    {"Ma 14 1960", MDY, No},
    {"Marchy 14 1960", MDY, No},
    {"14 th March", MDY, No},
    {"14th/3/1960", DMY, No},
    {"1960 14 March", MDY, No},
    {"1960_03_14", MDY, No},
    {"1960-03-14T10:00", MDY, No},
    {"123/45/6", MDY, No},
    {"14 März 1960", DMY, No},
    // outside the calendar's years
    {"0", MDY, Range},
    {"10000", MDY, Range},
    {"0000-03-14", MDY, Range},
    {"10000-01-01", MDY, Range},
    {"March 14, 12345", MDY, Range},
    {"99999999999999999999", MDY, Range},
};

// Each row goes through both steps: ReadDateText takes the typed parts, with month names allowed,
// and CompleteDate fills the missing ones from Shown.
TEST(DateText, ReadsAndCompletes)
{
    // A leap day shows both rules at once: "1960-03" names no day and takes 29, while "1961-02"
    // has the 29 lowered to 28, the last day of that February.
    const TDateTime Shown = EncodeDate(1960, 2, 29);
    for (const TCase& C : Cases) {
        const std::optional<TTypedDate> Typed = ReadDateText(C.Text, C.Order, true);
        // New for each row, so that a date left by the row before cannot pass for this one's.
        TDateTime Date = 0;
        const TDateReading Reading = Typed ? CompleteDate(*Typed, Shown, Date) : TDateReading::NoDate;
        EXPECT_EQ(Reading, C.Reading) << '"' << C.Text << '"';
        if (Reading == Ok && C.Reading == Ok) {
            EXPECT_EQ(Date, EncodeDate(C.Year, C.Month, C.Day)) << C.Text;
        }
    }
}

TEST(DateText, MonthNamesOnlyWhenAsked)
{
    EXPECT_FALSE(ReadDateText("March 14, 1960", DMY, false));
    // Has to end the test on failure: the next line dereferences the result, which is undefined
    // for an empty optional.
    ASSERT_TRUE(ReadDateText("14.3.1960", DMY, false));
    EXPECT_EQ(ReadDateText("14.3.1960", DMY, false)->Day, 14);
}

// Two digits up to 29 fall in the 2000s, 30 to 99 in the 1900s; both sides of the turn and both
// ends are checked. In the table "3/14/05" thus gives 2005, but "60" alone stays the year 60.
TEST(DateText, ShortYearsTurnAtThirty)
{
    EXPECT_EQ(CenturyYear(29), 2029);
    EXPECT_EQ(CenturyYear(30), 1930);
    EXPECT_EQ(CenturyYear(0), 2000);
    EXPECT_EQ(CenturyYear(99), 1999);
}

TEST(IsoDates, ReadAndWritten)
{
    TDateTime D = 0;
    EXPECT_TRUE(TryIsoDate("2026-12-25", D));
    EXPECT_EQ(D, EncodeDate(2026, 12, 25));
    EXPECT_EQ(IsoDateText(D), "2026-12-25");
    EXPECT_EQ(IsoDateText(EncodeDate(1, 1, 1)), "0001-01-01");
    // "+026-12-25" and "2026-1-125" are ten characters long like a good date, so a check of the
    // length alone would let them through. The trailing blank is refused here, though ReadDateText
    // takes blanks around a date.
    for (const char* Bad : {"2026-13-01", "2026-02-29", "0000-01-01", "26-12-25", "2026-12-25 ", "2026/12/25",
                            "+026-12-25", "2026-1-125", ""})
        EXPECT_FALSE(TryIsoDate(Bad, D)) << Bad;
}

}  // namespace
