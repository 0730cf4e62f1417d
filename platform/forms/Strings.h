#pragma once
// Text between the platform's String (UTF-8) and Qt's QString. For platform/ sources only.
#include <QString>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

inline QString ToQ(const String& S) { return QString::fromStdString(S); }
inline String FromQ(const QString& S) { return S.toStdString(); }

// A tooltip of text shown as written. Qt guesses whether a tooltip's text is rich (and then draws
// its tags and loads the pictures they name); escaped, nothing in it is markup, spaces stay, and
// lines break at newlines only, as in a plain tooltip.
inline QString PlainTip(const String& Text)
{
    QString Html = ToQ(Text).toHtmlEscaped();
    Html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QLatin1String("<p style='white-space:pre'>") + Html + QLatin1String("</p>");
}

}  // namespace Sorvel
