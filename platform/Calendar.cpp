/*
 * Shows a month as a grid of days in one Qt widget and offers the same grid to screen readers as a
 * table. The date and its rules live in the control's FGrid; the widget, the accessible table and
 * its cells read from it whenever asked and keep no copy of the date. Mouse, keys and the
 * control's setters all go to FGrid, whose OnChange leads to Changed, and that repaints, notifies
 * a screen reader and then calls the application's OnChange. Cell geometry comes from the widget
 * alone, so painting, hit tests and spoken cell positions agree.
 */
#include "platform/Calendar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/PaintScope.h"
#include "platform/QtBridge.h"

namespace {
// Spoken texts are fixed English, as the grid's own weekday row is.
const char* const LongDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const LongMonthNames[12] = {"January", "February", "March", "April", "May", "June", "July",
                                        "August", "September", "October", "November", "December"};

// "Saturday, 23 May 1992"; empty for a value with no day to speak of.
QString SpokenDate(TDateTime Date)
{
    // CellDate answers 0 for a blank cell, so this test is also what leaves such a cell without a
    // spoken name.
    if (Date < 1.0) return {};
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date, Year, Month, Day);
    // Each arg call fills the lowest-numbered marker left, so the order of the calls is the order
    // of the words.
    return QStringLiteral("%1, %2 %3 %4")
        .arg(QLatin1String(LongDayNames[DayOfWeek0(Date)]))
        .arg(Day)
        .arg(QLatin1String(LongMonthNames[Month - 1]))
        .arg(Year);
}
}  // namespace

// Draws TCalendar's grid and turns clicks and keys into its date rules. Every handler runs
// inside the error boundary: no exception may reach Qt.
class TCalendarView final : public QWidget {
public:
    // FOwner is not owned and is used without a null check, so the view needs a live TCalendar
    // behind it.
    explicit TCalendarView(TCalendar* Owner) : FOwner(Owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Qt no longer clears the background with this attribute, so Paint has to cover the whole
        // widget itself; its first fillRect does.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Paint writes this width as a literal 1, so the two have to change together.
    static constexpr int GridLineWidth = 1;

    const TCalendarGrid& Grid() const { return FOwner->FGrid; }

    // Each cell gets an equal share of the control's size after the six grid lines between
    // them; what the division leaves over stays at the right and bottom edges.
    int ColWidth() const { return std::max(0, (width() - 6 * GridLineWidth) / TCalendarGrid::ColCount); }
    // A height of 120 gives (120 - 6) / 7 = 16, and 7 * 16 + 6 = 118 leaves 2 pixels at the
    // bottom. Below 13 pixels the result is 0, which CellAt and Paint both take as no cells to hit
    // or draw.
    int RowHeight() const { return std::max(0, (height() - 6 * GridLineWidth) / TCalendarGrid::RowCount); }

    QRect CellRect(int Col, int Row) const
    {
        // The rectangle leaves out the grid line after the cell: with columns 44 wide, column 2
        // starts at 2 * 45 = 90 and ends at 133, and the line is at 134.
        return QRect(Col * (ColWidth() + GridLineWidth), Row * (RowHeight() + GridLineWidth), ColWidth(),
                     RowHeight());
    }

    // False on a grid line and outside the seven columns and rows.
    bool CellAt(QPoint P, int& Col, int& Row) const
    {
        const int W = ColWidth() + GridLineWidth, H = RowHeight() + GridLineWidth;
        // Integer division rounds toward zero, so without the sign test a point just left of the
        // widget would count as column 0.
        if (P.x() < 0 || P.y() < 0 || W <= GridLineWidth || H <= GridLineWidth) return false;
        // Col and Row are written before the range is known, so a caller may use them only when
        // the answer is true.
        Col = P.x() / W;
        Row = P.y() / H;
        // The remainder tells a cell from the line after it: with columns 44 wide, x = 134 gives
        // column 2 and remainder 44, which is not below 44, so it is on the line.
        return Col < TCalendarGrid::ColCount && Row < TCalendarGrid::RowCount && P.x() % W < ColWidth() &&
               P.y() % H < RowHeight();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An error box asked for while painting opens once the paint is over.
        TPaintScope Scope;
        // Scope outlives this call, so an error that SafeCall deals with is still inside the paint
        // scope.
        SafeCall([&] { Paint(); });
    }

    void mousePressEvent(QMouseEvent* Event) override
    {
        SafeCall([&] {
            if (Event->button() == Qt::LeftButton) Pick(Event->position().toPoint());
        });
    }

    // Qt sends press, release, double-click, release: the first press has picked the day
    // already. Picking again covers a double-click whose press landed elsewhere.
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        SafeCall([&] {
            if (Event->button() != Qt::LeftButton) return;
            // The day is picked before the event, so an OnDblClick handler sees the new date. The
            // event is sent even when the click hit no cell.
            Pick(Event->position().toPoint());
            CallEvent(FOwner->OnDblClick, FOwner);
        });
    }

