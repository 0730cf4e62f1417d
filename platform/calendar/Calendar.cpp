/*
 * Puts a month grid behind a form control: the grid holds the date, limits, marks and calendar
 * system, and the view shows them. Setters write to the grid first and then refresh the view if
 * there is one. The grid answers through callbacks wired in the constructor, which lead to the
 * view, the registered screen reader hook and the owner's events. A single-shot timer that
 * restarts itself keeps the marked current day in step with the clock.
 */
#include "sorvel/calendar/Calendar.h"

#include <QAccessible>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "sorvel/core/Classes.h"
#include "sorvel/core/Setters.h"

#include "sorvel/calendar/CalendarReader.h"
#include "sorvel/calendar/CalendarView.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

// The grid's callbacks are set only after SetHandle, because what they run reads Handle() to find
// the view. The reader is looked up at each event rather than kept, so one registered or removed
// later is respected by calendars that already exist.
TCalendar::TCalendar(TComponent* AOwner) : TWinControl(AOwner), FGrid(Date())
{
    auto* View = new TCalendarView(FGrid, ParentWidgetOfNew());
    View->OnDoubleClick = [this] { CallEvent(OnDblClick, this); };
    View->OnMoveRefused = [View](int DCol, int DRow) {
        if (TCalendarReader* Reader = CalendarReader()) Reader->MoveRefused(View, DCol, DRow);
    };
    View->OnFocusLeft = [View] {
        if (TCalendarReader* Reader = CalendarReader()) Reader->FocusLeft(View);
    };
    SetHandle(View);
    SetTabStop(true);
    FGrid.OnChange = [this] { Changed(); };
    FGrid.OnLimit = [this](bool Max) { LimitReached(Max); };
    // A step the calendar's range stops, with no limit there, moves nothing: a reader is told
    // where the day is, as at the grid's edges.
    FGrid.OnBlocked = [this](bool End) {
        auto* View = static_cast<TCalendarView*>(Handle());
        if (TCalendarReader* Reader = CalendarReader(); Reader && View && View->isVisible())
            Reader->Notice(
                View, ToQ(FLocale.Translate("TCalendar", End ? QT_TRANSLATE_NOOP("TCalendar", "end of calendar")
                                                             : QT_TRANSLATE_NOOP("TCalendar", "start of calendar"))));
    };
}

TCalendar::~TCalendar() = default;

void TCalendar::Changed()
{
    // The view and the reader are brought up to date before OnChange runs, so the owner's handler
    // finds them already on the new date. Without a view, OnChange is still called.
    if (auto* View = static_cast<TCalendarView*>(Handle())) {
        View->DateChanged();
        // The grid's name is its date.
        if (QAccessible::isActive() && View->isVisible()) {
            QAccessibleEvent Event(View, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Event);
        }
        if (TCalendarReader* Reader = CalendarReader()) Reader->DateChanged(View);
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
        if (Handle()) static_cast<TCalendarView*>(Handle())->DateChanged();
    });
}

void TCalendar::SetLocale(const String& Value) { SetDateLocale(TLocale(Value)); }

void TCalendar::SetDateLocale(const TLocale& Value)
{
    // The locale is tied to the grid's own calendar system, so a locale passed in cannot switch
    // the calendar to another one.
    FLocale = Value.InCalendar(FGrid.System());
    if (auto* View = static_cast<TCalendarView*>(Handle())) {
        View->SetLocale(FLocale);
        View->update();
    }
}

void TCalendar::SetCalendarSystem(TCalendarSystem Value)
{
    // The grid must have the new system before SetDateLocale runs, since that reads it back from
    // the grid to rebuild the locale.
    FGrid.SetSystem(Value);
    SetDateLocale(FLocale);
    if (Handle()) static_cast<TCalendarView*>(Handle())->DateChanged();
}

String TCalendar::CellText(int Col, int Row, TDayNameForm Form) const
{
    return static_cast<const TCalendarView*>(Handle())->CellText(Col, Row, Form);
}

void TCalendar::NextMonth() { FGrid.NextMonth(); }
void TCalendar::PrevMonth() { FGrid.PrevMonth(); }
void TCalendar::NextYear() { FGrid.NextYear(); }
void TCalendar::PrevYear() { FGrid.PrevYear(); }

void TCalendar::SetLimits(TDateTime Min, TDateTime Max)
{
    FGrid.SetLimits(Min, Max);
    if (Handle()) Handle()->update();
}

void TCalendar::SetUnavailableWeekdays(int Bits)
{
    FGrid.SetUnavailableWeekdays(Bits);
    if (Handle()) Handle()->update();
}

void TCalendar::SetDayRule(std::function<bool(TDateTime)> Rule)
{
    FGrid.DayRule = std::move(Rule);
    if (Handle()) Handle()->update();
}

