#pragma once
// Tokens to the tree.
#include "LayoutTree.h"

// Throws EReadError for a malformed text.
TLayoutObject ParseLayout(const String& Text);
// A text holding exactly one value, as a declared default is written. Throws EReadError.
TLayoutValue ParseValue(const String& Text);
