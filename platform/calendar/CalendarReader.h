#pragma once
// What the calendar grid tells a screen reader beyond Qt's own accessibility events; set by the
// accessibility layer above it, as TScreenReader is. Private to platform/.
class QString;

namespace Sorvel {

class TCalendarView;

class TCalendarReader {
public:
    virtual ~TCalendarReader() = default;
    // After the grid's date changed (its name-change event sent): once the handler that changed
    // it has returned, the focused grid moves the reader's focus to the new day's cell;
    // otherwise the new date is announced.
    virtual void DateChanged(TCalendarView* View) = 0;
    // An arrow key the grid refused (the cell it points to is blank or off the grid): nothing
    // moved, so nothing else would be heard.
    virtual void MoveRefused(TCalendarView* View, int DCol, int DRow) = 0;
    // Text said about the grid (a limit reached, a day that cannot be accepted), heard after the
    // date the same step changed.
    virtual void Notice(TCalendarView* View, const QString& Text) = 0;
    // The focus has left the grid.
    virtual void FocusLeft(TCalendarView* View) = 0;
};

// nullptr until one is set.
TCalendarReader* CalendarReader();
void SetCalendarReader(TCalendarReader* Reader);

// TCalendar, for layouts that name it.
void RegisterCalendarClasses();

}  // namespace Sorvel
