#pragma once
// A button's picture in the palette's colours at the screen's pixel density. For platform/ sources only.
#include <QPalette>
#include <QPixmap>

#include "sorvel/forms/Graphics.h"

namespace Sorvel {

// The least contrast a control's glyph needs against its face (WCAG 1.4.11).
constexpr double GlyphContrast = 3.0;

// A designed colour as a glyph on Face draws it. Black stands for Text (or, where Text itself
// does not read on Face, for black or white); any other colour keeps its hue at the lightness
// nearest its own that reaches GlyphContrast, or becomes Text where none does.
QColor GlyphInk(const QColor& Designed, const QColor& Face, const QColor& Text);

// Image 0 of Bitmap's strip of Count as a button in Pal draws it at Ratio device pixels per
// pixel, or its disabled look. Only a picture with a vector form (see TBitmap): drawn from it,
// except at one device pixel per pixel, where the bitmap's own pixels are the sharpest form.
// Its outline colours go through GlyphInk on the button face; a colour enclosed by the outline
// keeps its designed value. Disabled, it is drawn in the disabled text colour, or at 1 x as
// the strip's second image where it has one.
QPixmap VectorGlyph(const TBitmap& Bitmap, int Count, bool Enabled, qreal Ratio, const QPalette& Pal);

// Bitmap's whole picture drawn from its vector form in its designed colours, Size pixels at
// Ratio device pixels each, on the bitmap's background colour unless Transparent. Empty when
// the picture has no vector form.
QPixmap VectorPicture(const TBitmap& Bitmap, QSize Size, qreal Ratio, bool Transparent);

}  // namespace Sorvel
