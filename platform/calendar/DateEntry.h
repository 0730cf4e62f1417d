#pragma once
// Typing a date into a calendar: a digit or a letter typed into its grid opens a small entry
// that holds what is typed; Enter goes to the date it names, Esc drops it.
#include <memory>

#include "sorvel/calendar/Calendar.h"
#include "sorvel/runtime/DateText.h"

namespace Sorvel {

// Text as typed into a calendar shown on Shown: without a locale, ReadDateText's forms with
// English month names and numbers day first or month first; with one, TLocale::ReadDate's.
// A part not typed is Shown's (CompleteDate). Date is set only for TDateReading::Date.
SORVEL_EXPORT TDateReading ReadTypedDate(const String& Text, const TLocale& Locale, bool DayFirst, TDateTime Shown,
                                         TDateTime& Date);

class SORVEL_EXPORT TDateEntry : public TComponent {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TDateEntry(TComponent* AOwner);
    ~TDateEntry() override;

    // The calendar whose grid opens the entry; none for no typing.
    TCalendar* Calendar() const;
    void SetCalendar(TCalendar* Value);
    // The control the open entry covers, a heading above the grid; without one, the grid's
    // weekday row.
    TControl* Over() const;
    void SetOver(TControl* Value);
    // The order of numbers without a locale: 14/3/1960 when true, 3/14/1960 when false.
    bool DayFirst() const { return FDayFirst; }
    void SetDayFirst(bool Value) { FDayFirst = Value; }

    // What Enter does with Text: TDateReading::Date, with the date it goes to, or why it does not
    // go there (no date, outside years 1 to 9999, outside the calendar's limits).
    TDateReading Read(const String& Text, TDateTime& Date) const;
    // The short message shown and spoken for a reading that goes nowhere, in the calendar's
    // language.
    String Message(TDateReading Reading) const;

    // Opens the entry holding Text and gives it the focus, as typing Text into the grid does.
    void Open(const String& Text);
    bool IsOpen() const;

private:
    // Goes to the date typed, or marks the entry with why it does not.
    void Enter();
    // Hides the entry; ToGrid gives the focus back to the grid.
    void Close(bool ToGrid);
    struct TImpl;
    std::unique_ptr<TImpl> F;
    bool FDayFirst = false;
};

}  // namespace Sorvel