    void keyPressEvent(QKeyEvent* Event) override
    {
        SafeCall([&] {
            int DCol = 0, DRow = 0;
            switch (Event->key()) {
                case Qt::Key_Left: DCol = -1; break;
                case Qt::Key_Right: DCol = 1; break;
                case Qt::Key_Up: DRow = -1; break;
                case Qt::Key_Down: DRow = 1; break;
                default:
                    // Enter, Esc and the rest belong to the form (default and cancel buttons).
                    Event->ignore();
                    return;
            }
            // Accepted before the move, so an arrow key stays with the calendar even if the move
            // throws.
            Event->accept();
            FOwner->FGrid.MoveCurrent(DCol, DRow);
        });
    }

    void focusInEvent(QFocusEvent* Event) override
    {
        // The dotted frame depends on hasFocus, so gaining or losing the focus needs a repaint.
        SafeCall([&] { QWidget::focusInEvent(Event); update(); });
    }

    void focusOutEvent(QFocusEvent* Event) override
    {
        SafeCall([&] { QWidget::focusOutEvent(Event); update(); });
    }

private:
    void Pick(QPoint P)
    {
        int Col = 0, Row = 0;
        // The weekday row and blank cells pass CellAt as well; which cells can be selected is left
        // to SelectCell.
        if (CellAt(P, Col, Row)) FOwner->FGrid.SelectCell(Col, Row);
    }

    void Paint()
    {
        const TCalendarGrid& Grid = FOwner->FGrid;
        const QPalette& Pal = palette();
        QPainter P(this);
        P.fillRect(rect(), Pal.color(QPalette::Base));
        P.setFont(font());

        // The grid lines: a 1-pixel gap between neighbouring cells, filled in silver.
        const QColor LineColor(0xC0, 0xC0, 0xC0);
        const int W = ColWidth(), H = RowHeight();
        // The lines stop at the far edge of the last cell: with a width of 320 the columns are 44
        // wide and Right is 7 * 45 - 1 = 314, so the 6 pixels left over keep the background
        // colour.
        const int Right = TCalendarGrid::ColCount * (W + 1) - 1, Bottom = TCalendarGrid::RowCount * (H + 1) - 1;
        for (int i = 1; i < TCalendarGrid::ColCount; ++i) P.fillRect(i * (W + 1) - 1, 0, 1, Bottom, LineColor);
        for (int i = 1; i < TCalendarGrid::RowCount; ++i) P.fillRect(0, i * (H + 1) - 1, Right, 1, LineColor);

        // The control's font colour reaches the palette through FontChanged.
        const QColor TextColor = Pal.color(QPalette::Text);
        // No cell has the index -1, so these starting values mean that no day is highlighted.
        int CurCol = -1, CurRow = -1;
        Grid.CellForDay(Grid.Day(), CurCol, CurRow);

        for (int Row = 0; Row < TCalendarGrid::RowCount; ++Row)
            for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col) {
                const QRect R = CellRect(Col, Row);
                if (R.isEmpty()) continue;
                QColor Ink = TextColor;
                if (Row == 0) {
                    // Fixed cell: button face with a raised bevel.
                    P.fillRect(R, Pal.color(QPalette::Button));
                    // The dark edges are drawn after the light ones, so they take the two corners
                    // that both share.
                    P.setPen(Pal.color(QPalette::Light));
                    P.drawLine(R.topLeft(), R.topRight());
                    P.drawLine(R.topLeft(), R.bottomLeft());
                    P.setPen(Pal.color(QPalette::Dark));
                    P.drawLine(R.bottomLeft(), R.bottomRight());
                    P.drawLine(R.topRight(), R.bottomRight());
                } else if (Col == CurCol && Row == CurRow) {
                    P.fillRect(R, Pal.color(QPalette::Highlight));
                    Ink = Pal.color(QPalette::HighlightedText);
                }
                const String Text = Grid.CellText(Col, Row);
                if (Text.empty()) continue;
                P.setPen(Ink);
                P.drawText(R, Qt::AlignCenter, ToQ(Text));
            }

