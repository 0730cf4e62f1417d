#pragma once
// The calendars a dialog can show: the day a date is in each, and back. The Thai solar calendar
// is the Gregorian one with the Buddhist era's years (543 more).
#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

enum class TCalendarSystem { Gregorian, Persian, IslamicCivil, ThaiSolar };

struct TCalendarDay {
    int Year = 0, Month = 0, Day = 0;  // all 0 for a value with no day (below 1.0)
    bool operator==(const TCalendarDay& O) const { return Year == O.Year && Month == O.Month && Day == O.Day; }
};

// "gregorian", "persian", "islamic-civil", "thai"; the same names are read back, with "jalali"
// and "buddhist" besides. False for any other name.
SORVEL_EXPORT const char* CalendarSystemName(TCalendarSystem System);
SORVEL_EXPORT bool CalendarSystemFromName(const String& Name, TCalendarSystem& System);

SORVEL_EXPORT TCalendarDay SplitDate(TCalendarSystem System, TDateTime Date);
// The date of a day of the calendar; false for a day it does not have. The result may lie
// outside 1..9999 of the Gregorian calendar (the caller's range).
SORVEL_EXPORT bool TryEncodeDate(TCalendarSystem System, int Year, int Month, int Day, TDateTime& Date);
SORVEL_EXPORT int DaysInMonth(TCalendarSystem System, int Year, int Month);
SORVEL_EXPORT int MonthsInYear(TCalendarSystem System, int Year);
// True where the months and their lengths are the Gregorian ones.
inline bool GregorianMonths(TCalendarSystem System)
{
    return System == TCalendarSystem::Gregorian || System == TCalendarSystem::ThaiSolar;
}
// What the calendar adds to a Gregorian year number.
inline int YearOffset(TCalendarSystem System) { return System == TCalendarSystem::ThaiSolar ? 543 : 0; }

}  // namespace Sorvel
