#pragma once
// The date rules of the calendar grid: its date, the element writes, month and year steps,
// and which cell holds which day. No drawing and no clock: the owner hands it every date.
#include <cmath>
#include <functional>
#include <map>

#include "sorvel/forms/CalendarSystem.h"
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

    // Gregorian, whatever calendar is shown.
    int Year() const;
    int Month() const;
    int Day() const;
    // Each write is ignored when the value is out of its range (see the .cpp) or equal to the
    // current element; otherwise the date is rebuilt with EncodeDate. When that fails the
    // EConvertError passes to the caller and the date stays as it was.
    void SetYear(int Value);
    void SetMonth(int Value);
    void SetDay(int Value);

    // The calendar the grid shows its months in: cells, steps and the shown day follow it, while
    // Year, Month, Day and their writes stay Gregorian. Gregorian by default.
    TCalendarSystem System() const { return FSystem; }
    void SetSystem(TCalendarSystem Value);
    // The date's day in the shown calendar.
    int ShownYear() const { return Parts().SY; }
    int ShownMonth() const { return Parts().SM; }
    int ShownDay() const { return Parts().SD; }
    int ShownMonthDays() const;

    // Keep the day, lowered to the last day of a shorter month; months of the shown calendar.
    void NextMonth();
    void PrevMonth();
    // 29 February of a leap year first becomes the 28th (a change of its own), then SetYear.
    void NextYear();
    void PrevYear();

    // 0 = Sunday. Throws Exception outside 0..6.
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int Value);

    // The earliest and latest date a pick, a key or a step can make current; 0 for no limit.
    // Whole days between 1 January 1 and 31 December 9999, the minimum not after the maximum;
    // otherwise Exception, and the limits stay as they were. The date itself is left alone.
    TDateTime MinDate() const { return FMinDate; }
    TDateTime MaxDate() const { return FMaxDate; }
    void SetLimits(TDateTime Min, TDateTime Max);
    bool WithinLimits(TDateTime Date) const;
    // The date within the limits nearest to Date.
    TDateTime Limited(TDateTime Date) const;
    // Makes Target current, or the limit it lies beyond (OnLimit says which). A target before
    // 1 January 1 or after 31 December 9999 lands on the limit on that side, or, with none
    // there, changes nothing (OnBlocked).
    void StepTo(TDateTime Target);

    // Days that can be shown and reached but not accepted: whole weekdays (bit 0 Sunday up to
    // bit 6 Saturday) and those a rule refuses. Days outside the limits are unavailable too.
    int UnavailableWeekdays() const { return FUnavailableWeekdays; }
    void SetUnavailableWeekdays(int Bits) { FUnavailableWeekdays = Bits & 0x7F; }
    std::function<bool(TDateTime Date)> DayRule;
    bool Available(TDateTime Date) const;

    // Days marked with a short note (empty for a mark alone); null for a day not marked.
    void SetMark(TDateTime Date, const String& Note) { FMarks[int(std::floor(Date))] = Note; }
    void ClearMarks() { FMarks.clear(); }
    const String* MarkOf(TDateTime Date) const;
    // The day marked as today, as the owner hands it; 0 for none.
    TDateTime Today() const { return FToday; }
    void SetToday(TDateTime Value) { FToday = std::floor(Value); }

    // ISO 8601: weeks from Monday, week 1 holding the year's first Thursday.
    static int IsoWeek(TDateTime Date);
    // The ISO week of the days in a row of the grid (the week of its Thursday, which holds most
    // of them whatever day the week starts on); 0 for the weekday row and a row with no day.
    int WeekForRow(int Row) const;

    // The day shown in a cell (in the shown calendar): 0 for the weekday row, blank cells and
    // cells off the grid.
    int DayForCell(int Col, int Row) const;
    // The inverse of DayForCell; false for a day the current month does not have.
    bool CellForDay(int Day, int& Col, int& Row) const;
    // The text of a cell: a weekday name in row 0, the day number, or empty.
    String CellText(int Col, int Row) const;
    static const char* ShortDayName(int DayOfWeek);  // 0 = "Sun"

    // The date of a cell's day; 0 where DayForCell is 0.
    TDateTime CellDate(int Col, int Row) const;

    // A click: the cell's day becomes current; the current day and blank cells do nothing, and
    // a day beyond a limit only calls OnLimit.
    void SelectCell(int Col, int Row);
    // A cursor key: the current cell moves by one column or row, neither wrapping at the
    // sides nor entering the weekday row; refused (false) when the target cell is blank. A day
    // beyond a limit moves to the limit instead (see StepTo).
    bool MoveCurrent(int DCol, int DRow);

    // Called after every accepted change.
    std::function<void()> OnChange;
    // Called when a pick, key or step asked for a date beyond a limit, after the date has
    // landed on that limit (or stayed on it); Max tells which.
    std::function<void(bool Max)> OnLimit;
    // Called when a step that would leave the calendar's range, with no limit on that side,
    // changed nothing; End is true past 9999.
    std::function<void(bool End)> OnBlocked;

private:
    void Change(TDateTime Value);
    void Rebuild(int AYear, int AMonth, int ADay);
    // Column of day 1 in row 1; -1 when the date has no month to show.
    int FirstColumn() const { return Parts().First; }
    // The date's year, month and day and its first column, worked out once per date: a paint
    // asks for them for every cell.
    struct TParts {
        int Y = 0, M = 0, D = 0, First = -1;
        int SY = 0, SM = 0, SD = 0;  // in the shown calendar
    };
    const TParts& Parts() const;

    // The target of a year or month step, within 1..9999; false when it has none.
    bool StepTarget(int AYear, int AMonth, TDateTime& Target) const;
    // Past a limit: lands on it and says so; true when it did.
    bool HeldAtLimit(TDateTime Target);
    // A step out of 1..9999: lands on the limit on that side (End: the maximum) and says so, or
    // with no limit there says it is blocked. Always true.
    bool HeldAtEnd(bool End);
    // A month or year step to AYear/AMonth that a limit or the calendar's end holds.
    bool HeldAt(int AYear, int AMonth);
    // A step by years and months in a calendar whose months are not the Gregorian ones.
    void StepShown(int Years, int Months);

    TDateTime FDate;
    int FStartOfWeek = 0;
    TCalendarSystem FSystem = TCalendarSystem::Gregorian;
    TDateTime FMinDate = 0, FMaxDate = 0;
    int FUnavailableWeekdays = 0;
    std::map<int, String> FMarks;
    TDateTime FToday = 0;
    mutable TDateTime FPartsOf = std::nan("");
    mutable TParts FParts;
};

}  // namespace Sorvel
