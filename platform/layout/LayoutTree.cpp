/*
 * Puts the line number before a layout error's message text.
 */
#include "sorvel/layout/LayoutTree.h"

namespace Sorvel {

EReadError::EReadError(int Line, const String& What) : Exception("Line " + IntToStr(Line) + ": " + What) {}

}  // namespace Sorvel
