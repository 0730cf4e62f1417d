/*
 * Counts the paint scopes alive, so Painting() holds until the outermost ends.
 */
#include "sorvel/forms/PaintScope.h"

namespace Sorvel {

namespace {
int PaintDepth = 0;
}

TPaintScope::TPaintScope() { ++PaintDepth; }
TPaintScope::~TPaintScope() { --PaintDepth; }
bool TPaintScope::Painting() { return PaintDepth > 0; }

}  // namespace Sorvel
