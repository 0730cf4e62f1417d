#include "sorvel/a11y/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cmath>

#include "sorvel/forms/CalendarView.h"
#include "sorvel/forms/Forms.h"

namespace Sorvel {

namespace {
// Spoken texts are fixed English, as the grid's own weekday row is.
const char* const LongDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const LongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

// "Saturday, 23 May 1992"; empty for a value with no day to speak of.
QString SpokenDate(TDateTime Date)
{
    if (Date < 1.0) return {};
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date, Year, Month, Day);
    return QStringLiteral("%1, %2 %3 %4")
        .arg(QLatin1String(LongDayNames[DayOfWeek0(Date)]))
        .arg(Day)
        .arg(QLatin1String(LongMonthNames[Month - 1]))
        .arg(Year);
}

void Send(QAccessibleEvent&& Event) { QAccessible::updateAccessibility(&Event); }

// A container lists only the children that are on screen or will be when it is: a control
// hidden on purpose (the dialog's transfer labels) is not in the tree.
class TContainerAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QWidgetList Shown() const
    {
        QWidgetList Result;
        for (QObject* Child : widget()->children())
            if (auto* W = qobject_cast<QWidget*>(Child); W && !W->isWindow() && !W->isHidden()) Result.append(W);
        return Result;
    }

    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface* child(int Index) const override
    {
        const QWidgetList List = Shown();
        return Index >= 0 && Index < List.size() ? QAccessible::queryAccessibleInterface(List[Index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        return Child ? int(Shown().indexOf(qobject_cast<QWidget*>(Child->object()))) : -1;
    }
};

// An object of the tree with no widget and no children of its own: its parent answers for it.
class TVirtualAccessible : public QAccessibleInterface {
public:
    explicit TVirtualAccessible(QAccessibleInterface* Parent) : FParent(Parent) {}

    bool isValid() const override { return FParent->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FParent->window(); }
    QAccessibleInterface* parent() const override { return FParent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* FParent;
};

// An object with the notification role, nowhere on screen: a screen reader speaks its name
// each time it becomes showing. Qt 6.4 has no announcement event; this stands in for it.
class TAnnouncementAccessible final : public TVirtualAccessible {
public:
    using TVirtualAccessible::TVirtualAccessible;

    QString text(QAccessible::Text Type) const override { return Type == QAccessible::Name ? FText : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.invisible = !FShowing || parent()->state().invisible;
        return State;
    }

    QString FText;
    bool FShowing = false;
};

// A form's window: a frame, or a modal dialog while ShowModal runs. Once a text has been
// announced, the announcement object is its last child.
class TFormAccessible final : public TContainerAccessible {
public:
    explicit TFormAccessible(QWidget* Window) : TContainerAccessible(Window, QAccessible::Window) {}
    ~TFormAccessible() override
    {
        if (FAnnouncement) QAccessible::deleteAccessibleInterface(FAnnouncement);
    }

    bool Modal() const { return widget()->windowModality() != Qt::NonModal; }
    QAccessible::Role role() const override { return Modal() ? QAccessible::Dialog : QAccessible::Window; }
    QAccessible::State state() const override
    {
        QAccessible::State State = TContainerAccessible::state();
        State.modal = Modal();
        return State;
    }

    int childCount() const override { return TContainerAccessible::childCount() + (FAnnouncement ? 1 : 0); }
    QAccessibleInterface* child(int Index) const override
    {
        if (FAnnouncement && Index == TContainerAccessible::childCount()) return Announcement();
        return TContainerAccessible::child(Index);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        if (FAnnouncement && Child == Announcement()) return TContainerAccessible::childCount();
        return TContainerAccessible::indexOfChild(Child);
    }

    // Hidden and shown again, so that each text is a new showing; it stays showing after, so
    // that a reader that looks at it a moment later still finds the text.
    void Announce(const QString& Text)
    {
        if (!FAnnouncement) {
            FAnnouncement = QAccessible::registerAccessibleInterface(new TAnnouncementAccessible(this));
            Send(QAccessibleEvent(Announcement(), QAccessible::ObjectCreated));
        }
        TAnnouncementAccessible* A = Announcement();
        if (A->FShowing) {
            A->FShowing = false;
            Send(QAccessibleEvent(A, QAccessible::ObjectHide));
        }
        A->FText = Text;
        Send(QAccessibleEvent(A, QAccessible::NameChanged));
        A->FShowing = true;
        Send(QAccessibleEvent(A, QAccessible::ObjectShow));
    }

private:
    TAnnouncementAccessible* Announcement() const
    {
        return static_cast<TAnnouncementAccessible*>(QAccessible::accessibleInterface(FAnnouncement));
    }

    QAccessible::Id FAnnouncement = 0;
};

// The error box: an alert, modal while it is open, its message also its description so that
// a reader that speaks the alert says what went wrong.
class TMessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit TMessageBoxAccessible(QMessageBox* Box) : QAccessibleWidget(Box, QAccessible::AlertMessage) {}

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.modal = widget()->windowModality() != Qt::NonModal;
        return State;
    }
    QString text(QAccessible::Text Type) const override
    {
        if (Type == QAccessible::Description) return static_cast<QMessageBox*>(widget())->text();
        return QAccessibleWidget::text(Type);
    }
};

// What a screen reader sees of the grid: a table of 6 weeks by 7 days, each day cell named
// by its full date, the weekday row as the column headers (named in full), the grid itself
// named by the current date. Indexes here are the grid's: row 0 is the weekday row.
class TCalendarAccessible;

class TCalendarCellAccessible final : public TVirtualAccessible, public QAccessibleTableCellInterface {
public:
    TCalendarCellAccessible(TCalendarAccessible* Table, int Col, int Row);

