#pragma once
// What a screen reader is told about the platform's windows, containers, edit boxes and calendar
// grid, kept apart from the controls themselves: the forms and the calendar below tell it through
// the readers Register sets (TScreenReader, TCalendarReader). Private to the library: the
// component registers it.

class QString;
class QWidget;

namespace Sorvel {

class TCalendarView;
class TWinControl;

namespace Accessibility {
// Sets this layer as the forms' and the calendar's reader. Install follows when the window
// system starts (or at once, when it has). Later calls do nothing.
void Register();
// Installs the interfaces and the event filter, for the platform's own widgets only: a host
// program's factory and update handler keep working (its handler gets every event after the
// filter); later calls do nothing.
void Install();
// After the grid's date changed: once the handler that changed it has returned, the focused
// grid moves the reader's focus to the new day's cell; otherwise the new date is announced.
void CalendarChanged(TCalendarView* View);
// An arrow key the grid refused (the cell it points to is blank or off the grid): nothing moved,
// so nothing else would be heard; the edge the current day is at is announced instead.
void CalendarMoveRefused(TCalendarView* View, int DCol, int DRow);
// Text said about the grid (a limit reached, a day that cannot be accepted): announced once the
// report of a date the same step changed has gone, so that it is heard after that date.
void CalendarNotice(TCalendarView* View, const QString& Text);
// The focus has left the grid: the name changes held back while it was there are sent.
void CalendarFocusLeft(TCalendarView* View);
// Text said by a screen reader in Widget's window, as a live region of the window speaks.
void Announce(QWidget* Widget, const QString& Text);
// An edit box or a calendar grid has no caption of its own: a screen reader names each in Parent
// by the label that stands right above it (or else right before it on its line), which Qt finds
// as the label's buddy; the label is then no loose text of the window. Called again whenever a
// label may have moved.
void NameByLabels(TWinControl* Parent);
}  // namespace Accessibility

}  // namespace Sorvel