        // CurRow > 0 rules out both the -1 of no current day and the weekday row.
        if (hasFocus() && CurRow > 0) {
            // A dotted frame inside the selected cell shows where the keys will act.
            P.setPen(QPen(Pal.color(QPalette::HighlightedText), 1, Qt::DotLine));
            P.setBrush(Qt::NoBrush);
            // A 1-pixel pen draws one pixel beyond a rectangle's width and height, hence -2 on the
            // far sides against 1 on the near ones. A cell from 90 to 133 gets a frame from 91 to
            // 132, one pixel in on both sides.
            P.drawRect(CellRect(CurCol, CurRow).adjusted(1, 1, -2, -2));
        }
    }

    TCalendar* FOwner;
};

// What a screen reader sees of the grid: a table of 7 x 7 cells, the weekday row as column
// headers, each day cell named by its full date, the grid itself by the current date.
class TCalendarAccessible;

// Holds only its table and position and asks the table for the rest, so a cell made earlier still
// speaks the right date after the month changes.
class TCalendarCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCalendarCellAccessible(TCalendarAccessible* Table, int Col, int Row) : FTable(Table), FCol(Col), FRow(Row) {}

    bool isValid() const override;
    // A cell has no QObject of its own; the table registers it with Qt and finds it again by its
    // id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text Type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return FRow == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        // The cast matters because the class has two bases: the caller turns the void pointer
        // straight back into a QAccessibleTableCellInterface, which need not share the address of
        // the whole object.
        return Type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FCol; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    // Not owned. The table deletes its cells in its destructor, so they do not outlive it.
    TCalendarAccessible* FTable;
    int FCol, FRow;
};

class TCalendarAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TCalendarAccessible(TCalendarView* View) : QAccessibleWidget(View, QAccessible::Table) {}

    ~TCalendarAccessible() override
    {
        // Cells were registered one by one, so they have to be removed from Qt's registry here. An
        // id of 0 marks a cell that was never asked for.
        for (QAccessible::Id Id : FCells)
            if (Id) QAccessible::deleteAccessibleInterface(Id);
    }

    // The static cast holds because the constructor accepts nothing but a TCalendarView.
    TCalendarView* View() const { return static_cast<TCalendarView*>(widget()); }
    const TCalendarGrid& Grid() const { return View()->Grid(); }

    // The date a cell shows, or 0 for the weekday row and blank cells. Counted from the
    // current date so that it holds for any value the grid draws.
    TDateTime CellDate(int Col, int Row) const
    {
        const int Day = Grid().DayForCell(Col, Row);
        const TDateTime Current = std::floor(Grid().GetDate());
        if (!Day || Current < 1.0) return 0;
        // With the 23rd as the current date, the cell showing 25 gives Current + 2 and the cell
        // showing 1 gives Current - 22. The floor above drops the time of day.
        return Current + (Day - Grid().Day());
    }

    bool CurrentCell(int& Col, int& Row) const { return Grid().CellForDay(Grid().Day(), Col, Row); }

    // Creates a cell's interface on first request and returns the registered one after that, so a
    // screen reader keeps meeting the same object. Positions outside the grid give nullptr.
    QAccessibleInterface* Cell(int Col, int Row) const
    {
        if (Col < 0 || Col >= TCalendarGrid::ColCount || Row < 0 || Row >= TCalendarGrid::RowCount) return nullptr;
        QAccessible::Id& Id = FCells[size_t(Row * TCalendarGrid::ColCount + Col)];
        if (!Id) {
            auto* Interface = new TCalendarCellAccessible(const_cast<TCalendarAccessible*>(this), Col, Row);
            Id = QAccessible::registerAccessibleInterface(Interface);
            return Interface;
        }
        return QAccessible::accessibleInterface(Id);
    }

    QString text(QAccessible::Text Type) const override
    {
        // A name the application set on the widget wins; the date can then still be read as the
        // Value.
        if (Type == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        if (Type == QAccessible::Name || Type == QAccessible::Value) return SpokenDate(Grid().GetDate());
        return QAccessibleWidget::text(Type);
    }

    int childCount() const override { return TCalendarGrid::ColCount * TCalendarGrid::RowCount; }
    QAccessibleInterface* child(int Index) const override
    {
        if (Index < 0 || Index >= childCount()) return nullptr;
        // Children are numbered row by row, so index 17 is column 3 of row 2. indexOfChild, FCells
        // and the focus event in Changed use the same numbering and must stay in step.
        return Cell(Index % TCalendarGrid::ColCount, Index / TCalendarGrid::ColCount);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        const auto* CellIf = const_cast<QAccessibleInterface*>(Child)->tableCellInterface();
        // The parent test turns away cells that belong to another table.
        if (!CellIf || Child->parent() != this) return -1;
        return CellIf->rowIndex() * TCalendarGrid::ColCount + CellIf->columnIndex();
    }
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        int Col = 0, Row = 0;
        // Qt passes screen coordinates here. A point on a grid line belongs to no child.
        return View()->CellAt(View()->mapFromGlobal(QPoint(X, Y)), Col, Row) ? Cell(Col, Row) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Qt gives the row first, Cell takes the column first.
    QAccessibleInterface* cellAt(int Row, int Col) const override { return Cell(Col, Row); }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        int Col = 0, Row = 0;
        if (!CurrentCell(Col, Row)) return {};
        return {Cell(Col, Row)};
    }
    QString columnDescription(int Col) const override
    {
        if (Col < 0 || Col >= TCalendarGrid::ColCount) return {};
        // With StartOfWeek 1, column 0 is Monday and column 6 is (1 + 6) % 7 = 0, Sunday.
        return QLatin1String(LongDayNames[(Grid().StartOfWeek() + Col) % 7]);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return TCalendarGrid::ColCount; }
    int rowCount() const override { return TCalendarGrid::RowCount; }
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

private:
    // Ids by Row * ColCount + Col, 0 until the cell is first asked for. Mutable because the const
    // queries fill it through Cell.
    mutable std::array<QAccessible::Id, TCalendarGrid::ColCount * TCalendarGrid::RowCount> FCells{};
};

bool TCalendarCellAccessible::isValid() const { return FTable->isValid(); }
QWindow* TCalendarCellAccessible::window() const { return FTable->window(); }
QAccessibleInterface* TCalendarCellAccessible::parent() const { return FTable; }
QAccessibleInterface* TCalendarCellAccessible::table() const { return FTable; }

