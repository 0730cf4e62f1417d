#pragma once
// Conversions between the platform's types and Qt's, for platform/ sources only.
#include <QColor>
#include <QFont>
#include <QString>

#include "sorvel/forms/Graphics.h"

class QStyle;

namespace Sorvel {

inline QString ToQ(const String& S) { return QString::fromStdString(S); }
inline String FromQ(const QString& S) { return S.toStdString(); }

// The class library's font names mapped to fonts every machine set up by the README has.
QFont ToQFont(const TFont& Font);
// 0x00BBGGRR, or a system colour through the application's palette.
QColor ToQColor(TColor Color);
// The contrast ratio of two colours by their relative luminance (WCAG 2): 1 to 21.
double ContrastRatio(const QColor& A, const QColor& B);
// The least contrast a text needs against its background to be readable (WCAG AA).
constexpr double ReadableContrast = 4.5;

// The style of a program whose application the platform makes: Fusion, with the icon of the
// menu bar's overflow button read from its file only when first drawn.
QStyle* CreateApplicationStyle();
// The style the platform's widgets draw with when the application's style is another one (a host
// program's); nullptr when the application draws with it already.
QStyle* PlatformStyle();

}  // namespace Sorvel
