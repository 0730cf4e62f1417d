#pragma once
// The platform's colours as Qt's, and how readable one is on another. For platform/ sources only.
#include <QColor>

#include "sorvel/forms/Graphics.h"

namespace Sorvel {

// 0x00BBGGRR, or a system colour through the application's palette.
QColor ToQColor(TColor Color);
// The contrast ratio of two colours by their relative luminance (WCAG 2): 1 to 21.
double ContrastRatio(const QColor& A, const QColor& B);
// The least contrast a text needs against its background to be readable (WCAG AA).
constexpr double ReadableContrast = 4.5;

}  // namespace Sorvel
