#pragma once
// A date as year, month and day, as the grid tests compare them.
#include <ostream>

#include "sorvel/calendar/CalendarGrid.h"

namespace GridDates {

using namespace Sorvel;

struct Ymd {
    int Y, M, D;
    bool operator==(const Ymd&) const = default;
};

inline std::ostream& operator<<(std::ostream& Os, const Ymd& V) { return Os << V.Y << '-' << V.M << '-' << V.D; }

inline Ymd Of(const TCalendarGrid& G) { return {G.Year(), G.Month(), G.Day()}; }

}  // namespace GridDates
using GridDates::Of;
using GridDates::Ymd;
