#pragma once
// The words a screen reader speaks for dates. Private to platform/a11y.
#include <QString>

#include "sorvel/calendar/CalendarGrid.h"
#include "sorvel/forms/Locale.h"

namespace Sorvel::Accessibility {

// "Saturday, 23 May 1992"; empty for a value with no day to speak of. Fixed English, as the
// grid's own weekday row is, unless a locale is given: then its long date.
QString SpokenDate(TDateTime Date, const TLocale& Locale = {});
// A day of the grid as a screen reader names it: its date, then "today", "unavailable" and its
// note where they apply ("Friday, 25 December 2026, today, Christmas Day").
QString SpokenDay(const TCalendarGrid& Grid, TDateTime Date, const TLocale& Locale = {});
// "Week 52", the name of a row's header.
QString SpokenWeek(int Week, const TLocale& Locale = {});
// "Sunday" for 0 up to "Saturday" for 6, or the locale's name of the day.
QString DayName(int DayOfWeek0, const TLocale& Locale = {});

}  // namespace Sorvel::Accessibility
