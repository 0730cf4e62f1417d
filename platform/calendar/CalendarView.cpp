#include "sorvel/calendar/CalendarView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <cmath>

#include "sorvel/forms/Strings.h"

namespace Sorvel {

TCalendarView::TCalendarView(TCalendarGrid& Grid, QWidget* Parent) : TGuarded<QWidget>(Parent), FGrid(Grid)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    DateChanged();
}

void TCalendarView::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) return;
    FPressed = true;
    Pick(Event->position().toPoint());
}

void TCalendarView::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) return;
    FPressed = false;
    if (auto Show = std::move(FAfterRelease)) {
        FAfterRelease = nullptr;
        Show();
    }
}

// A marked day's note is its tooltip, as plain text.
bool TCalendarView::event(QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip) return TGuarded<QWidget>::event(Event);
    const QPoint At = static_cast<QHelpEvent*>(Event)->pos();
    int Col = 0, Row = 0;
    const String* Note = CellAt(At, Col, Row) ? FGrid.MarkOf(FGrid.CellDate(Col, Row)) : nullptr;
    if (!Note || Note->empty()) return TGuarded<QWidget>::event(Event);
    QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), PlainTip(*Note), this, CellRect(Col, Row));
    return true;
}

// Qt sends press, release, double-click, release: the first press has picked the day
// already. Picking again covers a double-click whose press landed elsewhere.
void TCalendarView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) return;
    FPressed = true;
    Pick(Event->position().toPoint());
    if (OnDoubleClick) OnDoubleClick();
}

void TCalendarView::keyPressEvent(QKeyEvent* Event)
{
    // Enter, Esc and the rest belong to the form (default and cancel buttons).
    if (Key(Event->key(), Event->modifiers().testFlag(Qt::ControlModifier)) || Typed(Event)) {
        Event->accept();
        return;
    }
    Event->ignore();
}

// The keys of a date picker, each through the grid rule a stepping button uses, so that the
// ends of the range fail as the buttons do. Arrows move within the month's cells only.
bool TCalendarView::Key(int Key, bool Ctrl)
{
    switch (Key) {
    // Left and right as the user sees them: a right-to-left grid runs its columns from the right.
    case Qt::Key_Left: Move(isRightToLeft() ? 1 : -1, 0); break;
    case Qt::Key_Right: Move(isRightToLeft() ? -1 : 1, 0); break;
    case Qt::Key_Up: Move(0, -1); break;
    case Qt::Key_Down: Move(0, 1); break;
    case Qt::Key_PageUp: Ctrl ? FGrid.PrevYear() : FGrid.PrevMonth(); break;
    case Qt::Key_PageDown: Ctrl ? FGrid.NextYear() : FGrid.NextMonth(); break;
    case Qt::Key_Home: ToDay(1); break;
    case Qt::Key_End: ToDay(FGrid.ShownMonthDays()); break;
    default: return false;
    }
    return true;
}

// A digit or a letter typed with no Ctrl, Alt or Meta (which make it a shortcut).
bool TCalendarView::Typed(const QKeyEvent* Event)
{
    const QString Text = Event->text();
    if (!OnTyped || Text.isEmpty() || !Text[0].isLetterOrNumber()) return false;
    if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return OnTyped(FromQ(Text));
}

// A day of the month, or the limit it lies beyond. Already there, the key is refused as an
// arrow into the month's edge is.
void TCalendarView::ToDay(int Day)
{
    if (Day == FGrid.ShownDay() && FGrid.WithinLimits(FGrid.Date())) {
        if (OnMoveRefused) OnMoveRefused(Day == 1 ? -1 : 1, 0);
        return;
    }
    FGrid.StepTo(std::floor(FGrid.Date()) + (Day - FGrid.ShownDay()));
}

void TCalendarView::Move(int DCol, int DRow)
{
    if (!FGrid.MoveCurrent(DCol, DRow) && OnMoveRefused) OnMoveRefused(DCol, DRow);
}

// The focus frame is drawn in the current cell only; QWidget's own handlers would repaint it all.
void TCalendarView::focusInEvent(QFocusEvent*) { UpdateCurrentCell(); }

void TCalendarView::focusOutEvent(QFocusEvent*)
{
    UpdateCurrentCell();
    if (OnFocusLeft) OnFocusLeft();
}

void TCalendarView::UpdateCurrentCell()
{
    int Col = 0, Row = 0;
    if (FGrid.CellForDay(FGrid.ShownDay(), Col, Row))
        update(CellRect(Col, Row));
    else
        update();
}

void TCalendarView::DateChanged()
{
    int Col = -1, Row = -1;
    const bool Found = FGrid.CellForDay(FGrid.ShownDay(), Col, Row);
    if (Found && FShownCol >= 0 && FShownYear == FGrid.ShownYear() && FShownMonth == FGrid.ShownMonth() &&
        FShownStart == FGrid.StartOfWeek()) {
        update(CellRect(FShownCol, FShownRow));
        update(CellRect(Col, Row));
    } else
        update();
    FShownYear = FGrid.ShownYear();
    FShownMonth = FGrid.ShownMonth();
    FShownStart = FGrid.StartOfWeek();
    FShownCol = Found ? Col : -1;
    FShownRow = Row;
}

void TCalendarView::Pick(QPoint P)
{
    int Col = 0, Row = 0;
    if (CellAt(P, Col, Row)) FGrid.SelectCell(Col, Row);
}

String TCalendarView::CellText(int Col, int Row, TDayNameForm Form) const
{
    if (FLocale.Empty()) return FGrid.CellText(Col, Row);
    if (Col < 0 || Col >= TCalendarGrid::ColCount) return {};
    if (Row == 0) return FLocale.DayName(FGrid.StartOfWeek() + Col, Form);
    const int Day = FGrid.DayForCell(Col, Row);
    return Day ? FLocale.NumberText(Day) : String();
}

}  // namespace Sorvel
