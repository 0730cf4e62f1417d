#pragma once
// The words a screen reader speaks for dates. Private to platform/a11y.
#include <QString>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel::Accessibility {

// "Saturday, 23 May 1992"; empty for a value with no day to speak of. Fixed English, as the
// grid's own weekday row is.
QString SpokenDate(TDateTime Date);
// "Sunday" for 0 up to "Saturday" for 6.
QString DayName(int DayOfWeek0);

}  // namespace Sorvel::Accessibility
