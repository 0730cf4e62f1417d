#pragma once
// The date rules of the calendar grid: its date, the element writes, month and year steps,
// and which cell holds which day. No drawing and no clock: the owner hands it every date.
#include <functional>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

class SORVEL_EXPORT TCalendarGrid {
public:
    static constexpr int ColCount = 7;
    static constexpr int RowCount = 7;  // row 0 holds the weekday names

    explicit TCalendarGrid(TDateTime Date) : FDate(Date) {}

    TDateTime Date() const { return FDate; }
    // Stores the value as it is and always counts as a change, even when it is the same.
    void SetDate(TDateTime Value);

    int Year() const;
    int Month() const;
    int Day() const;
    // Each write is ignored when the value is out of its range (see the .cpp) or equal to the
    // current element; otherwise the date is rebuilt with EncodeDate. When that fails the
    // EConvertError passes to the caller and the date stays as it was.
    void SetYear(int Value);
    void SetMonth(int Value);
    void SetDay(int Value);

    // Keep the day, lowered to the last day of a shorter month.
    void NextMonth();
    void PrevMonth();
    // 29 February of a leap year first becomes the 28th (a change of its own), then SetYear.
    void NextYear();
    void PrevYear();

    // 0 = Sunday. Throws Exception outside 0..6.
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int Value);

    // The day shown in a cell: 0 for the weekday row, blank cells and cells off the grid.
    int DayForCell(int Col, int Row) const;
    // The inverse of DayForCell; false for a day the current month does not have.
    bool CellForDay(int Day, int& Col, int& Row) const;
    // The text of a cell: a weekday name in row 0, the day number, or empty.
    String CellText(int Col, int Row) const;
    static const char* ShortDayName(int DayOfWeek);  // 0 = "Sun"

    // A click: the cell's day becomes current; the current day and blank cells do nothing.
    void SelectCell(int Col, int Row);
    // A cursor key: the current cell moves by one column or row, neither wrapping at the
    // sides nor entering the weekday row; refused (false) when the target cell is blank.
    bool MoveCurrent(int DCol, int DRow);

    // Called after every accepted change.
    std::function<void()> OnChange;

private:
    void Change(TDateTime Value);
    void Rebuild(int AYear, int AMonth, int ADay);
    // Column of day 1 in row 1; -1 when the date has no month to show.
    int FirstColumn() const;

    TDateTime FDate;
    int FStartOfWeek = 0;
};

}  // namespace Sorvel
