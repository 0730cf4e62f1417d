#pragma once
// Reading a date as a person types it. Knows nothing of Qt: a locale's own forms are read in
// the forms layer and handed here as numbers in the locale's order.
#include <optional>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

// The parts of a date as typed; a part not typed is empty. A year is kept as typed, also
// outside 1 to 9999, so that such a text can be told apart from one that is no date at all.
struct TTypedDate {
    std::optional<int> Year, Month, Day;
};

// The order of day, month and year in a date written in numbers.
enum class TFieldOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Reads Text as numbers (1960-03-14, 14.3.1960, 3/14/60, 19600314, 1960-03, 14.3.), any of
// space - / . , between them, or, with EnglishNames, as English words for the month ("March 14,
// 1960", "14th Mar 1960", "Sept 1960", "March"). Numbers go in Order, except that a first number
// of three or four digits is the year (year, month, day) and a number alone is a year. A year of
// two digits beside a month is read as the C library's %y reads it (CenturyYear). Empty when
// Text is none of these.
SORVEL_EXPORT std::optional<TTypedDate> ReadDateText(const String& Text, TFieldOrder Order, bool EnglishNames);

// A short year as spreadsheets and desktops read one: 30 to 99 in the 1900s, 0 to 29 in the
// 2000s, so that a birth date's "60" is 1960 and this decade's "26" is 2026.
SORVEL_EXPORT int CenturyYear(int TwoDigits);

enum class TDateReading { Date, NoDate, OutOfRange, OutOfLimits };

// The typed parts completed from Shown: a part not typed is Shown's, a day not typed lowered to
// the last of the month where that month is shorter (29 February 1960 and "1961" give 28 February
// 1961). NoDate for a month or day that does not exist, OutOfRange for a year outside 1 to 9999;
// Date is set only for TDateReading::Date.
SORVEL_EXPORT TDateReading CompleteDate(const TTypedDate& Typed, TDateTime Shown, TDateTime& Date);

// A date in ISO 8601's calendar form, "2026-12-25"; the year in four digits.
SORVEL_EXPORT String IsoDateText(TDateTime Date);
// Reads "YYYY-MM-DD" (nothing before or after it) into a date of years 1 to 9999; false for
// any other text or no such day.
SORVEL_EXPORT bool TryIsoDate(const String& Text, TDateTime& Date);
// Reads "YYYY-MM-DD", alone or followed by ':' and a note ("2026-12-25:Christmas Day"); false
// when Entry does not start with such a date.
SORVEL_EXPORT bool TryDateEntry(const String& Entry, TDateTime& Date, String& Note);

}  // namespace Sorvel
