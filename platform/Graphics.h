#pragma once
// Pictures: bitmaps compiled in as resources, drawn with their background colour transparent.
#include <QImage>
#include <QPixmap>

#include "runtime/SysUtils.h"

// A picture loaded by name. "okcheck.bmp" names ":/pictures/okcheck.bmp"; a name that starts
// with ":/" is a resource path and an absolute path a file, both used as they are.
class TBitmap {
public:
    TBitmap() = default;
    // Throws Exception naming the picture when it cannot be read. An empty name clears.
    explicit TBitmap(const String& Name) { LoadFromResourceName(Name); }
    void LoadFromResourceName(const String& Name);

    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const QImage& Image() const { return FImage; }
    // The bottom-left pixel: the colour that is drawn transparent.
    QColor TransparentColor() const;
    // Image Index (0-based) of a strip of Count images side by side, its background colour
    // made transparent. An empty pixmap when the picture is empty.
    QPixmap Glyph(int Count = 1, int Index = 0) const;
    // The whole picture with its background colour made transparent.
    QPixmap Transparent() const { return Glyph(1, 0); }

private:
    QImage FImage;
};

// The resource path or file a picture name stands for.
QString PicturePath(const String& Name);
