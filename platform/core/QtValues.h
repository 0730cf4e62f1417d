#pragma once
// Qt's value types as the class library's: what a Qt program hands the component and what it
// gets back, converted here so that the component only passes them on.
#include <QDate>
#include <QLocale>
#include <QMap>
#include <QString>
#include <vector>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

// The date of years 1 to 9999; throws EDateError naming What for an invalid date or one beyond
// them (never wrapped).
SORVEL_EXPORT TDateTime DateOfQDate(const QDate& Value, const char* What);
// The QDate of Year, Month, Day; an invalid one when they are no date of years 1 to 9999.
SORVEL_EXPORT QDate DateAsQDate(int Year, int Month, int Day);
SORVEL_EXPORT QDate DateAsQDate(TDateTime Value);
// "YYYY-MM-DD" for a date, empty for a null one; throws EDateError as DateOfQDate.
SORVEL_EXPORT String IsoTextOrEmpty(const QDate& Value, const char* What);
// An ISO date text as a QDate; a null one for empty or other text.
SORVEL_EXPORT QDate IsoAsQDate(const String& Text);

inline String FromQString(const QString& Value) { return Value.toStdString(); }
inline QString ToQString(const String& Value) { return QString::fromStdString(Value); }

// The name TLocale reads ("de_DE"); empty for the C locale, which gives the English dialog.
SORVEL_EXPORT String LocaleName(const QLocale& Value);
// Monday 0 to Sunday 6, the class library's order of days.
SORVEL_EXPORT int WeekdayFromMonday(Qt::DayOfWeek Day);

// Marked days as "YYYY-MM-DD:note" entries, in date order; throws EDateError for a key that is
// no date of years 1 to 9999.
SORVEL_EXPORT std::vector<String> MarkEntries(const QMap<QDate, QString>& Marks);

}  // namespace Sorvel
