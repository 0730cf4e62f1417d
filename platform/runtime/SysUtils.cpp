#include "sorvel/runtime/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

#include "sorvel/runtime/Translatable.h"

namespace Sorvel {

Exception::Exception(const String& Fmt, std::initializer_list<String> Args)
{
    auto Arg = Args.begin();
    for (size_t i = 0; i < Fmt.size(); ++i) {
        if (Arg != Args.end() && Fmt.compare(i, 2, "%s") == 0) {
            FInserts.push_back({FMessage.size(), Arg->size()});
            FMessage += *Arg++;
            ++i;
        } else {
            FMessage += Fmt[i];
        }
    }
}

// Decimal conversions

namespace {

int HexDigit(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// The magnitude is kept in 64 bits and the scan stops as soon as it passes 2^31, the largest
// magnitude any 32-bit value can have, so no length of digits can overflow.
bool ParseInteger(const String& S, Integer& Value)
{
    constexpr int64_t Limit = int64_t{1} << 31;
    size_t Pos = 0;
    const size_t Length = S.size();
    while (Pos < Length && S[Pos] == ' ') ++Pos;
    bool Negative = false;
    if (Pos < Length && (S[Pos] == '+' || S[Pos] == '-')) {
        Negative = S[Pos] == '-';
        ++Pos;
    }
    int Base = 10;
    if (Pos < Length && S[Pos] == '$') {
        Base = 16;
        ++Pos;
    }
    const size_t First = Pos;
    int64_t Magnitude = 0;
    for (; Pos < Length; ++Pos) {
        const int Digit = Base == 16 ? HexDigit(S[Pos]) : (S[Pos] >= '0' && S[Pos] <= '9' ? S[Pos] - '0' : -1);
        if (Digit < 0) break;
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > Limit) return false;
    }
    if (Pos == First || Pos != Length) return false;  // no digits, or something after them
    const int64_t Signed = Negative ? -Magnitude : Magnitude;
    if (Signed > INT32_MAX || Signed < INT32_MIN) return false;
    Value = static_cast<Integer>(Signed);
    return true;
}

}  // namespace

bool TryStrToInt(const String& S, Integer& Value) { return ParseInteger(S, Value); }

Integer StrToInt(const String& S)
{
    Integer Result = 0;
    if (!ParseInteger(S, Result)) throw EConvertError("'%s' is not a valid integer value", {S});
    return Result;
}

String IntToStr(int64_t Value) { return std::to_string(Value); }

// Dates

namespace {

// Day number of a proleptic Gregorian date with 1 January of year 1 as day 1. The year is
// shifted to start in March so that the leap day falls at its end; then whole 400-year eras
// (146097 days each) and the day within the era are counted.
int64_t DaysFromCivil(int64_t Year, int Month, int Day)
{
    Year -= Month <= 2;
    const int64_t Era = (Year >= 0 ? Year : Year - 399) / 400;
    const int64_t YearOfEra = Year - Era * 400;                                              // 0..399
    const int64_t DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;      // 0..365
    const int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;  // 0..146096
    return Era * 146097 + DayOfEra - 305;  // 1 March of year 0 is day -305
}

// Inverse of DaysFromCivil for day numbers of at least 1.
void CivilFromDays(int64_t Serial, int64_t& Year, int& Month, int& Day)
{
    const int64_t Shifted = Serial + 305;  // days since 1 March of year 0
    const int64_t Era = Shifted / 146097;
    const int64_t DayOfEra = Shifted - Era * 146097;
    const int64_t YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const int64_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const int64_t MonthFromMarch = (5 * DayOfYear + 2) / 153;
    Day = static_cast<int>(DayOfYear - (153 * MonthFromMarch + 2) / 5 + 1);
    Month = static_cast<int>(MonthFromMarch < 10 ? MonthFromMarch + 3 : MonthFromMarch - 9);
    Year = YearOfEra + Era * 400 + (Month <= 2);
}

// Largest day number that DecodeDate splits; its year still fits an int. Values beyond it
// (and infinity) split as this day.
constexpr double MaxSerial = 365242500000.0;  // about year 1e9

}  // namespace

bool IsLeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

int DaysInMonth(int Year, int Month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date)
{
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month)) return false;
    Date = static_cast<TDateTime>(DaysFromCivil(Year, Month, Day));
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day)
{
    TDateTime Result = 0;
    if (!TryEncodeDate(Year, Month, Day, Result))
        throw EConvertError(QT_TRANSLATE_NOOP("Sorvel::Exception", "Invalid argument to date encode"));
    return Result;
}

