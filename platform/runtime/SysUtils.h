#pragma once
// The runtime: exceptions, decimal conversions, dates and the clock. Knows nothing of Qt.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "sorvel/runtime/Export.h"

namespace Sorvel {

using String = std::string;  // UTF-8 text
using Smallint = int16_t;    // 16-bit property values
using Integer = int32_t;

// Assigning a 32-bit value to a 16-bit property keeps its low 16 bits.
constexpr Smallint LowWord(Integer Value)
{
    return static_cast<Smallint>(static_cast<uint16_t>(static_cast<uint32_t>(Value) & 0xFFFFu));
}

class SORVEL_EXPORT Exception : public std::exception {
public:
    explicit Exception(String Msg) : FMessage(std::move(Msg)) {}
    // Fmt with each "%s" replaced by the next of Args. Where each inserted text lies is kept, so
    // that a display can set the texts apart from the message's own words.
    Exception(const String& Fmt, std::initializer_list<String> Args);
    // The whole message; what() ends at the first NUL character that an inserted text may hold.
    const String& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }
    // Name of the class, for messages and tests.
    virtual const char* ClassName() const { return "Exception"; }

    struct TInsert {
        size_t Start, Length;  // bytes of Message()
    };
    const std::vector<TInsert>& Inserts() const { return FInserts; }

private:
    String FMessage;
    std::vector<TInsert> FInserts;
};

class SORVEL_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EConvertError"; }
};

// A form or dialog used from a thread other than the application's.
class SORVEL_EXPORT EThreadError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EThreadError"; }
};

// A date given to a component that it cannot take: not a date, outside 0001-01-01 to
// 9999-12-31, or limits in the wrong order.
class SORVEL_EXPORT EDateError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EDateError"; }
};

// Text to integer: leading spaces, optional sign, decimal digits or '$' and hex digits,
// nothing after. Throws EConvertError "'%s' is not a valid integer value".
SORVEL_EXPORT Integer StrToInt(const String& S);
// Same rules; false instead of an exception.
SORVEL_EXPORT bool TryStrToInt(const String& S, Integer& Value);
SORVEL_EXPORT String IntToStr(int64_t Value);

// Names in layouts (components, properties, enumerations, methods) are ASCII: a letter or '_',
// then letters, digits and '_'. Both rules ignore the process's locale.
constexpr bool IsIdentStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
constexpr bool IsIdentChar(char C) { return IsIdentStart(C) || (C >= '0' && C <= '9'); }
SORVEL_EXPORT bool IsValidIdent(const String& S);
// Equal but for the case of ASCII letters; every other byte compares as it is, so that no
// locale's rules (the Turkish dotless i) change which names match.
SORVEL_EXPORT bool SameText(const String& A, const String& B);
// S with its ASCII letters in lower case, by the same rule.
SORVEL_EXPORT String LowerCase(String S);
// The pieces of S between the Separators, empty ones kept: "a,,b" gives "a", "", "b"; "" gives
// one empty piece.
SORVEL_EXPORT std::vector<String> Split(const String& S, char Separator);

// A text property holds at most 255 characters (UTF-8 code points); the rest is dropped.
constexpr size_t MaxTextLength = 255;
// Appends the UTF-8 encoding of the code point Code.
SORVEL_EXPORT void AppendUtf8(String& S, uint32_t Code);
SORVEL_EXPORT String ShortText(const String& S, size_t MaxLength = MaxTextLength);

// A count of days in the proleptic Gregorian calendar: 1.0 is 1 January of year 1, one day
// is 1.0, the fraction is the time of day.
using TDateTime = double;

SORVEL_EXPORT bool IsLeapYear(int Year);
// Days of the month; 0 outside months 1 to 12.
SORVEL_EXPORT int DaysInMonth(int Year, int Month);
// Throws EConvertError "Invalid argument to date encode" outside 1..9999, 1..12, 1..month length.
SORVEL_EXPORT TDateTime EncodeDate(int Year, int Month, int Day);
SORVEL_EXPORT bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
// Drops the time of day. Below 1.0 gives 0, 0, 0; past 31 December 9999 goes on into year 10000.
SORVEL_EXPORT void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day);
// Day of the week, 0 Sunday to 6 Saturday; the date must be at least 1.0.
SORVEL_EXPORT int DayOfWeek0(TDateTime Date);
// The months' English names, "January" at 0 to "December" at 11.
extern SORVEL_EXPORT const char* const LongMonthNames[12];

// The system clock in local time, or a clock a test has set, held within the calendar: a
// reading past 31 December 9999 is its last moment, one before 1 January of year 1 that day.
SORVEL_EXPORT TDateTime Now();   // date and time of day
SORVEL_EXPORT TDateTime Date();  // today at midnight
using TClock = std::function<TDateTime()>;
// Replaces the clock (nullptr restores the system clock).
SORVEL_EXPORT void SetClock(TClock Clock);

}  // namespace Sorvel
