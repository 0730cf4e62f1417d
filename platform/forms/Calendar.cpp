/*
 * Joins a date grid, which holds the date and its rules, to the view that draws it and takes mouse
 * and keys. Setters and month or year steps go to the grid; an accepted change returns through the
 * grid's OnChange to Changed, which updates the view, then accessibility, then calls the program's
 * handler. The view works on the same grid, so a day picked there takes this path too. Locale and
 * week start are not dates and bypass Changed.
 */
#include "sorvel/forms/Calendar.h"

#include "sorvel/core/Setters.h"

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/forms/CalendarView.h"

namespace Sorvel {

TCalendar::TCalendar(TComponent* AOwner) : TWinControl(AOwner), FGrid(Date())
{
    auto* View = new TCalendarView(FGrid);
    View->OnDoubleClick = [this] { CallEvent(OnDblClick, this); };
    View->OnMoveRefused = [View](int DCol, int DRow) { Accessibility::CalendarMoveRefused(View, DCol, DRow); };
    View->OnFocusLeft = [View] { Accessibility::CalendarFocusLeft(View); };
    SetHandle(View);
    SetTabStop(true);
    FGrid.OnChange = [this] { Changed(); };
}

TCalendar::~TCalendar() = default;

void TCalendar::Changed()
{
    if (auto* View = static_cast<TCalendarView*>(Handle())) {
        View->DateChanged();
        Accessibility::CalendarChanged(View);
    }
    CallEvent(OnChange, this);
}

// The grid refuses a date it cannot hold: through the boundary, so that a layout's write reports it.
void TCalendar::SetCalendarDate(TDateTime Value)
{
    SetterBoundary([&] { FGrid.SetDate(Value); });
}
void TCalendar::SetYear(int Value)
{
    SetterBoundary([&] { FGrid.SetYear(Value); });
}
void TCalendar::SetMonth(int Value)
{
    SetterBoundary([&] { FGrid.SetMonth(Value); });
}
void TCalendar::SetDay(int Value)
{
    SetterBoundary([&] { FGrid.SetDay(Value); });
}

void TCalendar::SetStartOfWeek(int Value)
{
    SetterBoundary([&] {
        FGrid.SetStartOfWeek(Value);
        // The grid raises no OnChange for the week start, so the view is told here, and the
        // program's OnChange stays silent.
        if (Handle()) static_cast<TCalendarView*>(Handle())->DateChanged();
    });
}

void TCalendar::SetLocale(const String& Value)
{
    FLocale = TLocale(Value);
    if (auto* View = static_cast<TCalendarView*>(Handle())) {
        View->SetLocale(FLocale);
        View->update();
    }
}

// The text comes from the view, which applies the locale, so the handle must exist.
String TCalendar::CellText(int Col, int Row, TDayNameForm Form) const
{
    return static_cast<const TCalendarView*>(Handle())->CellText(Col, Row, Form);
}

void TCalendar::NextMonth() { FGrid.NextMonth(); }
void TCalendar::PrevMonth() { FGrid.PrevMonth(); }
void TCalendar::NextYear() { FGrid.NextYear(); }
void TCalendar::PrevYear() { FGrid.PrevYear(); }

void TCalendar::FontChanged()
{
    TWinControl::FontChanged();
    if (Handle()) Handle()->update();
}

}  // namespace Sorvel
