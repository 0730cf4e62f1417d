/*
 * Converts dates, locales, weekdays and marked days between Qt's types and the library's.
 * TryEncodeDate decides in both directions which dates exist; a bad date coming from Qt throws,
 * while one going to Qt becomes an invalid QDate.
 */
#include "sorvel/core/QtValues.h"

namespace Sorvel {

TDateTime DateOfQDate(const QDate& Value, const char* What)
{
    TDateTime Date = 0;
    if (Value.isValid() && TryEncodeDate(Value.year(), Value.month(), Value.day(), Date)) return Date;
    // Qt writes no ISO text for a year past 9999: the parts as they are.
    const String Shown = Value.isValid() ? FromQString(QString("%1-%2-%3")
                                                           .arg(Value.year(), 4, 10, QChar('0'))
                                                           .arg(Value.month(), 2, 10, QChar('0'))
                                                           .arg(Value.day(), 2, 10, QChar('0')))
                                         : String("an invalid date");
    throw EDateError(String(What) + ": " + Shown + " is no date between 0001-01-01 and 9999-12-31");
}

QDate DateAsQDate(int Year, int Month, int Day)
{
    TDateTime Date = 0;
    return TryEncodeDate(Year, Month, Day, Date) ? QDate(Year, Month, Day) : QDate();
}

QDate DateAsQDate(TDateTime Value)
{
    // A value below 1 stands for no date and is not handed to DecodeDate.
    if (Value < 1) return {};
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Value, Year, Month, Day);
    return DateAsQDate(Year, Month, Day);
}

String IsoTextOrEmpty(const QDate& Value, const char* What)
{
    if (Value.isNull()) return {};
    // Called only for its exception; the result is not needed.
    DateOfQDate(Value, What);
    return FromQString(Value.toString(Qt::ISODate));
}

QDate IsoAsQDate(const String& Text)
{
    // Text of any other length is turned away before Qt parses it.
    return Text.size() == 10 ? QDate::fromString(ToQString(Text), Qt::ISODate) : QDate();
}

String LocaleName(const QLocale& Value)
{
    return Value.language() == QLocale::C ? String() : FromQString(Value.name());
}

// Qt counts Monday as 1 and Sunday as 7: (1 + 6) % 7 is 0 and (7 + 6) % 7 is 6.
int WeekdayFromMonday(Qt::DayOfWeek Day) { return (int(Day) + 6) % 7; }

std::vector<String> MarkEntries(const QMap<QDate, QString>& Marks)
{
    std::vector<String> Entries;
    Entries.reserve(size_t(Marks.size()));
    for (auto It = Marks.cbegin(); It != Marks.cend(); ++It) {
        // One bad key throws, and no entries are returned.
        DateOfQDate(It.key(), "MarkedDays");
        Entries.push_back(FromQString(It.key().toString(Qt::ISODate)) + ":" + FromQString(It.value()));
    }
    return Entries;
}

}  // namespace Sorvel
