// What sorvel-pick prints: the date by strftime's rules, and the writes that deliver it.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <optional>

#include "sorvel/app/SorvelPick.h"

namespace Sorvel {

namespace SorvelPick {

namespace {
bool SameDay(const std::tm& A, const std::tm& B)
{
    return A.tm_year == B.tm_year && A.tm_mon == B.tm_mon && A.tm_mday == B.tm_mday;
}

// The local time of the day's first instant: its midnight (the earlier one where the clock
// went back over it), or the first moment after a midnight the clock skipped.
std::tm FirstInstant(int Year, int Month, int Day)
{
    std::tm Midnight{};
    Midnight.tm_year = Year - 1900;
    Midnight.tm_mon = Month - 1;
    Midnight.tm_mday = Day;
    std::optional<time_t> First;
    for (int Dst : {0, 1}) {
        std::tm T = Midnight;
        T.tm_isdst = Dst;
        const time_t Instant = std::mktime(&T);
        std::tm Local{};
        if (!localtime_r(&Instant, &Local)) continue;
        if (SameDay(Local, Midnight) && Local.tm_hour == 0 && Local.tm_min == 0 && Local.tm_sec == 0)
            First = First ? std::min(*First, Instant) : Instant;
    }
    if (!First) {
        std::tm T = Midnight;
        T.tm_isdst = -1;
        time_t Instant = std::mktime(&T);
        std::tm Local{};
        if (!localtime_r(&Instant, &Local)) {
            Midnight.tm_isdst = -1;
            return Midnight;  // beyond the C library's clock: the bare date, as zenity has it
        }
        // Moved back over the gap: on to the hour after it.
        for (int Hours = 0; !SameDay(Local, Midnight) && Hours < 48; ++Hours) {
            Instant += 3600 - Local.tm_min * 60 - Local.tm_sec;
            localtime_r(&Instant, &Local);
        }
        First = Instant;
    }
    std::tm Local{};
    localtime_r(&*First, &Local);
    return Local;
}

const size_t MaxDateLength = size_t(1) << 20;

// One conversion of strftime: '%', flags, a width, an E or O modifier, the letter.
struct TConversion {
    size_t End = 0;  // past the letter
    bool Upper = false, Zeros = false;
    size_t Width = 0;
    char Modifier = '\0', Letter = '\0';
};

TConversion ReadConversion(const String& Format, size_t Percent)
{
    TConversion C;
    size_t i = Percent + 1;
    for (; i < Format.size() && Format[i] != '\0' && std::strchr("_-0^#", Format[i]); ++i) {
        if (Format[i] == '^') C.Upper = true;
        if (Format[i] != '^' && Format[i] != '#') C.Zeros = Format[i] == '0';  // the last pad wins
    }
    for (; i < Format.size() && Format[i] >= '0' && Format[i] <= '9'; ++i)
        C.Width = std::min(C.Width * 10 + size_t(Format[i] - '0'), MaxDateLength + 1);
    if (i < Format.size() && (Format[i] == 'E' || Format[i] == 'O')) C.Modifier = Format[i++];
    if (i < Format.size()) C.Letter = Format[i++];
    C.End = i;
    return C;
}

// What the locale's %c, %x, %X and %r stand for, as strftime reads them; null where strftime
// is best left to it (a modifier it refuses, nothing in the locale).
const char* Composite(const TConversion& C)
{
    if (C.Modifier == 'O' || (C.Modifier == 'E' && C.Letter == 'r')) return nullptr;
    auto Either = [&](nl_item Era, nl_item Plain) {
        const char* Text = C.Modifier == 'E' ? nl_langinfo(Era) : "";
        return *Text ? Text : nl_langinfo(Plain);
    };
    const char* Text = nullptr;
    switch (C.Letter) {
    case 'c': Text = Either(ERA_D_T_FMT, D_T_FMT); break;
    case 'x': Text = Either(ERA_D_FMT, D_FMT); break;
    case 'X': Text = Either(ERA_T_FMT, T_FMT); break;
    case 'r':
        Text = nl_langinfo(T_FMT_AMPM);
        if (!*Text) Text = "%I:%M:%S %p";
        break;
    default: return nullptr;
    }
    return *Text ? Text : nullptr;
}

// strftime's text, or nothing when it comes to more than MaxDateLength.
std::optional<String> Strftime(const String& Format, const std::tm& Tm)
{
    // strftime gives 0 both for a buffer too small and for an empty result: a first character
    // of our own tells them apart.
    const String Marked = "\x01" + Format;
    for (size_t Size = 256; Size <= MaxDateLength + 1; Size *= 4) {
        String Text(Size, '\0');
        if (const size_t Length = std::strftime(Text.data(), Size, Marked.c_str(), &Tm)) {
            if (Length - 1 > MaxDateLength) break;
            return Text.substr(1, Length - 1);
        }
    }
    return std::nullopt;
}

// zenity hands strftime a date with no zone (no name, daylight saving unknown): %Z and %z come
// out empty, padded as their flags say, inside the locale's %c too. So they are printed apart
// from the rest, and the composites that may hold them are written out first and padded here
// as strftime pads them.
struct TDateText {
    const std::tm& Tm;
    std::tm NoZone;
    String Out;