    QString text(QAccessible::Text Type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return FRow == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override;
    // A header is no cell of the table.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::TableCellInterface && FRow > 0 ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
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

    explicit TCalendarAccessible(TCalendarView* View) : QAccessibleWidget(View, QAccessible::Table) {}

    ~TCalendarAccessible() override
    {
        for (QAccessible::Id Id : FCells)
            if (Id) QAccessible::deleteAccessibleInterface(Id);
    }

    TCalendarView* View() const { return static_cast<TCalendarView*>(widget()); }
    const TCalendarGrid& Grid() const { return View()->Grid(); }

    // The date a cell shows, or 0 for the weekday row and blank cells. Counted from the
    // current date so that it holds for any value the grid draws.
    TDateTime CellDate(int Col, int Row) const
    {
        const int Day = Grid().DayForCell(Col, Row);
        const TDateTime Current = std::floor(Grid().Date());
        if (!Day || Current < 1.0) return 0;
        return Current + (Day - Grid().Day());
    }

    bool CurrentCell(int& Col, int& Row) const { return Grid().CellForDay(Grid().Day(), Col, Row); }

    // The child index of the current day's cell, or -1: the headers come first.
    int CurrentIndex() const
    {
        int Col = 0, Row = 0;
        return CurrentCell(Col, Row) ? Row * Cols + Col : -1;
    }

    QAccessibleInterface* Cell(int Col, int Row) const
    {
        if (Col < 0 || Col >= Cols || Row < 0 || Row > Weeks) return nullptr;
        QAccessible::Id& Id = FCells[size_t(Row * Cols + Col)];
        if (!Id)
            Id = QAccessible::registerAccessibleInterface(
                new TCalendarCellAccessible(const_cast<TCalendarAccessible*>(this), Col, Row));
        return QAccessible::accessibleInterface(Id);
    }

    QString text(QAccessible::Text Type) const override
    {
        if (Type == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        if (Type == QAccessible::Name || Type == QAccessible::Value) return SpokenDate(Grid().Date());
        return QAccessibleWidget::text(Type);
    }

    int childCount() const override { return Cols * (Weeks + 1); }
    QAccessibleInterface* child(int Index) const override
    {
        if (Index < 0 || Index >= childCount()) return nullptr;
        return Cell(Index % Cols, Index / Cols);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        const auto* C = dynamic_cast<const TCalendarCellAccessible*>(Child);
        if (!C || C->parent() != this) return -1;
        return C->Row() * Cols + C->Col();
    }
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        int Col = 0, Row = 0;
        return View()->CellAt(View()->mapFromGlobal(QPoint(X, Y)), Col, Row) ? Cell(Col, Row) : nullptr;
    }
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
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const int Index = CurrentIndex();
        if (Index < 0) return {};
        return {child(Index)};
    }
    QString columnDescription(int Col) const override
    {
        if (Col < 0 || Col >= Cols) return {};
        return QLatin1String(LongDayNames[(Grid().StartOfWeek() + Col) % 7]);
    }
    QString rowDescription(int) const override { return {}; }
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

