#pragma once
// An error's text as the error box shows it. Private to platform/.
#include <QString>
#include <exception>

#include "sorvel/runtime/SysUtils.h"

class QFont;

namespace Sorvel {

// Text with a full stop at its end, unless it ends with one already (or is empty).
String WithFullStop(String Text);

// Text between a first-strong isolate (U+2068) and its end (U+2069). A stray end of isolate
// inside it would close the isolate early, and it shows nothing, so it is left out.
String Isolated(const String& Text);

// The error's text as the box displays it, with a full stop: each text the message quotes (an
// Exception's inserts: what the user typed) is isolated, so that a right-to-left mark inside it
// cannot turn the message's own words around.
String ShownText(const std::exception& E);

// Text with a zero-width space wherever a line Width pixels wide in Font must break inside a
// word. Qt's message box wraps at word boundaries only, and a word wider than the screen (a long
// run of digits) would go past its edge.
QString Breakable(const QString& Text, const QFont& Font, int Width);

}  // namespace Sorvel
