/*
 * Keeps one date and works out from it which day each cell of a month grid shows. The element
 * writes and steps split the date, alter a part and go through Rebuild to Change, which stores the
 * result and calls OnChange. Cell lookups store nothing: they derive the month's layout from the
 * date and the week start on each call. Clicks and cursor keys turn a cell into a day and end in
 * SetDay.
 */
#include "sorvel/forms/CalendarGrid.h"

#include <algorithm>
#include <cmath>

namespace Sorvel {

namespace {
struct TYearMonthDay {
    int Y = 0, M = 0, D = 0;
};

TYearMonthDay Split(TDateTime Date)
{
    TYearMonthDay R;
    DecodeDate(Date, R.Y, R.M, R.D);
    return R;
}
}  // namespace

// Stores before calling OnChange, so a listener that reads the date gets the new one.
void TCalendarGrid::Change(TDateTime Value)
{
    FDate = Value;
    if (OnChange) OnChange();
}

void TCalendarGrid::SetDate(TDateTime Value) { Change(Value); }

int TCalendarGrid::Year() const { return Split(FDate).Y; }
int TCalendarGrid::Month() const { return Split(FDate).M; }
int TCalendarGrid::Day() const { return Split(FDate).D; }

void TCalendarGrid::Rebuild(int AYear, int AMonth, int ADay)
{
    // EncodeDate throws before anything is stored.
    Change(EncodeDate(AYear, AMonth, ADay));
}

void TCalendarGrid::SetYear(int Value)
{
    const TYearMonthDay C = Split(FDate);
    if (Value <= 0 || Value == C.Y) return;
    Rebuild(Value, C.M, C.D);
}

// The day is not lowered here as it is in NextMonth: going from 31 January to month 4 asks for 31
// April, which EncodeDate refuses.
void TCalendarGrid::SetMonth(int Value)
{
    const TYearMonthDay C = Split(FDate);
    if (Value <= 0 || Value > 12 || Value == C.M) return;
    Rebuild(C.Y, Value, C.D);
}

void TCalendarGrid::SetDay(int Value)
{
    const TYearMonthDay C = Split(FDate);
    if (Value <= 0 || Value > DaysInMonth(C.Y, C.M) || Value == C.D) return;
    Rebuild(C.Y, C.M, Value);
}

void TCalendarGrid::NextMonth()
{
    const TYearMonthDay C = Split(FDate);
    const int Y = C.M == 12 ? C.Y + 1 : C.Y;
    const int M = C.M == 12 ? 1 : C.M + 1;
    // From 31 January 2023 this gives min(31, 28), so 28 February.
    Rebuild(Y, M, std::min(C.D, DaysInMonth(Y, M)));
}

void TCalendarGrid::PrevMonth()
{
    const TYearMonthDay C = Split(FDate);
    const int Y = C.M == 1 ? C.Y - 1 : C.Y;
    const int M = C.M == 1 ? 12 : C.M - 1;
    Rebuild(Y, M, std::min(C.D, DaysInMonth(Y, M)));
}

void TCalendarGrid::NextYear()
{
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDay(28);
    SetYear(Year() + 1);
}

// In year 1 this asks for year 0, which SetYear ignores: the date stays and OnChange is not
// called.
void TCalendarGrid::PrevYear()
{
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDay(28);
    SetYear(Year() - 1);
}

void TCalendarGrid::SetStartOfWeek(int Value)
{
    if (Value < 0 || Value > 6) throw Exception("StartOfWeek must lie between 0 and 6");
    FStartOfWeek = Value;
}

const char* TCalendarGrid::ShortDayName(int DayOfWeek)
{
    static const char* const Names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Callers may pass a sum past 6: a week start of 6 plus column 6 is 12, which wraps to 5,
    // "Fri". The second step brings negative values into range.
    return Names[((DayOfWeek % 7) + 7) % 7];
}

int TCalendarGrid::FirstColumn() const
{
    const TYearMonthDay C = Split(FDate);
    if (C.D == 0) return -1;  // below 1.0: no month
    // Day 1 of this month by counting back from the date itself, so that even a value past
    // 9999 that EncodeDate refuses still gets its days drawn.
    const TDateTime First = std::floor(FDate) - (C.D - 1);
    // Adding 7 keeps the remainder from going negative: weekday 0 with a week start of 6 gives (0
    // - 6 + 7) % 7 = 1.
    return (DayOfWeek0(First) - FStartOfWeek + 7) % 7;
}

int TCalendarGrid::DayForCell(int Col, int Row) const
{
    if (Col < 0 || Col >= ColCount || Row < 1 || Row >= RowCount) return 0;
    const int First = FirstColumn();
    if (First < 0) return 0;
    // With day 1 in column 2, row 2 column 0 gives 7 + 0 - 2 + 1 = 6; row 1 column 0 gives -1, a
    // blank cell.
    const int Day = (Row - 1) * ColCount + Col - First + 1;
    const TYearMonthDay C = Split(FDate);
    return Day >= 1 && Day <= DaysInMonth(C.Y, C.M) ? Day : 0;
}

bool TCalendarGrid::CellForDay(int Day, int& Col, int& Row) const
{
    const TYearMonthDay C = Split(FDate);
    const int First = FirstColumn();
    if (First < 0 || Day < 1 || Day > DaysInMonth(C.Y, C.M)) return false;
    // The latest case still fits: day 31 with day 1 in column 6 has index 36, so column 1, row 6,
    // the last row.
    const int Index = First + Day - 1;
    Col = Index % ColCount;
    Row = 1 + Index / ColCount;
    return true;
}

String TCalendarGrid::CellText(int Col, int Row) const
{
    if (Col < 0 || Col >= ColCount) return {};
    if (Row == 0) return ShortDayName(FStartOfWeek + Col);
    const int Day = DayForCell(Col, Row);
    return Day ? IntToStr(Day) : String();
}

void TCalendarGrid::SelectCell(int Col, int Row)
{
    const int Day = DayForCell(Col, Row);
    if (Day) SetDay(Day);
}

bool TCalendarGrid::MoveCurrent(int DCol, int DRow)
{
    int Col = 0, Row = 0;
    if (!CellForDay(Day(), Col, Row)) return false;
    const int Target = DayForCell(Col + DCol, Row + DRow);
    if (!Target) return false;
    SetDay(Target);
    return true;
}

}  // namespace Sorvel