    // The cell the reader's focus was last sent to; a new date in that same cell is
    // announced, since a reader does not speak a focus that stays where it is.
    int FFocusedIndex = -1;
    // A report of the date is queued.
    bool FReportPending = false;

private:
    mutable std::array<QAccessible::Id, Cols*(Weeks + 1)> FCells{};
};

TCalendarCellAccessible::TCalendarCellAccessible(TCalendarAccessible* Table, int Col, int Row)
    : TVirtualAccessible(Table), FTable(Table), FCol(Col), FRow(Row)
{
}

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
    if (FRow == 0 || !FTable->CellDate(FCol, FRow)) return State;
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
    if (FRow == 0) return {};
    return {FTable->Cell(FCol, 0)};
}

// A widget class that adds nothing Qt's accessibility knows of: forms, their client areas,
// panels.
bool PlainWidget(const QWidget* W)
{
    const QMetaObject* Meta = W->metaObject();
    return Meta == &QWidget::staticMetaObject || Meta->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* Factory(const QString&, QObject* Object)
{
    auto* W = qobject_cast<QWidget*>(Object);
    if (!W) return nullptr;
    if (auto* View = dynamic_cast<TCalendarView*>(W)) return new TCalendarAccessible(View);
    if (auto* Box = qobject_cast<QMessageBox*>(W)) return new TMessageBoxAccessible(Box);
    if (!PlainWidget(W)) return nullptr;
    auto* Control = qobject_cast<TWinControl*>(TControl::FindControl(W));
    if (!Control) return nullptr;
    if (qobject_cast<TForm*>(Control) && W == Control->Handle()) return new TFormAccessible(W);
    if (W == Control->Handle() || W == Control->ClientHandle()) return new TContainerAccessible(W, QAccessible::Client);
    return nullptr;
}

// Events a screen reader could hear from a widget that is not on screen. Hiding, destruction
// and a change of parent still pass, so that a reader's copy of the tree stays right.
bool Silenced(QAccessibleEvent* Event)
{
    switch (Event->type()) {
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ParentChanged: return false;
    default: break;
    }
    auto* W = qobject_cast<QWidget*>(Event->object());
    return W && !W->isVisible();
}

// The grid's own focus event goes on to its current day's cell, as a table's does.
void FocusCurrentCell(QAccessibleEvent* Event)
{
    if (Event->type() != QAccessible::Focus || Event->child() >= 0) return;
    if (!dynamic_cast<TCalendarView*>(Event->object())) return;
    auto* Table = static_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(Event->object()));
    const int Index = Table->CurrentIndex();
    if (Index < 0) return;
    Event->setChild(Index);
    Table->FFocusedIndex = Index;
}

// The focused grid moves the reader's focus to the current day's cell; otherwise, or when
// the cell is the one the focus is in already, the date is announced.
void ReportDate(TCalendarView* View)
{
    auto* Table = static_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
    Table->FReportPending = false;
    if (!QAccessible::isActive() || !View->isVisible()) return;
    const int Index = Table->CurrentIndex();
    if (View->hasFocus() && Index >= 0 && Index != Table->FFocusedIndex) {
        Table->FFocusedIndex = Index;
        QAccessibleEvent Focus(View, QAccessible::Focus);
        Focus.setChild(Index);
        QAccessible::updateAccessibility(&Focus);
        return;
    }
    if (auto* Form = dynamic_cast<TFormAccessible*>(QAccessible::queryAccessibleInterface(View->window())))
        Form->Announce(SpokenDate(View->Grid().Date()));
}

// Qt's update handler replaces the delivery to the desktop bus; the filter steps aside for the
// one call that delivers, then puts back whichever handler was installed.
void Filter(QAccessibleEvent* Event)
{
    if (Silenced(Event)) return;
    FocusCurrentCell(Event);
    const QAccessible::UpdateHandler Current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(Event);
    QAccessible::installUpdateHandler(Current);
}
}  // namespace

namespace Accessibility {
void Install()
{
    static const bool Installed = [] {
        QAccessible::installFactory(Factory);
        QAccessible::installUpdateHandler(Filter);
        return true;
    }();
    (void)Installed;
}

void CalendarChanged(TCalendarView* View)
{
    if (!QAccessible::isActive() || !View->isVisible()) return;
    Send(QAccessibleEvent(View, QAccessible::NameChanged));
    // A step may write the date two or three times (day, month, year): only the date it ends
    // on is reported, once the handler has returned.
    auto* Table = static_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
    if (Table->FReportPending) return;
    Table->FReportPending = true;
    QTimer::singleShot(0, View, [Guard = QPointer<TCalendarView>(View)] {
        if (Guard) ReportDate(Guard);
    });
}
}  // namespace Accessibility

}  // namespace Sorvel