QString TCalendarCellAccessible::text(QAccessible::Text Type) const
{
    if (Type != QAccessible::Name) return {};
    if (FRow == 0) return FTable->columnDescription(FCol);
    return SpokenDate(FTable->CellDate(FCol, FRow));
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
    // Headers and blank cells report only visibility and enabling, so a screen reader is not told
    // that they can be selected.
    if (FRow == 0 || !FTable->CellDate(FCol, FRow)) return State;
    State.selectable = State.focusable = true;
    State.selected = isSelected();
    // The Qt focus is on the whole widget; the current day's cell reports it on the widget's
    // behalf.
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
    if (FRow == 0) return {};
    return {FTable->Cell(FCol, 0)};
}

namespace {
QAccessibleInterface* CalendarAccessibleFactory(const QString&, QObject* Object)
{
    // TCalendarView has no Q_OBJECT, so Qt's class name does not tell it apart and the type is
    // tested by a cast. Returning nullptr leaves other objects to Qt's other factories.
    if (auto* View = dynamic_cast<TCalendarView*>(Object)) return new TCalendarAccessible(View);
    return nullptr;
}
}  // namespace

TCalendar::TCalendar(TComponent* AOwner) : TWinControl(AOwner), FGrid(Date())
{
    // A static local runs its initialiser once, so the factory is installed with the first
    // calendar and not again for later ones.
    static const bool FactoryInstalled = (QAccessible::installFactory(CalendarAccessibleFactory), true);
    (void)FactoryInstalled;
    SetHandle(new TCalendarView(this));
    SetTabStop(true);
    // Hooked up last, so nothing earlier in the constructor can reach Changed through the grid.
    FGrid.OnChange = [this] { Changed(); };
}

TCalendar::~TCalendar() = default;

void TCalendar::Changed()
{
    if (QWidget* View = Handle()) {
        View->update();
        // A screen reader follows the current day: the grid's name changes, and the focus
        // moves to the day's cell when the grid has it.
        if (QAccessible::isActive()) {
            // The events are built only while an accessibility client is active.
            QAccessibleEvent NameChanged(View, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&NameChanged);
            int Col = 0, Row = 0;
            if (View->hasFocus() && FGrid.CellForDay(FGrid.Day(), Col, Row)) {
                QAccessibleEvent Focus(View, QAccessible::Focus);
                // The event names the widget and a child index, which must be the number that
                // child() turns back into this cell: row 3, column 2 is 23.
                Focus.setChild(Row * TCalendarGrid::ColCount + Col);
                QAccessible::updateAccessibility(&Focus);
            }
        }
    }
    // Called last and outside the handle test: the repaint is already queued if a handler throws,
    // and a calendar without a widget still reports the change.
    CallEvent(OnChange, this);
}

// The setters do not repaint by themselves; that comes from Changed, through the grid's OnChange.
void TCalendar::SetCalendarDate(TDateTime Value) { FGrid.SetDate(Value); }
void TCalendar::SetYear(int Value) { FGrid.SetYear(Value); }
void TCalendar::SetMonth(int Value) { FGrid.SetMonth(Value); }
void TCalendar::SetDay(int Value) { FGrid.SetDay(Value); }

void TCalendar::SetStartOfWeek(int Value)
{
    FGrid.SetStartOfWeek(Value);
    // A new first weekday moves the days to other columns while the date stays, so the repaint is
    // requested here without relying on OnChange.
    if (Handle()) Handle()->update();
}

void TCalendar::NextMonth() { FGrid.NextMonth(); }
void TCalendar::PrevMonth() { FGrid.PrevMonth(); }
void TCalendar::NextYear() { FGrid.NextYear(); }
void TCalendar::PrevYear() { FGrid.PrevYear(); }

void TCalendar::FontChanged()
{
    // The base class goes first, so that the repaint finds the new font and text colour in the
    // widget.
    TWinControl::FontChanged();
    if (Handle()) Handle()->update();
}
