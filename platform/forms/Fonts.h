#pragma once
// The platform's fonts as Qt's. For platform/ sources only.
#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "sorvel/forms/Graphics.h"

namespace Sorvel {

// The class library's font names mapped to fonts every machine set up by the README has.
QFont ToQFont(const TFont& Font);

// A button's caption ('&' before its access key) as it fits in Room pixels: whole, or cut short
// with an ellipsis.
inline QString ElidedCaption(const QFontMetrics& Metrics, const QString& Caption, int Room)
{
    if (Metrics.size(Qt::TextShowMnemonic, Caption).width() <= Room) return Caption;
    return Metrics.elidedText(Caption, Qt::ElideRight, std::max(0, Room), Qt::TextShowMnemonic);
}

}  // namespace Sorvel
