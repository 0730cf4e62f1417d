#pragma once
// The platform's fonts as Qt's. For platform/ sources only.
#include <QFont>

#include "sorvel/forms/Graphics.h"

namespace Sorvel {

// The class library's font names mapped to fonts every machine set up by the README has.
QFont ToQFont(const TFont& Font);

}  // namespace Sorvel
