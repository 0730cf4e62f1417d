/*
 * Typed text becomes a date in two stages. ReadDateText splits it into number and word tokens and
 * hands them to one of two readers, by whether a month's name is among them; the result holds just
 * the parts that were typed, with months and days not yet checked against the calendar.
 * CompleteDate then fills the gaps from a date already shown and makes that check. The ISO
 * functions at the end are a separate, strict path that uses neither tokens nor a field order.
 */
#include "sorvel/runtime/DateText.h"

#include <algorithm>
#include <cstdio>

namespace Sorvel {

namespace {
struct TToken {
    bool Number = false;
    int Value = 0;         // a number's, at most 99,999,999 (longer ones are kept as that)
    size_t Digits = 0;     // a number's length as typed
    bool Ordinal = false;  // a number followed by st, nd, rd or th
    String Word;           // a word's, in lower case
};

bool IsSeparator(char C) { return C == ' ' || C == '\t' || C == '-' || C == '/' || C == '.' || C == ','; }

// Empty optional for a character that is no ASCII letter, digit or separator, which includes every
// byte of a UTF-8 accented letter. Text of separators alone gives an empty list instead, and
// ReadDateText refuses that too.
std::optional<std::vector<TToken>> Tokens(const String& Text)
{
    std::vector<TToken> Out;
    for (size_t i = 0; i < Text.size();) {
        const char C = Text[i];
        if (IsSeparator(C)) {
            ++i;
        } else if (C >= '0' && C <= '9') {
            TToken T;
            T.Number = true;
            // Capping at each step keeps the next multiplication within an int: 99999999 * 10 + 9
            // is 999999999. Digits goes on counting, so a longer number is not taken for an
            // eight-digit date.
            for (; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i, ++T.Digits)
                T.Value = std::min(T.Value * 10 + (Text[i] - '0'), 99999999);
            Out.push_back(T);
        } else if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z')) {
            TToken T;
            const size_t Start = i;
            while (i < Text.size() && ((Text[i] >= 'a' && Text[i] <= 'z') || (Text[i] >= 'A' && Text[i] <= 'Z'))) ++i;
            T.Word = LowerCase(Text.substr(Start, i - Start));
            // "14th": the suffix belongs to the number right before it.
            const bool Suffix = T.Word == "st" || T.Word == "nd" || T.Word == "rd" || T.Word == "th";
            // i is already past the word, so the index is that of the character just before it: in
            // "14th" i is 4 and the index 1, the '4'. A token in Out means that character exists.
            // In "14 th" it is a space, so "th" stays a word and the text is refused as no month.
            if (Suffix && !Out.empty() && Out.back().Number && !Out.back().Ordinal &&
                Text[i - T.Word.size() - 1] >= '0' && Text[i - T.Word.size() - 1] <= '9')
                Out.back().Ordinal = true;
            else
                Out.push_back(T);
        } else {
            return std::nullopt;
        }
    }
    return Out;
}

// 1 to 12 for a month's English name or the first three letters of it or more ("sept"); 0 for
// another word.
int MonthOfName(const String& Word)
{
    // Two letters can fit several months ("ma", "ju"); three fit at most one, so the first match
    // is the right one.
    if (Word.size() < 3) return 0;
    for (int Month = 0; Month < 12; ++Month)
        if (const String Name = LowerCase(LongMonthNames[Month]); Name.compare(0, Word.size(), Word) == 0)
            return Month + 1;
    return 0;
}

// A year beside a month: two digits are a short year, any other length as typed.
int YearOf(const TToken& T) { return T.Digits == 2 ? CenturyYear(T.Value) : T.Value; }

// Length as typed decides, not value: "003" counts as long and can only be a year.
bool DayOrMonth(const TToken& T) { return T.Digits <= 2; }
bool Long(const TToken& T) { return T.Digits >= 3; }

// Expects exactly one word among Tokens, which ReadDateText has checked.
std::optional<TTypedDate> WithMonthName(const std::vector<TToken>& Tokens, int Month)
{
    std::vector<TToken> Numbers;
    size_t Before = 0;  // numbers before the month's name
    for (const TToken& T : Tokens) {
        if (!T.Number) {
            Before = Numbers.size();
            continue;
        }
        Numbers.push_back(T);
    }
    TTypedDate Date;
    Date.Month = Month;
    if (Numbers.empty()) return Date;
    const TToken& A = Numbers[0];
    if (Numbers.size() == 1) {
        // "14 March" gives a day, "Sept 1960" a year. Two digits are a day here, so "March 60" is
        // day 60, which CompleteDate answers with NoDate.
        if (A.Ordinal || DayOrMonth(A))
            Date.Day = A.Value;
        else
            Date.Year = A.Value;
        return Date;
    }
    if (Numbers.size() != 2 || Before == 2) return std::nullopt;
    const TToken& B = Numbers[1];
    // "1960 March 14": a long first number before the name is the year.
    const bool YearFirst = Before == 1 && Long(A) && !A.Ordinal;
    const TToken& Day = YearFirst ? B : A;
    const TToken& Year = YearFirst ? A : B;
    if (!DayOrMonth(Day) || Year.Ordinal) return std::nullopt;
    Date.Day = Day.Value;
    Date.Year = YearOf(Year);
    return Date;
}

std::optional<TTypedDate> InNumbers(const std::vector<TToken>& N, TFieldOrder Order)
{
    TTypedDate Date;
    for (const TToken& T : N)
        if (T.Ordinal) return std::nullopt;
    if (N.size() == 1) {
        // 19600314, the basic form of ISO 8601; any other number alone is a year.
        if (N[0].Digits == 8) {
            Date.Year = N[0].Value / 10000;
            Date.Month = N[0].Value / 100 % 100;
            Date.Day = N[0].Value % 100;
        } else {
            // No century is added without a month beside it: "60" alone is the year 60.
            Date.Year = N[0].Value;
        }
        return Date;
    }
    if (N.size() == 2) {
        if (Long(N[0]) && DayOrMonth(N[1])) {
            Date.Year = N[0].Value;
            Date.Month = N[1].Value;
        } else if (DayOrMonth(N[0]) && Long(N[1])) {
            Date.Month = N[0].Value;
            Date.Year = N[1].Value;
        } else if (DayOrMonth(N[0]) && DayOrMonth(N[1])) {
            // Without a year, YearMonthDay also puts the month first.
            const bool DayFirst = Order == TFieldOrder::DayMonthYear;
            Date.Day = N[DayFirst ? 0 : 1].Value;
            Date.Month = N[DayFirst ? 1 : 0].Value;
        } else {
            return std::nullopt;
        }
        return Date;
    }
    if (N.size() != 3) return std::nullopt;
    // Positions in N, starting as day, month, year. A long first number overrides Order, so
    // "1960-03-14" reads the same in all three; "3/14/60" in MonthDayYear gives M = 0, D = 1 and
    // the year 1960.
    size_t Y = 2, M = 1, D = 0;
    if (Long(N[0]) || Order == TFieldOrder::YearMonthDay)
        Y = 0, M = 1, D = 2;
    else if (Order == TFieldOrder::MonthDayYear)
        M = 0, D = 1;
    if (!DayOrMonth(N[M]) || !DayOrMonth(N[D])) return std::nullopt;
    Date.Year = YearOf(N[Y]);
    Date.Month = N[M].Value;
    Date.Day = N[D].Value;
    return Date;
}
}  // namespace

