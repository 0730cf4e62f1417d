#pragma once
// The words a screen reader speaks for dates. Private to platform/a11y.
#include <QString>

#include "sorvel/calendar/CalendarGrid.h"
#include "sorvel/forms/Locale.h"

namespace Sorvel::Accessibility {

// A day of the grid as a screen reader names it: its date (TLocale::SpokenDate), then "today", "unavailable" and its
// note where they apply ("Friday, 25 December 2026, today, Christmas Day").
QString SpokenDay(const TCalendarGrid& Grid, TDateTime Date, const TLocale& Locale = {});
// "Week 52", the name of a row's header.
QString SpokenWeek(int Week, const TLocale& Locale = {});

}  // namespace Sorvel::Accessibility
