/*
 * Converts between the program's day numbers and year, month and day in several calendars. Systems
 * with Gregorian months use the runtime's own date routines with a shifted year; the others go
 * through QCalendar, with the Julian day as the common count. A separate table maps systems to
 * names and back.
 */
#include "sorvel/forms/CalendarSystem.h"

#include <QCalendar>
#include <QDate>
#include <cmath>

namespace Sorvel {

namespace {
// The Julian day of our day 0.
qint64 JulianDayOfZero()
{
    // Both counts advance by one a day, so the difference at a single date serves for all dates;
    // it is computed once.
    static const qint64 Zero = QDate(1, 1, 1).toJulianDay() - qint64(EncodeDate(1, 1, 1));
    return Zero;
}

QCalendar Of(TCalendarSystem System)
{
    switch (System) {
    case TCalendarSystem::Persian: return QCalendar(QCalendar::System::Jalali);
    case TCalendarSystem::IslamicCivil: return QCalendar(QCalendar::System::IslamicCivil);
    default: return QCalendar(QCalendar::System::Gregorian);
    }
}

struct TName {
    const char* Name;
    TCalendarSystem System;
};
// Order matters: CalendarSystemName returns the first match, so a system's main name must stand
// before its alias.
constexpr TName Names[] = {{"gregorian", TCalendarSystem::Gregorian},
                           {"persian", TCalendarSystem::Persian},
                           {"islamic-civil", TCalendarSystem::IslamicCivil},
                           {"thai", TCalendarSystem::ThaiSolar},
                           {"jalali", TCalendarSystem::Persian},
                           {"buddhist", TCalendarSystem::ThaiSolar}};
}  // namespace

const char* CalendarSystemName(TCalendarSystem System)
{
    for (const TName& N : Names)
        if (N.System == System) return N.Name;
    return "gregorian";
}

bool CalendarSystemFromName(const String& Name, TCalendarSystem& System)
{
    for (const TName& N : Names)
        if (Name == N.Name) {
            System = N.System;
            return true;
        }
    return false;
}

TCalendarDay SplitDate(TCalendarSystem System, TDateTime Date)
{
    if (Date < 1.0) return {};
    if (GregorianMonths(System)) {
        TCalendarDay Day;
        DecodeDate(Date, Day.Year, Day.Month, Day.Day);
        Day.Year += YearOffset(System);
        return Day;
    }
    // The floor drops the time of day, since QDate counts whole days.
    const QCalendar::YearMonthDay Parts =
        Of(System).partsFromDate(QDate::fromJulianDay(qint64(std::floor(Date)) + JulianDayOfZero()));
    return {Parts.year, Parts.month, Parts.day};
}

bool TryEncodeDate(TCalendarSystem System, int Year, int Month, int Day, TDateTime& Date)
{
    // Thai year 2567 is looked up as 2567 - 543 = 2024.
    if (GregorianMonths(System)) return TryEncodeDate(Year - YearOffset(System), Month, Day, Date);
    const QDate Found = Of(System).dateFromParts(Year, Month, Day);
    if (!Found.isValid()) return false;
    Date = TDateTime(Found.toJulianDay() - JulianDayOfZero());
    return true;
}

int DaysInMonth(TCalendarSystem System, int Year, int Month)
{
    if (GregorianMonths(System)) return DaysInMonth(Year - YearOffset(System), Month);
    // QCalendar takes the month before the year, the reverse of this function.
    return Of(System).daysInMonth(Month, Year);
}

// The Thai year needs no offset here, as a Gregorian year has 12 months whatever its number.
int MonthsInYear(TCalendarSystem System, int Year) { return Of(System).monthsInYear(Year); }

}  // namespace Sorvel
