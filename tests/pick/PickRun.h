#pragma once
// What a run of sorvel-pick gave: its status and what it printed.
#include <ostream>

#include "sorvel/runtime/SysUtils.h"

namespace PickRun {

using Sorvel::String;

struct TRun {
    int Status;
    String Out, Err;
    bool operator==(const TRun&) const = default;
};

inline void PrintTo(const TRun& R, std::ostream* Out)
{
    *Out << R.Status << " out:\"" << R.Out << "\" err:\"" << R.Err << "\"";
}

}  // namespace PickRun
using PickRun::TRun;
