#pragma once
// The widget that draws TCalendar's grid, private to platform/: the calendar's source and its
// accessibility read its geometry.
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>

#include "sorvel/calendar/CalendarGrid.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/Locale.h"

namespace Sorvel {

// Draws a calendar's grid and turns clicks and keys into its date rules.
class TCalendarView final : public TGuarded<QWidget> {
public:
    // Grid is the calendar's, and outlives the view.
    explicit TCalendarView(TCalendarGrid& Grid, QWidget* Parent = nullptr);

    static constexpr int GridLineWidth = 1;

    const TCalendarGrid& Grid() const { return FGrid; }
    // The locale of the names and digits drawn and the dates spoken; none for the grid's English.
    const TLocale& Locale() const { return FLocale; }
    void SetLocale(const TLocale& Value) { FLocale = Value; }
    // The text of a cell: the grid's, or with a locale its names (of the length Form gives) and
    // digits.
    String CellText(int Col, int Row, TDayNameForm Form) const;
    using TDayNames = std::array<String, TCalendarGrid::ColCount>;
    // The weekday row's names, for cells Room pixels wide (Advance measures a text): the short
    // names where all fit, else the narrow ones, never two alike (DistinctDayNames).
    TDayNames HeadingNames(int Room, const std::function<int(const String&)>& Advance) const;
    // The cell size at which every day number and the shortest heading names show whole in the
    // view's font (a style sheet's among them).
    QSize CellFit() const;
    // After a double-click, once its press has made the clicked day current.
    std::function<void()> OnDoubleClick;
    // After an arrow key the grid refused, with the step it asked for.
    std::function<void(int DCol, int DRow)> OnMoveRefused;
    // A digit or a letter typed into the grid, which no key of the grid takes; true when taken.
    std::function<bool(const String& Text)> OnTyped;
    // After the focus has left the grid.
    std::function<void()> OnFocusLeft;
    // The grid's date or its week start has changed: within the month only the cells of the old
    // and the new day are drawn again, otherwise the whole grid.
    void DateChanged();

    // A column of week numbers before the days: the cells share the width eight ways.
    bool ShowWeekNumbers() const { return FShowWeekNumbers; }
    void SetShowWeekNumbers(bool Value) { FShowWeekNumbers = Value; }
    // See TCalendar::Flat.
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; }
    int Columns() const { return TCalendarGrid::ColCount + (FShowWeekNumbers ? 1 : 0); }

    // Each cell gets an equal share of the control's size after the grid lines between them;
    // what the division leaves over stays at the right and bottom edges. Right to left, the
    // columns run from the right and the rest stays at the left.
    int ColWidth() const { return std::max(0, (width() - (Columns() - 1) * GridLineWidth) / Columns()); }
    int RowHeight() const { return std::max(0, (height() - 6 * GridLineWidth) / TCalendarGrid::RowCount); }

    // Col is the grid's (0 to 6); the week numbers' column is -1.
    QRect CellRect(int Col, int Row) const
    {
        const int X = (Col + Columns() - TCalendarGrid::ColCount) * (ColWidth() + GridLineWidth);
        return QRect(isRightToLeft() ? width() - X - ColWidth() : X, Row * (RowHeight() + GridLineWidth), ColWidth(),
                     RowHeight());
    }

    // False on a grid line and outside the columns and rows; Col is -1 in the week numbers.
    bool CellAt(QPoint P, int& Col, int& Row) const
    {
        const int W = ColWidth() + GridLineWidth, H = RowHeight() + GridLineWidth;
        if (isRightToLeft()) P.setX(width() - 1 - P.x());
        if (P.x() < 0 || P.y() < 0 || W <= GridLineWidth || H <= GridLineWidth) return false;
        Col = P.x() / W - (Columns() - TCalendarGrid::ColCount);
        Row = P.y() / H;
        return Col < TCalendarGrid::ColCount && Row < TCalendarGrid::RowCount && P.x() % W < ColWidth() &&
               P.y() % H < RowHeight();
    }

    // A mouse button is down on the grid: what is said now is shown once it is let go, since a
    // tooltip goes away at the release.
    bool Pressed() const { return FPressed; }
    void AfterRelease(std::function<void()> Show) { FAfterRelease = std::move(Show); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Pick(QPoint P);
    bool Key(int Key, bool Ctrl);
    bool Typed(const QKeyEvent* Event);
    void Move(int DCol, int DRow);
    void UpdateCurrentCell();
    void ToDay(int Day);
    void PaintWeekNumbers(QPainter& P) const;
    // Paints what lies in Region; KeptHeading takes a heading row in it whole from the cache.
    void Paint(QPainter& P, const QRegion& Region, bool KeptHeading);
    void PaintKeptHeading(QPainter& P, QSize Size, const QPalette& Pal, const TDayNames& Names);

    TCalendarGrid& FGrid;
    TLocale FLocale;
    // The month, week start and current cell the grid was last drawn for, or asked to be.
    int FShownYear = 0, FShownMonth = 0, FShownStart = -1, FShownCol = -1, FShownRow = -1;
    bool FShowWeekNumbers = false;
    bool FFlat = false;
    bool FPressed = false;
    std::function<void()> FAfterRelease;
};

}  // namespace Sorvel
