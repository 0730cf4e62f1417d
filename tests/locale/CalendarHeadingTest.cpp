// The heading in every locale Qt knows, in each calendar, and the weekday names of a header row.
#include <gtest/gtest.h>

#include <QLocale>
#include <set>

#include "sorvel/forms/Locale.h"

using namespace Sorvel;

namespace {

// Qt's long date with its weekday field and what is written beside it: "ddddที่ d MMMM yyyy"
// gives "ที่". Taking the weekday out of such a format leaves it behind.
QString WeekdaysNeighbour(const QString& Format)
{
    const qsizetype At = Format.indexOf("dddd");
    if (At < 0) return {};
    QString Beside;
    for (qsizetype i = At + 4; i < Format.size() && !Format[i].isSpace() && !Format[i].isPunct() && Format[i] != 'd';
         ++i)
        Beside += Format[i];
    return Beside.remove('\'');
}

// Friday 15 January 2027 (and a day of September, whose names are longer) in each locale: its
// day, month and year in the locale's digits, no weekday and no word that joined the weekday.
TEST(CalendarHeading, EveryLocaleHoldsDayMonthYearAndNoWeekday)
{
    const std::pair<TDateTime, int> Days[] = {{EncodeDate(2027, 1, 15), 1}, {EncodeDate(2031, 9, 26), 9}};
    int Checked = 0;
    for (const QLocale& Q : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (Q.language() == QLocale::C) continue;
        const TLocale L(Q.name().toStdString());
        if (L.Empty()) continue;
        const QLocale Same(QString::fromStdString(L.Name()));
        for (const auto& [Date, Month] : Days) {
            int Y = 0, M = 0, D = 0;
            DecodeDate(Date, Y, M, D);
            const QString Text = QString::fromStdString(L.DateText(Date));
            SCOPED_TRACE(L.Name() + ": " + Text.toStdString());
            ++Checked;
            EXPECT_TRUE(Text.contains(QString::fromStdString(L.NumberText(D)))) << "no day";
            EXPECT_TRUE(Text.contains(QString::fromStdString(L.NumberText(Y)))) << "no year";
            // A month in numbers where the locale's long date has it so ("2027年1月15日").
            const bool Numbered = !Same.dateFormat(QLocale::LongFormat).contains("MMM") &&
                                  Text.contains(QString::fromStdString(L.NumberText(Month)));
            const bool Named = Text.contains(Same.monthName(Month)) || Text.contains(Same.standaloneMonthName(Month)) ||
                               Text.contains(QString::fromStdString(L.MonthName(Month)));
            EXPECT_TRUE(Named || Numbered) << "no month";
            const int Weekday = DayOfWeek0(Date);
            EXPECT_FALSE(Text.contains(QString::fromStdString(L.DayName(Weekday, TDayNameForm::Long)))) << "a weekday";
            const QString Beside = WeekdaysNeighbour(Same.dateFormat(QLocale::LongFormat));
            if (!Beside.isEmpty()) {
                EXPECT_FALSE(Text.contains(Beside)) << "the weekday's word " << Beside.toStdString();
            }
        }
    }
    EXPECT_GT(Checked, 500);
}

}  // namespace