// An empty Note still marks the day; SpokenDay then says "marked" where the note would stand.
void TCalendar::SetMark(TDateTime Date, const String& Note)
{
    FGrid.SetMark(Date, Note);
    if (Handle()) Handle()->update();
}

void TCalendar::ClearMarks()
{
    FGrid.ClearMarks();
    if (Handle()) Handle()->update();
}

void TCalendar::SetShowWeekNumbers(bool Value)
{
    FShowWeekNumbers = Value;
    if (auto* View = static_cast<TCalendarView*>(Handle())) {
        View->SetShowWeekNumbers(Value);
        View->update();
    }
}

void TCalendar::SetFlat(bool Value)
{
    FFlat = Value;
    if (auto* View = static_cast<TCalendarView*>(Handle())) {
        View->SetFlat(Value);
        View->update();
    }
}

int TCalendar::WeekColumnWidth(int GridWidth)
{
    // Six grid lines are taken off before the rest is shared among the columns, and the week
    // column gets one line of its own. With 7 columns and 1 pixel lines, a width of 216 gives 210
    // / 7 + 1 = 31. A width too small for the lines counts as 0, which leaves the line alone.
    return std::max(0, (GridWidth - 6 * TCalendarView::GridLineWidth) / TCalendarGrid::ColCount) +
           TCalendarView::GridLineWidth;
}

void TCalendar::SetMarkToday(bool Value)
{
    FMarkToday = Value;
    FollowToday();
}

void TCalendar::FollowToday()
{
    // The old day is kept so that the frequent timer runs repaint only when the day has really
    // moved.
    const TDateTime Was = FGrid.Today();
    FGrid.SetToday(FMarkToday ? Date() : 0);
    if (Handle() && FGrid.Today() != Was) Handle()->update();
    if (!FMarkToday) {
        if (FTodayTimer) FTodayTimer->stop();
        return;
    }
    if (!FTodayTimer) {
        // The view is the timer's parent and the connection's context, so the timer goes with the
        // view and its callback cannot run after it.
        FTodayTimer = new QTimer(Handle());
        FTodayTimer->setSingleShot(true);
        QObject::connect(FTodayTimer, &QTimer::timeout, Handle(), [this] { SafeCall([this] { FollowToday(); }); });
    }
    // Read again just after midnight by the clock, and at least once a minute, so that a clock
    // set anew (a machine woken from sleep, a test's clock) is followed as well.
    const double UntilMidnight = (Date() + 1.0 - Now()) * 86400000.0;
    // The difference in days becomes milliseconds: at 23:59:30 the wait is 30050, at noon 43200050
    // is cut to 60000. The lower bound matters when midnight falls between reading Date() and
    // Now(), which can make the difference negative.
    FTodayTimer->start(int(std::clamp(UntilMidnight + 50.0, 50.0, 60000.0)));
}

void TCalendar::LimitReached(bool Max)
{
    Notify(FLocale.Translate("TCalendar", Max ? QT_TRANSLATE_NOOP("TCalendar", "Latest date that can be picked")
                                              : QT_TRANSLATE_NOOP("TCalendar", "Earliest date that can be picked")));
}

String TCalendar::SpokenDate(TDateTime Date) const { return FLocale.SpokenDate(Date); }

void TCalendar::Notify(const String& Text)
{
    auto* View = static_cast<TCalendarView*>(Handle());
    if (!View || !View->isVisible()) return;
    int Col = 0, Row = 0;
    // The tip is placed at the shown day's cell, or at the whole view when the grid has no cell
    // for that day.
    const QRect Cell = FGrid.CellForDay(FGrid.ShownDay(), Col, Row) ? View->CellRect(Col, Row) : View->rect();
    // Everything is captured by value, because the call may run after Notify has returned.
    const auto Show = [View, Cell, Text] {
        QToolTip::showText(View->mapToGlobal(Cell.bottomLeft()), ToQ(Text), View, Cell, 4000);
    };
    // Qt hides a tool tip when a mouse button is released, so during a press the tip waits for the
    // release. The reader's notice below does not wait.
    if (View->Pressed())
        View->AfterRelease(Show);
    else
        Show();
    if (TCalendarReader* Reader = CalendarReader()) Reader->Notice(View, ToQ(Text));
}

void TCalendar::FontChanged()
{
    TWinControl::FontChanged();
    if (Handle()) Handle()->update();
}

namespace {
// One reader serves all calendars and is not owned here. It is null until set, so callers test it,
// and whoever destroys the reader must first set null or another one.
TCalendarReader* TheReader = nullptr;
}

TCalendarReader* CalendarReader() { return TheReader; }
void SetCalendarReader(TCalendarReader* Reader) { TheReader = Reader; }

void RegisterCalendarClasses() { RegisterClasses<TCalendar>(); }

}  // namespace Sorvel
