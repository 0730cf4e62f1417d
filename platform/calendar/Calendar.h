#pragma once
// The calendar grid control: one month, a row of weekday names, the current day selected.
#include "sorvel/calendar/CalendarGrid.h"
#include "sorvel/forms/Controls.h"
#include "sorvel/forms/Locale.h"

class QTimer;

namespace Sorvel {

class SORVEL_EXPORT TCalendar : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.StartOfWeek", "0")
    Q_CLASSINFO("Default.ShowWeekNumbers", "False")
    Q_CLASSINFO("Default.MarkToday", "False")
    Q_CLASSINFO("Default.Flat", "False")
    // The date is today's unless the program sets it, so its elements are never stored.
    Q_PROPERTY(int Year READ Year WRITE SetYear STORED false)
    Q_PROPERTY(int Month READ Month WRITE SetMonth STORED false)
    Q_PROPERTY(int Day READ Day WRITE SetDay STORED false)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE SetStartOfWeek)
    Q_PROPERTY(String Locale READ Locale WRITE SetLocale)
    Q_PROPERTY(bool ShowWeekNumbers READ ShowWeekNumbers WRITE SetShowWeekNumbers)
    Q_PROPERTY(bool MarkToday READ MarkToday WRITE SetMarkToday)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)

public:
    // Opens on today's date.
    Q_INVOKABLE explicit TCalendar(TComponent* AOwner);
    ~TCalendar() override;
    // Day numbers and weekday names whole: the names shorten first (TCalendarView::HeadingNames).
    void TextFit(int& AWidth, int& AHeight) override;

    TDateTime CalendarDate() const { return FGrid.Date(); }
    // Fires OnChange even when the value is the same.
    void SetCalendarDate(TDateTime Value);

    // The writes follow TCalendarGrid's rules; an EConvertError passes to the caller.
    int Year() const { return FGrid.Year(); }
    void SetYear(int Value);
    int Month() const { return FGrid.Month(); }
    void SetMonth(int Value);
    int Day() const { return FGrid.Day(); }
    void SetDay(int Value);
    // 0 = Sunday, up to 6; anything else throws Exception.
    int StartOfWeek() const { return FGrid.StartOfWeek(); }
    void SetStartOfWeek(int Value);

    // The weekday names and digits drawn, and the dates spoken, in this locale (TLocale's
    // names); empty for the fixed English names. The week's first day stays StartOfWeek's.
    String Locale() const { return FLocale.Name(); }
    void SetLocale(const String& Value);
    // The same with a locale resolved already: a dialog's, handed down from its form.
    void SetDateLocale(const TLocale& Value);
    const TLocale& DateLocale() const { return FLocale; }
    // The calendar the grid, its steps, the spoken dates and the locale's dates follow (see
    // TCalendarGrid::SetSystem); Year, Month, Day and CalendarDate stay Gregorian.
    TCalendarSystem CalendarSystem() const { return FGrid.System(); }
    void SetCalendarSystem(TCalendarSystem Value);
    // The current day in that calendar.
    int ShownYear() const { return FGrid.ShownYear(); }
    int ShownMonth() const { return FGrid.ShownMonth(); }
    int ShownDay() const { return FGrid.ShownDay(); }
    // The text of a cell as drawn: TCalendarGrid's, or with a locale its names (of the length
    // Form gives) and digits.
    String CellText(int Col, int Row, TDayNameForm Form = TDayNameForm::Short) const;

    void NextMonth();
    void PrevMonth();
    void NextYear();
    void PrevYear();

    // The earliest and latest date that can be picked; 0 for none. Days beyond them are drawn
    // unavailable, and a pick, key or step that would cross one lands on it and says so. Out of
    // 1..9999, or a minimum after the maximum, throws Exception. The date is left as it is.
    TDateTime MinDate() const { return FGrid.MinDate(); }
    TDateTime MaxDate() const { return FGrid.MaxDate(); }
    void SetLimits(TDateTime Min, TDateTime Max);
    bool WithinLimits(TDateTime Date) const { return FGrid.WithinLimits(Date); }
    // The date within the limits nearest to Date.
    TDateTime Limited(TDateTime Date) const { return FGrid.Limited(Date); }
    // Goes to Target as a step does: onto the limit it lies beyond, saying so.
    void StepTo(TDateTime Target) { FGrid.StepTo(Target); }

    // Days that can be reached but not accepted: whole weekdays (bit 0 Sunday up to bit 6
    // Saturday), those Rule answers false for, and those beyond the limits.
    int UnavailableWeekdays() const { return FGrid.UnavailableWeekdays(); }
    void SetUnavailableWeekdays(int Bits);
    void SetDayRule(std::function<bool(TDateTime Date)> Rule);
    bool Available(TDateTime Date) const { return FGrid.Available(Date); }

    // A day drawn marked, its note its tooltip and part of its spoken name.
    void SetMark(TDateTime Date, const String& Note);
    void ClearMarks();
    const String* MarkOf(TDateTime Date) const { return FGrid.MarkOf(Date); }

    // A column of ISO 8601 week numbers before the days; the control is laid out wide enough
    // for it by its owner (WeekColumnWidth).
    bool ShowWeekNumbers() const { return FShowWeekNumbers; }
    void SetShowWeekNumbers(bool Value);
    // The width the week column adds to a grid GridWidth wide, so that its days keep their size.
    static int WeekColumnWidth(int GridWidth);
    // Today's cell outlined, whatever day is selected; today follows the clock (Date()) across
    // midnight while the control exists.
    bool MarkToday() const { return FMarkToday; }
    void SetMarkToday(bool Value);
    // Flat: no grid lines and no raised heading; the selected day on a rounded highlight and
    // today in a ring. The cells keep their places either way.
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);

    // A date in full as a screen reader says it: "Saturday, 23 May 1992", or the locale's.
    String SpokenDate(TDateTime Date) const;
    // Tells the user Text: shown by the current day, and said to a screen reader.
    void Notify(const String& Text);

    // Fires after every accepted change of the date, a day picked with the mouse or the keys
    // included.
    TNotifyEvent OnChange;
    // Fires on a double-click, once the click has made the clicked day current.
    TNotifyEvent OnDblClick;

protected:
    void FontChanged() override;

private:
    void Changed();
    void LimitReached(bool Max);
    // Hands the grid today's date and sets the timer for the next midnight.
    void FollowToday();
    TCalendarGrid FGrid;
    TLocale FLocale;
    bool FShowWeekNumbers = false;
    bool FMarkToday = false;
    bool FFlat = false;
    QTimer* FTodayTimer = nullptr;
};

}  // namespace Sorvel
