#include "platform/layout/LayoutTree.h"

EReadError::EReadError(int Line, const String& What) : Exception("Line " + IntToStr(Line) + ": " + What) {}
