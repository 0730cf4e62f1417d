#pragma once
// The calendar grid control: one month, a row of weekday names, the current day selected.
#include "sorvel/forms/CalendarGrid.h"
#include "sorvel/forms/Controls.h"
#include "sorvel/forms/Locale.h"

namespace Sorvel {

class SORVEL_EXPORT TCalendar : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.StartOfWeek", "0")
    // The date is today's unless the program sets it, so its elements are never stored.
    Q_PROPERTY(int Year READ Year WRITE SetYear STORED false)
    Q_PROPERTY(int Month READ Month WRITE SetMonth STORED false)
    Q_PROPERTY(int Day READ Day WRITE SetDay STORED false)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE SetStartOfWeek)
    Q_PROPERTY(String Locale READ Locale WRITE SetLocale)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)

public:
    // Opens on today's date.
    Q_INVOKABLE explicit TCalendar(TComponent* AOwner);
    ~TCalendar() override;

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
    const TLocale& DateLocale() const { return FLocale; }
    // The text of a cell as drawn: TCalendarGrid's, or with a locale its names (of the length
    // Form gives) and digits.
    String CellText(int Col, int Row, TDayNameForm Form = TDayNameForm::Short) const;

    void NextMonth();
    void PrevMonth();
    void NextYear();
    void PrevYear();

    // Fires after every accepted change of the date, a day picked with the mouse or the keys
    // included.
    TNotifyEvent OnChange;
    // Fires on a double-click, once the click has made the clicked day current.
    TNotifyEvent OnDblClick;

protected:
    void FontChanged() override;

private:
    void Changed();
    TCalendarGrid FGrid;
    TLocale FLocale;
};

}  // namespace Sorvel
