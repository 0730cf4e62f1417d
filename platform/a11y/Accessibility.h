#pragma once

namespace Sorvel {

// What a screen reader is told about the platform's windows, containers and calendar grid,
// kept apart from the controls themselves. Private to platform/.
class TCalendarView;

namespace Accessibility {
// Installs the interfaces and the event filter; later calls do nothing.
void Install();
// After the grid's date changed: once the handler that changed it has returned, the focused
// grid moves the reader's focus to the new day's cell; otherwise the new date is announced.
void CalendarChanged(TCalendarView* View);
}  // namespace Accessibility

}  // namespace Sorvel
