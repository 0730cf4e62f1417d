#pragma once
// Tokens to the tree.
#include "sorvel/layout/LayoutTree.h"

namespace Sorvel {

// Throws EReadError for a malformed text.
SORVEL_EXPORT TLayoutObject ParseLayout(const String& Text);
// A text holding exactly one value, as a declared default is written. Throws EReadError.
SORVEL_EXPORT TLayoutValue ParseValue(const String& Text);

}  // namespace Sorvel
