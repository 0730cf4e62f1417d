#pragma once
// Values written as the lexer reads them back.
#include "sorvel/layout/LayoutTree.h"

namespace Sorvel {

// 'It''s'#10'here': control characters as #codes, quotes doubled; '' for an empty text.
SORVEL_EXPORT String QuotedString(const String& S);
// The shortest text that reads back as the same double.
SORVEL_EXPORT String FloatText(double D);

}  // namespace Sorvel
