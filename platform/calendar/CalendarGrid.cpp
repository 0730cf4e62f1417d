/*
 * Turns one stored date into a month of numbered cells and moves that date by picks, keys and
 * steps. The cell answers build on Parts, which decodes the date once and keeps the result until
 * the date, the calendar system or the first weekday changes. Moves are checked against the limits
 * first and then stored through Change, the one place that writes the date after construction and
 * calls OnChange. Systems with Gregorian months encode a year, month and day anew; the others work
 * out a day number.
 */
#include "sorvel/calendar/CalendarGrid.h"

#include <algorithm>
#include <cmath>

#include "sorvel/runtime/DateText.h"

namespace Sorvel {

bool TCalendarGrid::WithinLimits(TDateTime Date) const
{
    // Limits are whole days, so the time is cut off first: with a maximum of 100, a date of 100.75
    // still lies on the last day allowed.
    const TDateTime Day = std::floor(Date);
    return (FMinDate == 0 || Day >= FMinDate) && (FMaxDate == 0 || Day <= FMaxDate);
}

TDateTime TCalendarGrid::Limited(TDateTime Date) const
{
    if (FMinDate != 0 && Date < FMinDate) return FMinDate;
    if (FMaxDate != 0 && std::floor(Date) > FMaxDate) return FMaxDate;
    return Date;
}

void TCalendarGrid::SetLimits(TDateTime Min, TDateTime Max)
{
    static const TDateTime Last = EncodeDate(9999, 12, 31);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too. Any
    // time on 31 December 9999 passes and is cut off below.
    const auto Check = [](TDateTime Limit, const char* Name) {
        if (Limit != 0 && !(Limit >= 1.0 && Limit < Last + 1.0))
            throw EDateError(String(Name) + " must lie between 0001-01-01 and 9999-12-31");
    };
    Check(Min, "MinDate");
    Check(Max, "MaxDate");
    Min = std::floor(Min);
    Max = std::floor(Max);
    if (Min != 0 && Max != 0 && Min > Max)
        throw EDateError("MinDate " + IsoDateText(Min) + " is after MaxDate " + IsoDateText(Max));
    // Stored only after every check has passed, so a throw leaves both old limits in place.
    FMinDate = Min;
    FMaxDate = Max;
}

bool TCalendarGrid::HeldAtLimit(TDateTime Target)
{
    if (WithinLimits(Target)) return false;
    const TDateTime Limit = Limited(Target);
    // Already on the limit, the date is not written again and OnChange stays quiet; OnLimit is
    // called either way, after the date has settled.
    if (std::floor(FDate) != Limit) Change(Limit);
    if (OnLimit) OnLimit(FMaxDate != 0 && Target > FMaxDate);
    return true;
}

bool TCalendarGrid::HeldAtEnd(bool End)
{
    const TDateTime Limit = End ? FMaxDate : FMinDate;
    if (Limit == 0) {
        if (OnBlocked) OnBlocked(End);
        return true;
    }
    if (std::floor(FDate) != Limit) Change(Limit);
    if (OnLimit) OnLimit(End);
    return true;
}

void TCalendarGrid::StepTo(TDateTime Target)
{
    static const TDateTime Last = EncodeDate(9999, 12, 31);
    if (Target < 1.0 || Target >= Last + 1.0) {
        // Inside this branch a target of 1.0 or more can only lie past 9999, so the test picks the
        // end.
        HeldAtEnd(Target >= 1.0);
        return;
    }
    if (!HeldAtLimit(Target) && std::floor(FDate) != std::floor(Target)) Change(std::floor(Target));
}

bool TCalendarGrid::Available(TDateTime Date) const
{
    if (Date < 1.0 || !WithinLimits(Date)) return false;
    if (FUnavailableWeekdays & (1 << DayOfWeek0(Date))) return false;
    // The rule is asked last, and with a whole day, so it sees only days that the limits and
    // weekday bits leave open.
    return !DayRule || DayRule(std::floor(Date));
}

const String* TCalendarGrid::MarkOf(TDateTime Date) const
{
    // The key is the whole day, as in SetMark. The pointer leads into the map and is dead after
    // ClearMarks.
    const auto Found = FMarks.find(int(std::floor(Date)));
    return Found == FMarks.end() ? nullptr : &Found->second;
}

void TCalendarGrid::Change(TDateTime Value)
{
    // Stored before the call, so a handler reads the new date. Parts needs no reset here because
    // it compares the date it decoded with this one.
    FDate = Value;
    if (OnChange) OnChange();
}

// The limits are not consulted: a date set directly may lie beyond them.
void TCalendarGrid::SetDate(TDateTime Value) { Change(Value); }

int TCalendarGrid::Year() const { return Parts().Y; }
int TCalendarGrid::Month() const { return Parts().M; }
int TCalendarGrid::Day() const { return Parts().D; }

void TCalendarGrid::Rebuild(int AYear, int AMonth, int ADay)
{
    // EncodeDate throws before anything is stored.
    Change(EncodeDate(AYear, AMonth, ADay));
}

void TCalendarGrid::SetYear(int Value)
{
    const TParts C = Parts();
    if (Value <= 0 || Value == C.Y) return;
    Rebuild(Value, C.M, C.D);
}

void TCalendarGrid::SetMonth(int Value)
{
    const TParts C = Parts();
    if (Value <= 0 || Value > 12 || Value == C.M) return;
    // The day is not lowered as a month step does it: month 2 written on 31 January asks
    // EncodeDate for 31 February.
    Rebuild(C.Y, Value, C.D);
}

void TCalendarGrid::SetDay(int Value)
{
    const TParts C = Parts();
    if (Value <= 0 || Value > DaysInMonth(C.Y, C.M) || Value == C.D) return;
    Rebuild(C.Y, C.M, Value);
}

bool TCalendarGrid::StepTarget(int AYear, int AMonth, TDateTime& Target) const
{
    return TryEncodeDate(AYear, AMonth, std::min(Day(), DaysInMonth(AYear, AMonth)), Target);
}

bool TCalendarGrid::HeldAt(int AYear, int AMonth)
{
    TDateTime Target = 0;
    if (StepTarget(AYear, AMonth, Target)) return HeldAtLimit(Target);
    // Past 1..9999 a limit set on that side stands for the calendar's end.
    const bool End = AYear > 9999;
    // With no limit on that side this returns false, leaving the caller to carry on with its own
    // step.
    return (End ? FMaxDate : FMinDate) != 0 && HeldAtEnd(End);
}

// A step past a limit lands on it; one past 1..9999 with no limit there still fails in
// EncodeDate as it always has, or is ignored, as the year write before year 1 is.
void TCalendarGrid::NextMonth()
{
    if (!GregorianMonths(FSystem)) return StepShown(0, 1);
    const TParts C = Parts();
    const int Y = C.M == 12 ? C.Y + 1 : C.Y;
    const int M = C.M == 12 ? 1 : C.M + 1;
    if (HeldAt(Y, M)) return;
    // The lowered day is not remembered: 31 January steps to 28 February in a common year, and
    // from there to 28 March.
    Rebuild(Y, M, std::min(C.D, DaysInMonth(Y, M)));
}

void TCalendarGrid::PrevMonth()
{
    if (!GregorianMonths(FSystem)) return StepShown(0, -1);
    const TParts C = Parts();
    const int Y = C.M == 1 ? C.Y - 1 : C.Y;
    const int M = C.M == 1 ? 12 : C.M - 1;
    if (HeldAt(Y, M)) return;
    Rebuild(Y, M, std::min(C.D, DaysInMonth(Y, M)));
}

void TCalendarGrid::NextYear()
{
    if (!GregorianMonths(FSystem)) return StepShown(1, 0);
    if (HeldAt(Year() + 1, Month())) return;
    // SetYear keeps the day, and the year after a leap year has no 29 February. HeldAt comes
    // first, so a step stopped by a limit skips this extra change.
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDay(28);
    SetYear(Year() + 1);
}

void TCalendarGrid::PrevYear()
{
    if (!GregorianMonths(FSystem)) return StepShown(-1, 0);
    if (HeldAt(Year() - 1, Month())) return;
    // The write of year 0 is ignored: nothing moves, and that is said.
    if (Year() == 1) return (void)HeldAtEnd(false);
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDay(28);
    SetYear(Year() - 1);
}

void TCalendarGrid::StepShown(int Years, int Months)
{
    const TParts C = Parts();
    if (C.SD == 0) return;
    const int Count = MonthsInYear(FSystem, C.SY);
    int Index = (C.SM - 1) + Months;
    // Division truncates towards zero, so a negative index is shifted to round down. From month 1
    // of 12, one step back gives index -1, a carry of (-1 - 11) / 12 = -1 and then index 11, the
    // twelfth month of the year before.
    int Y = C.SY + Years + (Index - (Index < 0 ? Count - 1 : 0)) / Count;
    Index = (Index % Count + Count) % Count;
    TDateTime Target = 0;
    // Year 0 of these calendars does not exist: before year 1 lies before the range anyway.
    if (!TryEncodeDate(FSystem, Y, Index + 1, std::min(C.SD, DaysInMonth(FSystem, Y, Index + 1)), Target))
        Target = Years + Months < 0 ? 0.0 : 1e7;
    // Both 0.0 and 1e7 lie outside the days StepTo accepts (31 December 9999 is day 3652059), so a
    // failed encoding ends at the limit on that side or in OnBlocked.
    StepTo(Target);
}

void TCalendarGrid::SetSystem(TCalendarSystem Value)
{
    FSystem = Value;
    // NaN equals nothing, so the next Parts call decodes again; the date itself has not changed
    // and would otherwise match the old result.
    FPartsOf = std::nan("");
}

int TCalendarGrid::ShownMonthDays() const
{
    const TParts& C = Parts();
    if (C.SD == 0) return 0;
    // The Gregorian year is used, not the shown one: with an offset of 543, leap year 2024 would
    // be looked up as 2567, which has no 29 February.
    return GregorianMonths(FSystem) ? DaysInMonth(C.Y, C.M) : DaysInMonth(FSystem, C.SY, C.SM);
}

void TCalendarGrid::SetStartOfWeek(int Value)
{
    if (Value < 0 || Value > 6) throw Exception("StartOfWeek must lie between 0 and 6");
    FStartOfWeek = Value;
    FPartsOf = std::nan("");
}

const char* TCalendarGrid::ShortDayName(int DayOfWeek)
{
    static const char* const Names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Callers may pass a sum past 6: a week starting on Saturday asks for 6 + 6 = 12 in its last
    // column, which gives "Fri". The second modulo brings negative values into range.
    return Names[((DayOfWeek % 7) + 7) % 7];
}

// The reference leads to the kept result, which the next decoding overwrites, so methods that go
// on to change the date take a copy.
const TCalendarGrid::TParts& TCalendarGrid::Parts() const
{
    if (FPartsOf == FDate) return FParts;
    TParts P;
    DecodeDate(FDate, P.Y, P.M, P.D);
    if (GregorianMonths(FSystem)) {
        P.SY = P.D ? P.Y + YearOffset(FSystem) : 0;
        P.SM = P.M;
        P.SD = P.D;
    } else {
        const TCalendarDay Shown = SplitDate(FSystem, FDate);
        P.SY = Shown.Year;
        P.SM = Shown.Month;
        P.SD = Shown.Day;
    }
    // Day 1 of this month by counting back from the date itself, so that even a value past
    // 9999 that EncodeDate refuses still gets its days drawn. Below 1.0 there is no month.
    if (P.SD != 0) P.First = (DayOfWeek0(std::floor(FDate) - (P.SD - 1)) - FStartOfWeek + 7) % 7;
    FParts = P;
    FPartsOf = FDate;
    return FParts;
}

int TCalendarGrid::DayForCell(int Col, int Row) const
{
    if (Col < 0 || Col >= ColCount || Row < 1 || Row >= RowCount) return 0;
    const int First = FirstColumn();
    if (First < 0) return 0;
    // For May 1992 with weeks from Monday, day 1 is a Friday and First is 4, so column 0 of row 2
    // holds 7 + 0 - 4 + 1 = 4.
    const int Day = (Row - 1) * ColCount + Col - First + 1;
    return Day >= 1 && Day <= ShownMonthDays() ? Day : 0;
}

bool TCalendarGrid::CellForDay(int Day, int& Col, int& Row) const
{
    const int First = FirstColumn();
    if (First < 0 || Day < 1 || Day > ShownMonthDays()) return false;
    const int Index = First + Day - 1;
    Col = Index % ColCount;
    // Six day rows always suffice: day 31 of a month starting in column 6 has index 36, which is
    // row 6.
    Row = 1 + Index / ColCount;
    return true;
}

TDateTime TCalendarGrid::CellDate(int Col, int Row) const
{
    const int Day = DayForCell(Col, Row);
    // Counted from the current day rather than encoded, so it works alike in every calendar
    // system.
    return Day ? std::floor(FDate) + (Day - ShownDay()) : 0;
}

int TCalendarGrid::IsoWeek(TDateTime Date)
{
    // The Thursday of Date's week (Monday first) decides the year the week belongs to.
    const TDateTime Day = std::floor(Date);
    // Adding 6 makes Monday 0 and Sunday 6. Friday 1 January 2021 gives 4, so its Thursday is 31
    // December 2020, day 366 of that year, and the week is 365 / 7 + 1 = 53.
    const TDateTime Thursday = Day - (DayOfWeek0(Day) + 6) % 7 + 3;
    int Y = 0, M = 0, D = 0;
    DecodeDate(Thursday, Y, M, D);
    // Counted by months: the Thursday of 9999's last week lies in year 10000, which no date holds.
    int DayOfYear = D;
    for (int Before = 1; Before < M; ++Before) DayOfYear += DaysInMonth(Y, Before);
    return (DayOfYear - 1) / 7 + 1;
}

int TCalendarGrid::WeekForRow(int Row) const
{
    const int First = FirstColumn();
    if (Row < 1 || Row >= RowCount || First < 0) return 0;
    bool Shown = false;
    for (int Col = 0; Col < ColCount; ++Col) Shown = Shown || DayForCell(Col, Row);
    if (!Shown) return 0;
    // Thursday's column in this row, and its date counted from the current day.
    const int ThursdayCol = (4 - FStartOfWeek + 7) % 7;
    const int Index = (Row - 1) * ColCount + ThursdayCol - First;  // day number - 1
    const TDateTime Thursday = std::floor(FDate) + (Index + 1 - ShownDay());
    // With weeks from Tuesday, 1 January 1, a Monday, ends its row, whose Thursday would be day
    // -3; no date exists there to decode, so the row gets week 1.
    return Thursday >= 1.0 ? IsoWeek(Thursday) : 1;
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
    if (!Day) return;
    if (!WithinLimits(CellDate(Col, Row))) {
        if (OnLimit) OnLimit(CellDate(Col, Row) > FMaxDate && FMaxDate != 0);
        return;
    }
    // With Gregorian months the shown day number is the Gregorian one, so SetDay can take it and
    // itself ignores the current day. Change would report even an unchanged date, hence the test
    // in the other branch.
    if (GregorianMonths(FSystem))
        SetDay(Day);
    else if (Day != ShownDay())
        Change(CellDate(Col, Row));
}

bool TCalendarGrid::MoveCurrent(int DCol, int DRow)
{
    int Col = 0, Row = 0;
    if (!CellForDay(ShownDay(), Col, Row)) return false;
    // Cells off the grid yield 0, so the sum needs no range check. From 23 May 1992 in column 5,
    // row 4 (weeks from Monday), one row down is the 30th; a second would be 37 and is refused.
    const int Target = DayForCell(Col + DCol, Row + DRow);
    if (!Target) return false;
    if (HeldAtLimit(CellDate(Col + DCol, Row + DRow))) return true;
    if (GregorianMonths(FSystem))
        SetDay(Target);
    else if (Target != ShownDay())
        Change(CellDate(Col + DCol, Row + DRow));
    return true;
}

}  // namespace Sorvel
