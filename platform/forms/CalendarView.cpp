#include "sorvel/forms/CalendarView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "sorvel/forms/QtBridge.h"

namespace Sorvel {

TCalendarView::TCalendarView(TCalendarGrid& Grid) : FGrid(Grid)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCalendarView::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) Pick(Event->position().toPoint());
}

// Qt sends press, release, double-click, release: the first press has picked the day
// already. Picking again covers a double-click whose press landed elsewhere.
void TCalendarView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) return;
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
    case Qt::Key_Home: FGrid.SetDay(1); break;
    case Qt::Key_End: FGrid.SetDay(DaysInMonth(FGrid.Year(), FGrid.Month())); break;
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

void TCalendarView::Move(int DCol, int DRow)
{
    if (!FGrid.MoveCurrent(DCol, DRow) && OnMoveRefused) OnMoveRefused(DCol, DRow);
}

void TCalendarView::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    update();
}

void TCalendarView::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    update();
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

void TCalendarView::paintEvent(QPaintEvent*)
{
    const TCalendarGrid& Grid = FGrid;
    const QPalette& Pal = palette();
    QPainter P(this);
    P.fillRect(rect(), Pal.color(QPalette::Base));
    P.setFont(font());

    // The grid lines: a 1-pixel gap between neighbouring cells, filled in silver.
    const QColor LineColor(0xC0, 0xC0, 0xC0);
    const int W = ColWidth(), H = RowHeight();
    const int Right = TCalendarGrid::ColCount * (W + 1) - 1, Bottom = TCalendarGrid::RowCount * (H + 1) - 1;
    const int Start = isRightToLeft() ? width() - Right : 0;
    for (int i = 1; i < TCalendarGrid::ColCount; ++i)
        P.fillRect(CellRect(i, 0).x() + (isRightToLeft() ? W : -1), 0, 1, Bottom, LineColor);
    for (int i = 1; i < TCalendarGrid::RowCount; ++i) P.fillRect(Start, i * (H + 1) - 1, Right, 1, LineColor);

    // A locale's short weekday names, or its narrow ones where a short one does not fit a cell.
    TDayNameForm Names = TDayNameForm::Short;
    for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col)
        if (fontMetrics().horizontalAdvance(ToQ(CellText(Col, 0, Names))) > W - 2) Names = TDayNameForm::Narrow;

    // The control's font colour reaches the palette through FontChanged.
    const QColor TextColor = Pal.color(QPalette::Text);
    int CurCol = -1, CurRow = -1;
    Grid.CellForDay(Grid.Day(), CurCol, CurRow);

    for (int Row = 0; Row < TCalendarGrid::RowCount; ++Row)
        for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col) {
            const QRect R = CellRect(Col, Row);
            if (R.isEmpty()) continue;
            QColor Ink = TextColor;
            if (Row == 0) {
                Ink = Pal.color(QPalette::ButtonText);
                // Fixed cell: button face with a raised bevel.
                P.fillRect(R, Pal.color(QPalette::Button));
                P.setPen(Pal.color(QPalette::Light));
                P.drawLine(R.topLeft(), R.topRight());
                P.drawLine(R.topLeft(), R.bottomLeft());
                P.setPen(Pal.color(QPalette::Dark));
                P.drawLine(R.bottomLeft(), R.bottomRight());
                P.drawLine(R.topRight(), R.bottomRight());
            } else if (Col == CurCol && Row == CurRow) {
                P.fillRect(R, Pal.color(QPalette::Highlight));
                Ink = Pal.color(QPalette::HighlightedText);
                // A palette's own selection pair may read poorly (Qt's default one is 3.5 : 1):
                // the day then takes black or white, whichever reads better on the highlight.
                const QColor Back = Pal.color(QPalette::Highlight);
                if (ContrastRatio(Ink, Back) < ReadableContrast)
                    Ink = ContrastRatio(Qt::black, Back) >= ContrastRatio(Qt::white, Back) ? Qt::black : Qt::white;
            }
            const String Text = CellText(Col, Row, Names);
            if (Text.empty()) continue;
            P.setPen(Ink);
            P.drawText(R, Qt::AlignCenter, ToQ(Text));
        }

    if (hasFocus() && CurRow > 0) {
        // A dotted frame inside the selected cell shows where the keys will act.
        P.setPen(QPen(Pal.color(QPalette::HighlightedText), 1, Qt::DotLine));
        P.setBrush(Qt::NoBrush);
        P.drawRect(CellRect(CurCol, CurRow).adjusted(1, 1, -2, -2));
    }
}

}  // namespace Sorvel
