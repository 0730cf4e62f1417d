#pragma once
// Today fixed for the life of a scope, a fixture's or a test's: the system clock is back once it
// ends, whatever the test did.
#include "sorvel/runtime/SysUtils.h"

namespace TestSupport {

class TFixedClock {
public:
    explicit TFixedClock(Sorvel::TDateTime Now) { Set(Now); }
    TFixedClock(const TFixedClock&) = delete;
    TFixedClock& operator=(const TFixedClock&) = delete;
    ~TFixedClock() { Sorvel::SetClock(nullptr); }

    // Moves the clock on (past midnight, say) or back.
    void Set(Sorvel::TDateTime Now)
    {
        FNow = Now;
        Sorvel::SetClock([this] { return FNow; });
    }

private:
    Sorvel::TDateTime FNow = 0;
};

}  // namespace TestSupport