int CenturyYear(int TwoDigits) { return TwoDigits >= 30 ? 1900 + TwoDigits : 2000 + TwoDigits; }

std::optional<TTypedDate> ReadDateText(const String& Text, TFieldOrder Order, bool EnglishNames)
{
    const std::optional<std::vector<TToken>> All = Tokens(Text);
    if (!All || All->empty()) return std::nullopt;
    int Month = 0, Words = 0;
    for (const TToken& T : *All)
        if (!T.Number) {
            ++Words;
            // With several words the last one wins, but the Words test below refuses those texts
            // anyway.
            Month = MonthOfName(T.Word);
        }
    if (Words == 0) return InNumbers(*All, Order);
    if (!EnglishNames || Words != 1 || !Month) return std::nullopt;
    return WithMonthName(*All, Month);
}

TDateReading CompleteDate(const TTypedDate& Typed, TDateTime Shown, TDateTime& Date)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Shown, Year, Month, Day);
    // The year is tested first, so a text with both a bad year and a bad month gives OutOfRange.
    if (Typed.Year && (*Typed.Year < 1 || *Typed.Year > 9999)) return TDateReading::OutOfRange;
    if (Typed.Month && (*Typed.Month < 1 || *Typed.Month > 12)) return TDateReading::NoDate;
    Year = Typed.Year.value_or(Year);
    Month = Typed.Month.value_or(Month);
    // Only a day taken from Shown is lowered: 31 March 1960 with "February" typed gives 29
    // February, while a typed 31 April stays as it is and gives NoDate.
    Day = Typed.Day ? *Typed.Day : std::min(Day, DaysInMonth(Year, Month));
    return TryEncodeDate(Year, Month, Day, Date) ? TDateReading::Date : TDateReading::NoDate;
}

String IsoDateText(TDateTime Date)
{
    int Y = 0, M = 0, D = 0;
    DecodeDate(Date, Y, M, D);
    char Text[16];
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Y, M, D);
    return Text;
}

bool TryIsoDate(const String& Text, TDateTime& Date)
{
    // The length test comes first because it makes the fixed positions below valid.
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-') return false;
    int Parts[3] = {0, 0, 0};
    const size_t Starts[3] = {0, 5, 8}, Lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i)
        for (size_t k = Starts[i]; k < Starts[i] + Lengths[i]; ++k) {
            if (Text[k] < '0' || Text[k] > '9') return false;
            Parts[i] = Parts[i] * 10 + (Text[k] - '0');
        }
    return TryEncodeDate(Parts[0], Parts[1], Parts[2], Date);
}

bool TryDateEntry(const String& Entry, TDateTime& Date, String& Note)
{
    // An Entry under ten characters gives a shorter piece, which TryIsoDate refuses by its length
    // before Entry[10] is looked at.
    if (!TryIsoDate(Entry.substr(0, 10), Date) || (Entry.size() > 10 && Entry[10] != ':')) return false;
    Note = Entry.size() > 10 ? Entry.substr(11) : String();
    return true;
}

}  // namespace Sorvel
