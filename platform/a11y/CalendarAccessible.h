#pragma once
// What a screen reader sees of the calendar grid: a group of the month's days, each named by its
// full date, that also answers as a table of 6 weeks by 7 days under the weekday row (its column
// headers, named in full). List items in a group, not cells in a table or items in a list: a
// reader reads a table's whole row whenever the focus changes rows and says a cell's column
// header before its name; it says a list's name and "list with 42 items" whenever the focus
// enters it; a group whose first child is a list item it passes over. So the group's children are
// the month's days alone, in order: a reader's "where am I" counts a day among its siblings
// ("23 of 31"), and neither the grid's name (its date) nor its label (the heading) is said beside
// the day. Blank cells and the headers are reached through the table interface only. The name of
// each day says its weekday already; the table keeps the weeks for a reader that asks. Rows and
// columns here are the grid's: row 0 is the weekday row. Private to platform/a11y.
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

#include "sorvel/a11y/WindowAccessible.h"
#include "sorvel/calendar/CalendarView.h"

namespace Sorvel::Accessibility {

class TCalendarAccessible;

class TCalendarCellAccessible final : public TVirtualAccessible, public QAccessibleTableCellInterface {
public:
    TCalendarCellAccessible(TCalendarAccessible* Table, int Col, int Row);

    QString text(QAccessible::Text Type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        return FRow == 0 ? QAccessible::ColumnHeader : FCol < 0 ? QAccessible::RowHeader : QAccessible::ListItem;
    }
    QAccessible::State state() const override;
    // A header is no cell of the table.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::TableCellInterface && FRow > 0 && FCol >= 0
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return FCol; }
    int rowIndex() const override { return FRow - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    int Col() const { return FCol; }
    int Row() const { return FRow; }

private:
    TCalendarAccessible* FTable;
    int FCol, FRow;
};

class TCalendarAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    static constexpr int Cols = TCalendarGrid::ColCount;
    static constexpr int Weeks = TCalendarGrid::RowCount - 1;

    explicit TCalendarAccessible(TCalendarView* View) : QAccessibleWidget(View, QAccessible::Grouping) {}
    ~TCalendarAccessible() override;

    TCalendarView* View() const { return static_cast<TCalendarView*>(widget()); }
    const TCalendarGrid& Grid() const { return View()->Grid(); }

    // The date a cell shows, or 0 for the weekday row and blank cells. Counted from the
    // current date so that it holds for any value the grid draws.
    TDateTime CellDate(int Col, int Row) const;
    bool CurrentCell(int& Col, int& Row) const { return Grid().CellForDay(Grid().ShownDay(), Col, Row); }
    // The child index of a cell, its day less one, and of the current day's; -1 for a blank cell
    // or a header, which are no children.
    int IndexOf(int Col, int Row) const { return Grid().DayForCell(Col, Row) - 1; }
    int CurrentIndex() const;
    QAccessibleInterface* Cell(int Col, int Row) const;

    QString text(QAccessible::Text Type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override { return View()->hasFocus() ? child(CurrentIndex()) : nullptr; }
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Col) const override { return Row >= 0 ? Cell(Col, Row + 1) : nullptr; }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int Col) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Cols; }
    int rowCount() const override { return Weeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A day is picked one at a time, with the mouse or the keys.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The reader's focus is sent to the current day's cell: its week is said only when it is
    // not the week of the day the focus was on before.
    void FocusSent();
    // The focus has left the grid: the week is said again on coming back.
    void FocusLeft() { FWeekHeard = 0; }
    // A day's description, its week, is left out for the current day after a move within a week.
    bool FSameWeek = false;

    // The cell the reader's focus was last sent to (its place in the grid, which a day of
    // another month may share); a new date in that same cell is announced, since a reader does
    // not speak a focus that stays where it is.
    QAccessibleInterface* FFocusedCell = nullptr;
    // A report of the date is queued, and what a step said beside it (a limit), to be heard
    // after the date in the same report.
    bool FReportPending = false;
    QString FPendingNotice;
    // The grid and its label, whose name changes wait while the grid has the focus.
    QList<QPointer<QWidget>> FHeldNames;

private:
    // Where a cell's interface is kept: the days' cells row by row, the weekday row, the weeks.
    static int Slot(int Col, int Row)
    {
        return Col < 0 ? (Weeks + 1) * Cols + Row - 1 : Row ? (Row - 1) * Cols + Col : Weeks * Cols + Col;
    }
    int FWeekHeard = 0;
    mutable std::array<QAccessible::Id, Cols*(Weeks + 1) + Weeks> FCells{};
};

}  // namespace Sorvel::Accessibility