namespace {

struct THeadingCase {
    const char* Locale;
    TCalendarSystem Calendar;
    const char* Heading;  // of Friday 15 January 2027
    const char* Spoken;
};

TEST(CalendarHeading, EachCalendarInItsLocaleAndInEnglish)
{
    // Persian digits and the Solar Hijri month; the Buddhist era's year; the Islamic month.
    const THeadingCase Cases[] = {
        {"fa_IR", TCalendarSystem::Persian, "۲۵ دی ۱۴۰۵", "۱۴۰۵ دی ۲۵, جمعه"},
        {"th_TH", TCalendarSystem::ThaiSolar, "15 มกราคม 2570", "วันศุกร์ที่ 15 มกราคม พ.ศ. 2570"},
        {"th_TH", TCalendarSystem::Gregorian, "15 มกราคม 2027", "วันศุกร์ที่ 15 มกราคม 2027"},
        {"ar_SA", TCalendarSystem::IslamicCivil, "٦ شعبان ١٤٤٨ هـ", "الجمعة، ٦ شعبان ١٤٤٨ هـ"},
        {"de_DE", TCalendarSystem::Persian, "25. Déi 1405 AP", "Freitag, 25. Déi 1405 AP"},
        // No locale: the English dialog's names and order, in the calendar's months.
        {"", TCalendarSystem::Persian, "Dey 25, 1405 AP", "Friday, 25 Dey 1405"},
        {"", TCalendarSystem::IslamicCivil, "Shaʻban 6, 1448 AH", "Friday, 6 Shaʻban 1448"},
        {"", TCalendarSystem::ThaiSolar, "January 15, 2570 BE", "Friday, 15 January 2570"},
    };
    for (const THeadingCase& C : Cases) {
        const TLocale L = TLocale(C.Locale).InCalendar(C.Calendar);
        EXPECT_EQ(L.DateText(EncodeDate(2027, 1, 15)), C.Heading) << C.Locale << ' ' << int(C.Calendar);
        EXPECT_EQ(L.SpokenDate(EncodeDate(2027, 1, 15)), C.Spoken) << C.Locale << ' ' << int(C.Calendar);
    }
}

}  // namespace

namespace {

using TWeek = std::array<String, 7>;

TEST(WeekdayHeaders, DistinctNamesFallBackToDistinctStarts)
{
    struct TCase {
        const char* What;
        TWeek Narrow, Short, Long, Expected;
    };
    const TWeek Long{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const TCase Cases[] = {
        {"narrow names that differ stay",
         {"S", "M", "T", "W", "R", "F", "A"},
         {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
         Long,
         {"S", "M", "T", "W", "R", "F", "A"}},
        {"Polish: P twice, so each short name's shortest start no other shares",
         {"N", "P", "W", "Ś", "C", "P", "S"},
         {"niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob."},
         Long,
         {"n", "po", "w", "ś", "c", "pt", "s"}},
        // A name that starts another is kept whole; "Ma" then stands beside "Mar".
        {"a short name inside another",
         {"S", "M", "M", "W", "T", "F", "S"},
         {"Su", "Ma", "Mar", "We", "Th", "Fr", "Sa"},
         Long,
         {"Su", "Ma", "Mar", "W", "T", "F", "Sa"}},
        // A letter with its mark is one character: "é" is not cut after "e".
        {"whole characters",
         {"E", "E", "X", "Y", "Z", "Q", "R"},
         {"e\u0301a", "e\u0301b", "x", "y", "z", "q", "r"},
         Long,
         {"e\u0301a", "e\u0301b", "x", "y", "z", "q", "r"}},
        {"short names alike too: the long ones",
         {"A", "A", "C", "D", "E", "F", "G"},
         {"Ab", "Ab", "Cd", "De", "Ef", "Fg", "Gh"},
         Long,
         Long},
    };
    for (const TCase& C : Cases) EXPECT_EQ(DistinctDayNames(C.Narrow, C.Short, C.Long), C.Expected) << C.What;
}

// Every locale's row of narrow names, as the grid draws them where the short ones do not fit.
TEST(WeekdayHeaders, NoTwoAlikeInAnyLocale)
{
    for (const QLocale& Q : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const TLocale L(Q.name().toStdString());
        std::set<String> Names;
        for (int Day = 0; Day < 7; ++Day) Names.insert(L.DayName(Day, TDayNameForm::Narrow));
        EXPECT_EQ(Names.size(), 7u) << L.Name();
    }
    const TLocale Polish("pl_PL");
    EXPECT_EQ(Polish.DayName(1, TDayNameForm::Narrow), "po");
    EXPECT_EQ(Polish.DayName(5, TDayNameForm::Narrow), "pt");
}

}  // namespace
