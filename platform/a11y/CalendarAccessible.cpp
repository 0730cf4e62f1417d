/*
 * Answers a screen reader's questions about the calendar grid, both as a flat run of day children
 * and as a table with headers. Both routes end in Cell, which creates a cell's interface on first
 * request and keeps its id, so a place in the grid gives the same object whichever month is shown.
 * A cell stores its column and row, and works out its date, name and state from the grid when
 * asked. FocusSent has to run before the focus event is delivered, because it settles whether the
 * day's description repeats the week.
 */
#include "sorvel/a11y/CalendarAccessible.h"

#include <cmath>

#include "sorvel/a11y/Naming.h"

namespace Sorvel::Accessibility {

TCalendarCellAccessible::TCalendarCellAccessible(TCalendarAccessible* Table, int Col, int Row)
    : TVirtualAccessible(Table), FTable(Table), FCol(Col), FRow(Row)
{
}

QAccessibleInterface* TCalendarCellAccessible::table() const { return FTable; }

QString TCalendarCellAccessible::text(QAccessible::Text Type) const
{
    // Grid rows count the weekday row as 0 but rowDescription counts weeks from 0, so the header
    // in row 3 asks for week 2.
    if (FCol < 0) return Type == QAccessible::Name ? FTable->rowDescription(FRow - 1) : QString();
    // A day's week, its row's header, is its description: a reader that says descriptions
    // says it after the day.
    if (Type == QAccessible::Description && FRow > 0 && FTable->View()->ShowWeekNumbers())
        return FTable->CellDate(FCol, FRow) && !(FTable->FSameWeek && isSelected()) ? FTable->rowDescription(FRow - 1)
                                                                                    : QString();
    if (Type != QAccessible::Name) return {};
    if (FRow == 0) return FTable->columnDescription(FCol);
    return SpokenDay(FTable->Grid(), FTable->CellDate(FCol, FRow), FTable->View()->Locale());
}

QRect TCalendarCellAccessible::rect() const
{
    const TCalendarView* View = FTable->View();
    const QRect R = View->CellRect(FCol, FRow);
    return QRect(View->mapToGlobal(R.topLeft()), R.size());
}

QAccessible::State TCalendarCellAccessible::state() const
{
    QAccessible::State State;
    const TCalendarView* View = FTable->View();
    State.invisible = !View->isVisible();
    State.disabled = !View->isEnabled();
    // Headers and blank cells leave here, so they are never reported as selectable or focusable.
    if (FRow == 0 || FCol < 0 || !FTable->CellDate(FCol, FRow)) return State;
    State.selectable = State.focusable = true;
    State.selected = isSelected();
    State.focused = State.selected && View->hasFocus();
    return State;
}

bool TCalendarCellAccessible::isSelected() const
{
    int Col = 0, Row = 0;
    return FTable->CurrentCell(Col, Row) && Col == FCol && Row == FRow;
}

QList<QAccessibleInterface*> TCalendarCellAccessible::columnHeaderCells() const
{
    if (FRow == 0 || FCol < 0) return {};
    return {FTable->Cell(FCol, 0)};
}

QList<QAccessibleInterface*> TCalendarCellAccessible::rowHeaderCells() const
{
    if (FRow == 0 || FCol < 0 || FTable->rowDescription(FRow - 1).isEmpty()) return {};
    return {FTable->Cell(-1, FRow)};
}

TCalendarAccessible::~TCalendarAccessible()
{
    // An id of 0 marks a cell nobody asked for. The others hold a plain pointer to this table, so
    // they must go with it.
    for (QAccessible::Id Id : FCells)
        if (Id) QAccessible::deleteAccessibleInterface(Id);
}

TDateTime TCalendarAccessible::CellDate(int Col, int Row) const
{
    const int Day = Grid().DayForCell(Col, Row);
    // The time of day is dropped, then the distance in days is added: with the 15th current, the
    // cell of day 20 gives Current + 5.
    const TDateTime Current = std::floor(Grid().Date());
    if (!Day || Current < 1.0) return 0;
    return Current + (Day - Grid().ShownDay());
}

int TCalendarAccessible::CurrentIndex() const
{
    int Col = 0, Row = 0;
    return CurrentCell(Col, Row) ? IndexOf(Col, Row) : -1;
}

int TCalendarAccessible::childCount() const { return Grid().Date() < 1.0 ? 0 : Grid().ShownMonthDays(); }

void TCalendarAccessible::FocusSent()
{
    int Col = 0, Row = 0;
    const bool Found = CurrentCell(Col, Row);
    FFocusedCell = Found ? Cell(Col, Row) : nullptr;
    const int Week = View()->ShowWeekNumbers() && Found ? Grid().WeekForRow(Row) : 0;
    // Compared before FWeekHeard is overwritten: a move from week 12 to week 12 sets the flag, one
    // to week 13 clears it. Week 0, no number shown, never counts as the same.
    FSameWeek = Week != 0 && Week == FWeekHeard;
    FWeekHeard = Week;
}

QAccessibleInterface* TCalendarAccessible::Cell(int Col, int Row) const
{
    // Column -1 holds the week numbers, when they are shown; the corner above them is nothing.
    const bool Week = Col == -1 && Row > 0 && View()->ShowWeekNumbers();
    // The corner must be refused: Slot(-1, 0) is 48, which is also the slot of the last weekday
    // header, Slot(6, 0).
    if ((Col < 0 && !Week) || Col >= Cols || Row < 0 || Row > Weeks) return nullptr;
    QAccessible::Id& Id = FCells[size_t(Slot(Col, Row))];
    if (!Id)
        Id = QAccessible::registerAccessibleInterface(
            new TCalendarCellAccessible(const_cast<TCalendarAccessible*>(this), Col, Row));
    return QAccessible::accessibleInterface(Id);
}

QString TCalendarAccessible::text(QAccessible::Text Type) const
{
    // A name set on the widget replaces the date as Name, while Value still gives the date.
    if (Type == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (Type == QAccessible::Name || Type == QAccessible::Value)
        return QString::fromStdString(View()->Locale().SpokenDate(Grid().Date()));
    return QAccessibleWidget::text(Type);
}

QAccessibleInterface* TCalendarAccessible::child(int Index) const
{
    int Col = 0, Row = 0;
    if (Index < 0 || Index >= childCount() || !Grid().CellForDay(Index + 1, Col, Row)) return nullptr;
    return Cell(Col, Row);
}

int TCalendarAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    const auto* C = dynamic_cast<const TCalendarCellAccessible*>(Child);
    // A cell of another calendar is turned away, since its column and row would give a plausible
    // index here too.
    if (!C || C->parent() != this) return -1;
    return IndexOf(C->Col(), C->Row());
}

// A day, a header, or nothing on a blank cell.
QAccessibleInterface* TCalendarAccessible::childAt(int X, int Y) const
{
    int Col = 0, Row = 0;
    if (!View()->CellAt(View()->mapFromGlobal(QPoint(X, Y)), Col, Row)) return nullptr;
    return Row > 0 && Col >= 0 && !Grid().DayForCell(Col, Row) ? nullptr : Cell(Col, Row);
}

QList<QAccessibleInterface*> TCalendarAccessible::selectedCells() const
{
    const int Index = CurrentIndex();
    if (Index < 0) return {};
    return {child(Index)};
}

QString TCalendarAccessible::rowDescription(int Row) const
{
    // An empty result, for hidden or missing week numbers, also tells rowHeaderCells that the row
    // has no header.
    const int Week = View()->ShowWeekNumbers() ? Grid().WeekForRow(Row + 1) : 0;
    return Week ? SpokenWeek(Week, View()->Locale()) : QString();
}

QString TCalendarAccessible::columnDescription(int Col) const
{
    if (Col < 0 || Col >= Cols) return {};
    // Wraps round the week: with StartOfWeek 1, column 6 gives 7 % 7, day name 0.
    return QString::fromStdString(View()->Locale().SpokenDayName((Grid().StartOfWeek() + Col) % 7));
}

}  // namespace Sorvel::Accessibility
