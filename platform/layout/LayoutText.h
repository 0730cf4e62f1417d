#pragma once
// Values written as the lexer reads them back.
#include "LayoutTree.h"

// 'It''s'#10'here': control characters as #codes, quotes doubled; '' for an empty text.
String QuotedString(const String& S);
// The shortest text that reads back as the same double.
String FloatText(double D);
