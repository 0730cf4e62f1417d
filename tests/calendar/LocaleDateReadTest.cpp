// A date typed in a locale's own way: its short date in numbers, its long date with the month's
// name, ISO 8601 in any locale, and what is none of these.
#include <gtest/gtest.h>

#include "sorvel/calendar/DateEntry.h"

using namespace Sorvel;

namespace {

struct TCase {
    const char* Locale;
    const char* Text;
    TDateReading Reading;
    int Year = 1960, Month = 3, Day = 14;
};

constexpr auto Ok = TDateReading::Date;
constexpr auto No = TDateReading::NoDate;

// Read against 15 August 2001 shown.
const TCase Cases[] = {
    {"de_DE", "14.3.1960", Ok},
    {"de_DE", "14.03.60", Ok},
    {"de_DE", " 14. 3. 1960 ", Ok},
    {"de_DE", "14. März 1960", Ok},
    {"de_DE", "14. märz 1960", Ok},
    {"de_DE", "1960-03-14", Ok},
    {"de_DE", "14.3.", Ok, 2001},
    {"de_DE", "1960", Ok, 1960, 8, 15},
    {"en_US", "3/14/1960", Ok},
    {"en_US", "March 14, 1960", Ok},
    {"en_US", "14 Mar 1960", Ok},
    {"en_GB", "14/03/1960", Ok},
    {"fr_FR", "14/03/1960", Ok},
    {"fr_FR", "14 mars 1960", Ok},
    {"ja_JP", "1960/3/14", Ok},
    {"ja_JP", "1960年3月14日", Ok},
    {"hu_HU", "1960. 03. 14.", Ok},
    {"ru_RU", "14 марта 1960 г.", Ok},
    {"nl_NL", "14-3-1960", Ok},
    // Arabic-Indic and Persian digits, with or without the short date's direction marks
    {"ar_EG", "١٤/٣/١٩٦٠", Ok},
    {"ar_EG", "\u0661\u0664\u200F/\u0663\u200F/\u0661\u0669\u0666\u0660", Ok},
    {"ar_EG", "14/3/1960", Ok},
    {"fa_IR", "۱۹۶۰/۳/۱۴", Ok},
    // no date
    {"de_DE", "March 14, 1960", No},
    {"de_DE", "14.13.1960", No},
    {"de_DE", "31.2.1960", No},
    {"de_DE", "Mär", No},
    {"en_US", "14/3/1960", No},
    {"ja_JP", "14/3/1960", No},
    // outside the calendar's years
    {"de_DE", "14.3.10000", TDateReading::OutOfRange},
    {"de_DE", "0", TDateReading::OutOfRange},
};

TEST(LocaleDateRead, ShortAndLongDatesOfEachLocale)
{
    const TDateTime Shown = EncodeDate(2001, 8, 15);
    for (const TCase& C : Cases) {
        TDateTime Date = 0;
        const TDateReading Reading = ReadTypedDate(C.Text, TLocale(C.Locale), false, Shown, Date);
        EXPECT_EQ(Reading, C.Reading) << C.Locale << " \"" << C.Text << '"';
        if (Reading == Ok && C.Reading == Ok) {
            EXPECT_EQ(Date, EncodeDate(C.Year, C.Month, C.Day)) << C.Locale << ' ' << C.Text;
        }
    }
}

}  // namespace

namespace {

struct TCalendarCase {
    const char* Locale;
    TCalendarSystem Calendar;
    const char* Text;
    TDateReading Reading;
    int Year = 0, Month = 0, Day = 0;  // Gregorian
};

// In another calendar the parts typed are that calendar's; read against Friday 15 January 2027
// shown (25 Dey 1405, 2570 in the Buddhist era).
TEST(LocaleDateRead, TheCalendarsOwnParts)
{
    const TCalendarCase Cases[] = {
        {"fa_IR", TCalendarSystem::Persian, "۱۴۰۵/۱۱/۱", Ok, 2027, 1, 21},
        {"fa_IR", TCalendarSystem::Persian, "1405/11/1", Ok, 2027, 1, 21},
        {"fa_IR", TCalendarSystem::Persian, "۲۵ دی ۱۴۰۵", Ok, 2027, 1, 15},
        {"fa_IR", TCalendarSystem::Persian, "1404", Ok, 2026, 1, 15},
        {"fa_IR", TCalendarSystem::Persian, "1405/12/30", No},  // 1405 is no leap year
        {"fa_IR", TCalendarSystem::Persian, "9999/1/1", TDateReading::OutOfRange},
        {"", TCalendarSystem::Persian, "11/1/1405", Ok, 2027, 1, 21},
        {"ar_SA", TCalendarSystem::IslamicCivil, "1/9/1448", Ok, 2027, 2, 8},
        {"th_TH", TCalendarSystem::ThaiSolar, "15/1/2570", Ok, 2027, 1, 15},
        {"th_TH", TCalendarSystem::ThaiSolar, "15 มกราคม 2570", Ok, 2027, 1, 15},
        {"th_TH", TCalendarSystem::ThaiSolar, "15/1/543", TDateReading::OutOfRange},
    };
    const TDateTime Shown = EncodeDate(2027, 1, 15);
    for (const TCalendarCase& C : Cases) {
        TDateTime Date = 0;
        const TDateReading Reading =
            ReadTypedDate(C.Text, TLocale(C.Locale).InCalendar(C.Calendar), false, Shown, Date);
        EXPECT_EQ(Reading, C.Reading) << C.Locale << " \"" << C.Text << '"';
        if (Reading == Ok && C.Reading == Ok) {
            EXPECT_EQ(Date, EncodeDate(C.Year, C.Month, C.Day)) << C.Text;
        }
    }
}

}  // namespace