    void Append(const String& Part, const std::tm& Time)
    {
        const std::optional<String> Text = Strftime(Part, Time);
        if (!Text || Out.size() + Text->size() > MaxDateLength)
            throw Exception("the date format comes to more than 1 MiB");
        Out += *Text;
    }

    void Format(const String& Format, int Depth)
    {
        String Run;  // conversions that need no care, handed to strftime together
        for (size_t i = 0; i < Format.size();) {
            if (Format[i] != '%') {
                Run += Format[i++];
                continue;
            }
            const TConversion C = ReadConversion(Format, i);
            const char* Inner = Depth < 4 ? Composite(C) : nullptr;
            if (C.Letter == 'Z' || C.Letter == 'z' || Inner) {
                Append(Run, Tm);
                Run.clear();
            }
            if (C.Letter == 'Z' || C.Letter == 'z') {
                Append(Format.substr(i, C.End - i), NoZone);
            } else if (Inner) {
                const size_t Start = Out.size();
                this->Format(Inner, Depth + 1);
                if (C.Upper)
                    for (size_t k = Start; k < Out.size(); ++k)
                        Out[k] = char(std::toupper(static_cast<unsigned char>(Out[k])));
                if (C.Width > Out.size() - Start) {
                    if (Start + C.Width > MaxDateLength) throw Exception("the date format comes to more than 1 MiB");
                    Out.insert(Start, C.Width - (Out.size() - Start), C.Zeros ? '0' : ' ');
                }
            } else {
                Run.append(Format, i, C.End - i);
            }
            i = C.End;
        }
        Append(Run, Tm);
    }
};
}  // namespace

String FormatDate(const String& Format, int Year, int Month, int Day)
{
    const std::tm Tm = FirstInstant(Year, Month, Day);
    TDateText Text{Tm, Tm, {}};
    Text.NoZone.tm_isdst = -1;
    Text.NoZone.tm_gmtoff = 0;
    Text.NoZone.tm_zone = nullptr;
    Text.Format(Format, 0);
    return Text.Out;
}

String PrintedCalendar(const String& Format)
{
    // Two years, so that a format that prints no year, or one by chance, says Gregorian.
    for (const int Year : {2027, 2031}) {
        const String Text = FormatDate(Format, Year, 1, 15);
        if (Text.find(IntToStr(Year + 543)) == String::npos || Text.find(IntToStr(Year)) != String::npos)
            return "gregorian";
    }
    return "thai";
}

int CLibraryFirstWeekday()
{
    // _NL_TIME_WEEK_1STDAY is a date, given as a number in the pointer: the day the count of
    // _NL_TIME_FIRST_WEEKDAY starts from (1 = that day).
    const auto Origin = static_cast<unsigned>(reinterpret_cast<uintptr_t>(nl_langinfo(_NL_TIME_WEEK_1STDAY)));
    const int First = nl_langinfo(_NL_TIME_FIRST_WEEKDAY)[0];
    const int OriginDay = Origin == 19971201 ? 1 : 0;  // a Monday; 19971130 is a Sunday
    return ((OriginDay + First - 1) % 7 + 7) % 7;
}

bool WriteAll(int Descriptor, const String& Data)
{
    for (size_t Done = 0; Done < Data.size();) {
        const ssize_t N = write(Descriptor, Data.data() + Done, Data.size() - Done);
        if (N > 0) {
            Done += size_t(N);
        } else if (N < 0 && errno == EINTR) {
            continue;
        } else if (N < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full non-blocking pipe: wait until the reader has taken some.
            pollfd Wait{Descriptor, POLLOUT, 0};
            if (poll(&Wait, 1, -1) < 0 && errno != EINTR) return false;
        } else {
            if (N == 0) errno = EIO;
            return false;
        }
    }
    return true;
}

int OpenClosedStandardDescriptors()
{
    int Closed = 0;
    for (int Descriptor = 0; Descriptor <= 2; ++Descriptor) {
        if (fcntl(Descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number is this one: those below it are open.
        const int Null = open("/dev/null", O_RDWR);
        if (Null < 0) continue;
        if (Null != Descriptor) {
            dup2(Null, Descriptor);
            close(Null);
        }
        Closed |= 1 << Descriptor;
    }
    return Closed;
}

}  // namespace SorvelPick

}  // namespace Sorvel
