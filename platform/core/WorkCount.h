#pragma once
// Counts of the steps whose number must grow no faster than a form: the tests read them to keep
// reading, writing and freeing linear, since a count does not depend on the machine as a time does.
#include <cstdint>

#include "sorvel/runtime/Export.h"

namespace Sorvel {

enum class TWork {
    ListSteps,    // items looked at to find one in an owner's or a parent's list
    TabRenumber,  // tab orders worked out again after their list changed
    TabLinks,     // widgets linked into a window's focus chain
    LabelChecks,  // labels weighed as the name of an edit box or a calendar
    Count_
};

SORVEL_EXPORT extern uint64_t WorkDone[int(TWork::Count_)];
inline void CountWork(TWork Kind, uint64_t Steps = 1) { WorkDone[int(Kind)] += Steps; }

}  // namespace Sorvel
