/*
 * Draws a bitmap's picture in a palette's colours and at a screen's pixel density. For a glyph,
 * the colours are collected from the strip's first image and mapped to inks; the inks then either
 * replace the bitmap's pixels or are written into the SVG text before it is rendered. A whole
 * picture skips the inks and is rendered as designed. Both paths look in Qt's pixmap cache before
 * drawing, under a key built from the inputs that decide the result.
 */
#include "sorvel/forms/Glyphs.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>

#include "sorvel/forms/Colors.h"

namespace Sorvel {

QColor GlyphInk(const QColor& Designed, const QColor& Face, const QColor& Text)
{
    QColor Ink = Text;
    if (ContrastRatio(Ink, Face) < GlyphContrast)
        Ink = ContrastRatio(Qt::black, Face) >= ContrastRatio(Qt::white, Face) ? Qt::black : Qt::white;
    // rgb() drops alpha, so black of any opacity takes the text ink.
    if (Designed.rgb() == qRgb(0, 0, 0)) return Ink;
    if (ContrastRatio(Designed, Face) >= GlyphContrast) return Designed;
    const QColor Hsl = Designed.toHsl();
    const int Lightness = Hsl.lightness();
    // Searches outwards, darker first, so the first hit is the nearest lightness: from 100 it
    // tries 99, 101, 98, 102. 255 steps reach both ends from any start.
    for (int Step = 1; Step <= 255; ++Step)
        for (const int L : {Lightness - Step, Lightness + Step}) {
            if (L < 0 || L > 255) continue;
            const QColor Tried = QColor::fromHsl(Hsl.hslHue(), Hsl.hslSaturation(), L).toRgb();
            if (ContrastRatio(Tried, Face) >= GlyphContrast) return Tried;
        }
    return Ink;
}

namespace {
// Each colour of a glyph's image and the colour it is drawn in.
using TInks = QHash<QRgb, QColor>;

TInks InksOf(const QImage& Image, bool Enabled, const QPalette& Pal)
{
    const QColor Face = Pal.color(QPalette::Button);
    const QColor Text = Pal.color(QPalette::ButtonText);
    const QColor Disabled = Pal.color(QPalette::Disabled, QPalette::ButtonText);
    TInks Inks;
    // A colour is part of the outline where one of its pixels meets the background.
    QHash<QRgb, bool> Outline;
    // Outside the image counts as background, so a colour touching the border is outline.
    auto Clear = [&](int x, int y) {
        return x < 0 || y < 0 || x >= Image.width() || y >= Image.height() || qAlpha(Image.pixel(x, y)) == 0;
    };
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QRgb C = Image.pixel(x, y);
            if (qAlpha(C) == 0) continue;
            // The flag belongs to the colour, not the pixel: one edge pixel marks that colour as
            // outline wherever else it occurs. Diagonal neighbours do not count.
            bool& Edge = Outline[C];
            Edge = Edge || Clear(x - 1, y) || Clear(x + 1, y) || Clear(x, y - 1) || Clear(x, y + 1);
        }
    for (auto It = Outline.cbegin(); It != Outline.cend(); ++It) {
        const QColor Designed = QColor::fromRgb(It.key());
        // Disabled overrides the rest. Black goes through GlyphInk even when enclosed, so inner
        // black details follow the text colour too.
        if (!Enabled)
            Inks.insert(It.key(), Disabled);
        else if (It.value() || Designed.rgb() == qRgb(0, 0, 0))
            Inks.insert(It.key(), GlyphInk(Designed, Face, Text));
        else
            Inks.insert(It.key(), Designed);
    }
    return Inks;
}

QImage Recoloured(QImage Image, const TInks& Inks)
{
    for (int y = 0; y < Image.height(); ++y) {
        // The cast needs 32-bit pixels in the same unpremultiplied form as the keys of Inks. Fully
        // transparent pixels have no key and stay as they are.
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            if (const auto Found = Inks.constFind(Line[x]); Found != Inks.cend()) Line[x] = Found->rgba();
    }
    return Image;
}

// Declared ahead because the overload below ends by calling it.
QImage Rendered(const QByteArray& Vector, QSize Size, qreal Ratio, const QColor& Background);

// The SVG with each "#rrggbb" that names one of the image's colours written in its ink.
QImage Rendered(const QByteArray& Vector, const TInks& Inks, QSize Size, qreal Ratio)
{
    QString Text = QString::fromUtf8(Vector);
    // The word boundary keeps the first six digits of a longer hex number from matching. Short
    // forms such as #fff and named colours pass through unchanged.
    static const QRegularExpression Colour(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    QString Out;
    qsizetype Done = 0;
    for (auto It = Colour.globalMatch(Text); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        Out += QStringView(Text).mid(Done, M.capturedStart() - Done);
        // rgb() gives alpha 255, so only inks of fully opaque bitmap pixels can match.
        const QRgb Designed = QColor::fromString(M.capturedView()).rgb();
        const auto Found = Inks.constFind(Designed);
        Out += Found == Inks.cend() ? M.captured() : Found->name(QColor::HexRgb);
        Done = M.capturedEnd();
    }
    Out += QStringView(Text).mid(Done);
    return Rendered(Out.toUtf8(), Size, Ratio, Qt::transparent);
}

QImage Rendered(const QByteArray& Vector, QSize Size, qreal Ratio, const QColor& Background)
{
    QSvgRenderer Renderer(Vector);
    const QSizeF Drawn = QSizeF(Size) * Ratio;
    // Rounded up so that a fractional size is not cut off: 17 pixels at 1.25 are drawn 21.25 wide
    // in an image of 22.
    QImage Image(QSize(int(std::ceil(Drawn.width())), int(std::ceil(Drawn.height()))),
                 QImage::Format_ARGB32_Premultiplied);
    Image.fill(Background);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    Renderer.render(&P, QRectF(QPointF(0, 0), Drawn));
    P.end();
    // Set only after painting: a painter on an image that already had the ratio would scale the
    // drawing by it a second time.
    Image.setDevicePixelRatio(Ratio);
    return Image;
}
}  // namespace

QPixmap VectorGlyph(const TBitmap& Bitmap, int Count, bool Enabled, qreal Ratio, const QPalette& Pal)
{
    if (Bitmap.Empty()) return {};
    Count = std::max(1, Count);
    const bool Whole = Ratio == 1.0;
    // The strip's own disabled image is returned in its stored colours, without regard to the
    // palette.
    const bool Stored = Whole && !Enabled && Count >= 2;
    if (Stored) return Bitmap.Glyph(Count, 1);
    // Holds the three palette colours InksOf reads; another colour read there must be added here,
    // or a palette change would bring back stale pixmaps.
    const QString Key = QStringLiteral("sorvel-vector-%1-%2-%3-%4-%5-%6-%7")
                            .arg(Bitmap.Image().cacheKey())
                            .arg(Count)
                            .arg(int(Enabled))
                            .arg(Ratio)
                            .arg(Pal.color(QPalette::Button).rgba())
                            .arg(Pal.color(QPalette::ButtonText).rgba())
                            .arg(Pal.color(QPalette::Disabled, QPalette::ButtonText).rgba());
    QPixmap Cached;
    if (QPixmapCache::find(Key, &Cached)) return Cached;
    const QImage Image = Bitmap.Glyph(Count, 0).toImage().convertToFormat(QImage::Format_ARGB32);
    const TInks Inks = InksOf(Image, Enabled, Pal);
    // Without a vector form the recoloured bitmap serves at any ratio. Otherwise the size is that
    // of one image: a 32x16 strip of two gives 16x16, rendered as 32x32 pixels at ratio 2.
    Cached =
        QPixmap::fromImage(Whole || Bitmap.Vector().isEmpty() ? Recoloured(Image, Inks)
                                                              : Rendered(Bitmap.Vector(), Inks, Image.size(), Ratio));
    QPixmapCache::insert(Key, Cached);
    return Cached;
}

QPixmap VectorPicture(const TBitmap& Bitmap, QSize Size, qreal Ratio, bool Transparent)
{
    if (Bitmap.Vector().isEmpty() || Size.isEmpty()) return {};
    // No palette colours are needed in this key, since the picture keeps its designed ones.
    const QString Key = QStringLiteral("sorvel-picture-%1-%2x%3-%4-%5")
                            .arg(Bitmap.Image().cacheKey())
                            .arg(Size.width())
                            .arg(Size.height())
                            .arg(Ratio)
                            .arg(int(Transparent));
    QPixmap Cached;
    if (QPixmapCache::find(Key, &Cached)) return Cached;
    Cached = QPixmap::fromImage(
        Rendered(Bitmap.Vector(), Size, Ratio, Transparent ? QColor(Qt::transparent) : Bitmap.TransparentColor()));
    QPixmapCache::insert(Key, Cached);
    return Cached;
}

}  // namespace Sorvel
