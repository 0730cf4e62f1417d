// Prints the runtime's reading of the system clock as "YYYY-MM-DD hh:mm:ss", so that a test
// can run it under faketime at dates far from today.
#include <cmath>
#include <cstdio>

#include "sorvel/runtime/SysUtils.h"

using namespace Sorvel;

int main()
{
    const TDateTime Moment = Now();
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    // Milliseconds of the day, rounded, so that 12:00:00 does not print as 11:59:59.
    const long long Ms = std::llround((Moment - std::floor(Moment)) * 86400000.0);
    const long long S = Ms / 1000;
    std::printf("%04d-%02d-%02d %02lld:%02lld:%02lld\n", Year, Month, Day, S / 3600, S / 60 % 60, S % 60);
    return 0;
}
