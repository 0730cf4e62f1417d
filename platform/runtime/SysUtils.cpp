#include "platform/runtime/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

Exception::Exception(const String& Fmt, std::initializer_list<String> Args) {
    auto arg = Args.begin();
    for (size_t i = 0; i < Fmt.size(); ++i) {
        if (arg != Args.end() && Fmt.compare(i, 2, "%s") == 0) {
            FInserts.push_back({FMessage.size(), arg->size()});
            FMessage += *arg++;
            ++i;
        } else {
            FMessage += Fmt[i];
        }
    }
}

// Decimal conversions

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The magnitude is kept in 64 bits and the scan stops as soon as it passes 2^31, the largest
// magnitude any 32-bit value can have, so no length of digits can overflow.
bool ParseInteger(const String& S, Integer& Value) {
    constexpr int64_t Limit = int64_t{1} << 31;
    size_t i = 0;
    const size_t n = S.size();
    while (i < n && S[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && S[i] == '$') {
        base = 16;
        ++i;
    }
    const size_t first = i;
    int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int d = base == 16 ? HexDigit(S[i]) : (S[i] >= '0' && S[i] <= '9' ? S[i] - '0' : -1);
        if (d < 0) break;
        magnitude = magnitude * base + d;
        if (magnitude > Limit) return false;
    }
    if (i == first || i != n) return false;  // no digits, or something after them
    const int64_t v = negative ? -magnitude : magnitude;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    Value = static_cast<Integer>(v);
    return true;
}

}  // namespace

bool TryStrToInt(const String& S, Integer& Value) { return ParseInteger(S, Value); }

Integer StrToInt(const String& S) {
    Integer v = 0;
    if (!ParseInteger(S, v)) throw EConvertError("'%s' is not a valid integer value", {S});
    return v;
}

String IntToStr(int64_t Value) { return std::to_string(Value); }

// Dates

namespace {

// Day number of a proleptic Gregorian date with 1 January of year 1 as day 1. The year is
// shifted to start in March so that the leap day falls at its end; then whole 400-year eras
// (146097 days each) and the day within the era are counted.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                                // 0..399
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // 0..365
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;        // 0..146096
    return era * 146097 + doe - 305;  // 1 March of year 0 is day -305
}

// Inverse of DaysFromCivil for day numbers of at least 1.
void CivilFromDays(int64_t serial, int64_t& y, int& m, int& d) {
    const int64_t z = serial + 305;  // days since 1 March of year 0
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// Largest day number that DecodeDate splits; its year still fits an int. Values beyond it
// (and infinity) split as this day.
constexpr double MaxSerial = 365242500000.0;  // about year 1e9

}  // namespace

bool IsLeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

int DaysInMonth(int Year, int Month) {
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month))
        return false;
    Date = static_cast<TDateTime>(DaysFromCivil(Year, Month, Day));
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
    TDateTime d = 0;
    if (!TryEncodeDate(Year, Month, Day, d)) throw EConvertError("Invalid argument to date encode");
    return d;
}

void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day) {
    if (!(Date >= 1.0)) {  // also NaN
        Year = Month = Day = 0;
        return;
    }
    const int64_t serial = static_cast<int64_t>(std::floor(std::min(Date, MaxSerial)));
    int64_t y = 0;
    CivilFromDays(serial, y, Month, Day);
    Year = static_cast<int>(y);
}

int DayOfWeek0(TDateTime Date) {
    // Day 1 was a Monday, so the day number modulo 7 is the weekday counted from Sunday.
    const double days = std::floor(std::clamp(Date, -MaxSerial, MaxSerial));
    const int64_t r = static_cast<int64_t>(days) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r);
}

// Clock

namespace {

TClock& InstalledClock() {
    static TClock clock;
    return clock;
}

// Read as whole seconds and nanoseconds: system_clock::now() counts nanoseconds in 64 bits and
// wraps outside 1677..2262, and to_time_t rounds a time before 1970 toward zero, into the next
// second (and the next day at 23:59:59).
TDateTime SystemNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::time_t t = ts.tv_sec;
    long nsec = ts.tv_nsec;
    if (nsec < 0) {  // normalised so that the seconds are the floor
        --t;
        nsec += 1000000000L;
    }
    std::tm local{};
    localtime_r(&t, &local);
    const double secondOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + nsec / 1e9;
    const int64_t day = DaysFromCivil(int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday);
    // Keep the fraction below one even across a leap second (tm_sec 60).
    return static_cast<double>(day) + std::min(secondOfDay / 86400.0, 86399.999 / 86400.0);
}

}  // namespace

void SetClock(TClock Clock) { InstalledClock() = std::move(Clock); }

TDateTime Now() {
    const TClock& clock = InstalledClock();
    return clock ? clock() : SystemNow();
}

TDateTime Date() { return std::floor(Now()); }

String ShortText(const String& S, size_t MaxLength)
{
    size_t Chars = 0;
    for (size_t i = 0; i < S.size(); ++i) {
        // Count lead bytes only, so a character is never cut in half.
        if ((static_cast<unsigned char>(S[i]) & 0xC0) != 0x80 && Chars++ == MaxLength)
            return S.substr(0, i);
    }
    return S;
}
