#pragma once
// A locale's way of writing dates and numbers, and our own texts in its language: Qt's locale
// data (CLDR) and the translations compiled into the library.
#include <array>
#include <memory>
#include <optional>

#include "sorvel/forms/CalendarSystem.h"
#include "sorvel/runtime/DateText.h"
#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

enum class TDayNameForm { Long, Short, Narrow };

struct TLocaleData;

// A week's names for a row of headers with no two alike: the narrow ones where they differ
// ("P W Ś C P S N" in Polish do not), else each short name cut to its shortest start that no
// other short name begins with, in whole characters ("pon." and "pt." give "po" and "pt"), else
// the short names, else the long ones.
SORVEL_EXPORT std::array<String, 7> DistinctDayNames(const std::array<String, 7>& Narrow,
                                                     const std::array<String, 7>& Short,
                                                     const std::array<String, 7>& Long);

// Copies freely: copies share the locale resolved when it was made, so that a dialog resolves
// its locale once and hands it down.
class SORVEL_EXPORT TLocale {
public:
    // No locale: the callers' own fixed English texts.
    TLocale() = default;
    // "" for none; "system" for the host's default locale where it set one with
    // QLocale::setDefault, else the process's (LC_ALL, else LC_TIME, else LANG); otherwise a name
    // such as "de_DE", "ar_EG.UTF-8" or "sr_RS@latin". The C and POSIX locales, and a name Qt's
    // data does not know, give none.
    explicit TLocale(const String& Name);

    bool Empty() const { return FName.empty(); }
    // "de_DE"; empty for none.
    const String& Name() const { return FName; }
    // The name of the process's locale for dates, as its environment gives it ("C" when unset).
    static String SystemName();
    // True when Qt's locale data knows Name (as TLocale(Name) would take it), or for "", "C",
    // "POSIX" and "system".
    static bool Known(const String& Name);

    // The same locale with its dates in Calendar: DateText, LongDateText, SpokenDate, MonthName
    // and ReadDate follow it. Gregorian unless set; with no locale, English names.
    TLocale InCalendar(TCalendarSystem Calendar) const;
    TCalendarSystem Calendar() const { return FCalendar; }

    // A date as a native speaker writes it with its day: the locale's own pattern for day, month
    // and year ("23. Mai 1992", "23 мая 1992 г.", "1992年5月23日"), with no weekday.
    String DateText(TDateTime Date) const;
    // The long date with its weekday, as a screen reader speaks it ("Samstag, 23. Mai 1992").
    String LongDateText(TDateTime Date) const;
    // The name of a month (1 = the first) of the calendar as a date writes it ("stycznia");
    // English with no locale.
    String MonthName(int Month) const;
    // A date by Qt's format ("ddd MMM d yyyy") in the locale's words; with no locale, in Qt's
    // C locale's English.
    String FormatDate(TDateTime Date, const String& QtFormat) const;
    // Text read by that format: false when it gives no date.
    bool ReadDate(const String& Text, const String& QtFormat, TDateTime& Date) const;
    // 0 = Sunday. The narrow names of a week are never two alike (DistinctDayNames).
    String DayName(int DayOfWeek0, TDayNameForm Form) const;
    // A date as a screen reader speaks it: LongDateText, or with no locale the fixed English of
    // the grid's own weekday row ("Saturday, 23 May 1992"); empty for a value with no day.
    String SpokenDate(TDateTime Date) const;
    // A day of the week as a screen reader names it, 0 = Sunday: the locale's long name, or the
    // English one with no locale.
    String SpokenDayName(int DayOfWeek0) const;
    // 0 = Sunday.
    int FirstDayOfWeek() const;
    // In the locale's digits, without grouping.
    String NumberText(int Value) const;
    bool RightToLeft() const;
    // A date as a person of the locale types it, in its calendar (the parts are that calendar's): its short date in
    // numbers in its order, with one or two digits a part, short years, its own digits or ASCII ones and any
    // punctuation between them ("14.3.1960", "14.03.60" in German; ISO 8601's order too, as ReadDateText reads it), or
    // its long date with the month's name ("14. März 1960"). Empty when Text is neither.
    std::optional<TTypedDate> ReadDate(const String& Text) const;

    // Our own text Source (as written in the code or a layout) in the locale's language: for
    // "system", from the host application's translators where they have it; else from the
    // library's own translations; Source itself where there is none. Installs nothing into the
    // host application.
    String Translate(const char* Context, const String& Source) const;

private:
    String FName;
    bool FHost = false;  // "system": the host's translators come first
    TCalendarSystem FCalendar = TCalendarSystem::Gregorian;
    std::shared_ptr<const TLocaleData> FData;  // none for no locale
};

}  // namespace Sorvel
