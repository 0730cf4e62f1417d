#pragma once
// Whether a paint handler is running.
#include "sorvel/runtime/Export.h"

namespace Sorvel {

// Marks a paint handler while it runs: an error box asked for inside it opens from a
// zero-delay timer instead, once the paint is over.
class SORVEL_EXPORT TPaintScope {
public:
    TPaintScope();
    ~TPaintScope();
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
    static bool Painting();
};

}  // namespace Sorvel