void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day)
{
    if (!(Date >= 1.0)) {  // also NaN
        Year = Month = Day = 0;
        return;
    }
    const int64_t Serial = static_cast<int64_t>(std::floor(std::min(Date, MaxSerial)));
    int64_t LongYear = 0;
    CivilFromDays(Serial, LongYear, Month, Day);
    Year = static_cast<int>(LongYear);
}

int DayOfWeek0(TDateTime Date)
{
    // Day 1 was a Monday, so the day number modulo 7 is the weekday counted from Sunday.
    const double Days = std::floor(std::clamp(Date, -MaxSerial, MaxSerial));
    const int64_t Rest = static_cast<int64_t>(Days) % 7;
    return static_cast<int>(Rest < 0 ? Rest + 7 : Rest);
}

// Clock

namespace {

TClock& InstalledClock()
{
    static TClock Clock;
    return Clock;
}

// Read as whole seconds and nanoseconds: system_clock::now() counts nanoseconds in 64 bits and
// wraps outside 1677..2262, and to_time_t rounds a time before 1970 toward zero, into the next
// second (and the next day at 23:59:59).
TDateTime SystemNow()
{
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    std::time_t Seconds = Now.tv_sec;
    long Nanoseconds = Now.tv_nsec;
    if (Nanoseconds < 0) {  // normalised so that the seconds are the floor
        --Seconds;
        Nanoseconds += 1000000000L;
    }
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    const double SecondOfDay = Local.tm_hour * 3600.0 + Local.tm_min * 60.0 + Local.tm_sec + Nanoseconds / 1e9;
    const int64_t Day = DaysFromCivil(int64_t{Local.tm_year} + 1900, Local.tm_mon + 1, Local.tm_mday);
    // Keep the fraction below one even across a leap second (tm_sec 60).
    return static_cast<double>(Day) + std::min(SecondOfDay / 86400.0, 86399.999 / 86400.0);
}

}  // namespace

void SetClock(TClock Clock) { InstalledClock() = std::move(Clock); }

TDateTime Now()
{
    const TClock& Clock = InstalledClock();
    const TDateTime Reading = Clock ? Clock() : SystemNow();
    // A clock outside the calendar (past 9999, before year 1, or not a number) reads as the
    // nearest end of it, so that today is always a date that can be encoded and shown.
    static const TDateTime First = EncodeDate(1, 1, 1), Last = EncodeDate(9999, 12, 31) + 86399.999 / 86400.0;
    if (!(Reading >= First)) return First;
    return std::min(Reading, Last);
}

TDateTime Date() { return std::floor(Now()); }

bool IsValidIdent(const String& S)
{
    return !S.empty() && IsIdentStart(S[0]) && std::all_of(S.begin(), S.end(), IsIdentChar);
}

namespace {
constexpr char AsciiLower(char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; }
}  // namespace

bool SameText(const String& A, const String& B)
{
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return AsciiLower(X) == AsciiLower(Y); });
}

String LowerCase(String S)
{
    for (char& C : S) C = AsciiLower(C);
    return S;
}

std::vector<String> Split(const String& S, char Separator)
{
    std::vector<String> Pieces;
    for (size_t From = 0;;) {
        const size_t To = S.find(Separator, From);
        Pieces.push_back(S.substr(From, To - From));
        if (To == String::npos) return Pieces;
        From = To + 1;
    }
}

const char* const LongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

void AppendUtf8(String& S, uint32_t Code)
{
    if (Code < 0x80) {
        S += char(Code);
    } else if (Code < 0x800) {
        S += char(0xC0 | (Code >> 6));
        S += char(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        S += char(0xE0 | (Code >> 12));
        S += char(0x80 | ((Code >> 6) & 0x3F));
        S += char(0x80 | (Code & 0x3F));
    } else {
        S += char(0xF0 | (Code >> 18));
        S += char(0x80 | ((Code >> 12) & 0x3F));
        S += char(0x80 | ((Code >> 6) & 0x3F));
        S += char(0x80 | (Code & 0x3F));
    }
}

String ShortText(const String& S, size_t MaxLength)
{
    size_t Chars = 0;
    for (size_t i = 0; i < S.size(); ++i) {
        // Count lead bytes only, so a character is never cut in half.
        if ((static_cast<unsigned char>(S[i]) & 0xC0) != 0x80 && Chars++ == MaxLength) return S.substr(0, i);
    }
    return S;
}

}  // namespace Sorvel
