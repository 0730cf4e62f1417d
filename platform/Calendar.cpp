#include "platform/Calendar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>

#include "platform/QtBridge.h"

// Draws TCalendar's grid and turns clicks and keys into its date rules. Every handler runs
// inside the error boundary: no exception may reach Qt.
class TCalendarView final : public QWidget {
public:
    explicit TCalendarView(TCalendar* Owner) : FOwner(Owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    static constexpr int GridLineWidth = 1;

    // Each cell gets an equal share of the control's size after the six grid lines between
    // them; what the division leaves over stays at the right and bottom edges.
    int ColWidth() const { return std::max(0, (width() - 6 * GridLineWidth) / TCalendarGrid::ColCount); }
    int RowHeight() const { return std::max(0, (height() - 6 * GridLineWidth) / TCalendarGrid::RowCount); }

    QRect CellRect(int Col, int Row) const
    {
        return QRect(Col * (ColWidth() + GridLineWidth), Row * (RowHeight() + GridLineWidth), ColWidth(),
                     RowHeight());
    }

    // False on a grid line and outside the seven columns and rows.
    bool CellAt(QPoint P, int& Col, int& Row) const
    {
        const int W = ColWidth() + GridLineWidth, H = RowHeight() + GridLineWidth;
        if (P.x() < 0 || P.y() < 0 || W <= GridLineWidth || H <= GridLineWidth) return false;
        Col = P.x() / W;
        Row = P.y() / H;
        return Col < TCalendarGrid::ColCount && Row < TCalendarGrid::RowCount && P.x() % W < ColWidth() &&
               P.y() % H < RowHeight();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An error box asked for while painting opens once the paint is over.
        TPaintScope Scope;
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
            Pick(Event->position().toPoint());
            CallEvent(FOwner->FOnDblClick, FOwner);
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
            Event->accept();
            FOwner->FGrid.MoveCurrent(DCol, DRow);
        });
    }

    void focusInEvent(QFocusEvent* Event) override
    {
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
        const int Right = TCalendarGrid::ColCount * (W + 1) - 1, Bottom = TCalendarGrid::RowCount * (H + 1) - 1;
        for (int i = 1; i < TCalendarGrid::ColCount; ++i) P.fillRect(i * (W + 1) - 1, 0, 1, Bottom, LineColor);
        for (int i = 1; i < TCalendarGrid::RowCount; ++i) P.fillRect(0, i * (H + 1) - 1, Right, 1, LineColor);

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
                }
                const String Text = Grid.CellText(Col, Row);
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

    TCalendar* FOwner;
};

TCalendar::TCalendar(TComponent* AOwner) : TWinControl(AOwner), FGrid(Date())
{
    SetHandle(new TCalendarView(this));
    SetTabStop(true);
    FGrid.OnChange = [this] { Changed(); };
}

TCalendar::~TCalendar() = default;

void TCalendar::Changed()
{
    if (Handle()) Handle()->update();
    CallEvent(FOnChange, this);
}

void TCalendar::SetCalendarDate(TDateTime Value) { FGrid.SetDate(Value); }
void TCalendar::SetYear(int Value) { FGrid.SetYear(Value); }
void TCalendar::SetMonth(int Value) { FGrid.SetMonth(Value); }
void TCalendar::SetDay(int Value) { FGrid.SetDay(Value); }

void TCalendar::SetStartOfWeek(int Value)
{
    FGrid.SetStartOfWeek(Value);
    if (Handle()) Handle()->update();
}

void TCalendar::NextMonth() { FGrid.NextMonth(); }
void TCalendar::PrevMonth() { FGrid.PrevMonth(); }
void TCalendar::NextYear() { FGrid.NextYear(); }
void TCalendar::PrevYear() { FGrid.PrevYear(); }

void TCalendar::FontChanged()
{
    TWinControl::FontChanged();
    if (Handle()) Handle()->update();
}
