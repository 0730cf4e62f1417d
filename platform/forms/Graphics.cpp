#include "sorvel/forms/Graphics.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>

#include "sorvel/core/Classes.h"

namespace Sorvel {

TFont::TFont() = default;

void TFont::Assign(const TFont& Source)
{
    FName = Source.FName;
    FHeight = Source.FHeight;
    FStyle = Source.FStyle;
    FColor = Source.FColor;
    Changed();
}

// An equal value is no change: a layout that stores the font its control inherits anyway
// leaves ParentFont as it was.
void TFont::SetName(const String& Value)
{
    if (Value == FName) return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    if (Value == FHeight) return;
    FHeight = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value)
{
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TFont::Changed()
{
    if (OnChange) OnChange();
}

QString PicturePath(const String& Name)
{
    const QString Q = QString::fromStdString(Name);
    if (Q.startsWith(QLatin1String(":/")) || Q.startsWith(QLatin1Char('/'))) return Q;
    return QLatin1String(":/pictures/") + Q;
}

void TBitmap::LoadFromResourceName(const String& Name)
{
    if (Name.empty()) {
        FImage = QImage();
        FVector.clear();
        return;
    }
    const QString Path = PicturePath(Name);
    // Compiled-in pictures never change: each is decoded once and then shared (QImage copies
    // on write), so a form shown again does not read its bitmaps again.
    struct TDecoded {
        QImage Image;
        QByteArray Vector;
    };
    static QHash<QString, TDecoded> Decoded;
    const bool Resource = Path.startsWith(QLatin1String(":/"));
    if (Resource)
        if (const auto Found = Decoded.constFind(Path); Found != Decoded.cend()) {
            FImage = Found->Image;
            FVector = Found->Vector;
            return;
        }
    // Read by the format its name gives first: a reader left to find the format asks every image
    // plugin installed whether it reads the file, loading each (a few milliseconds at start-up),
    // before it tries the formats built into Qt. A picture misnamed is then found by its content.
    QImageReader Reader(Path, QFileInfo(Path).suffix().toLatin1());
    Reader.setAutoDetectImageFormat(false);
    QImage Loaded = Reader.read();
    if (Loaded.isNull()) Loaded = QImage(Path);
    if (Loaded.isNull()) throw Exception("Cannot load picture '" + Name + "'");
    FImage = Loaded.convertToFormat(QImage::Format_ARGB32);
    const QFileInfo Info(Path);
    QFile Svg(Info.path() + u'/' + Info.completeBaseName() + QLatin1String(".svg"));
    FVector = Info.suffix() != QLatin1String("svg") && Svg.open(QIODevice::ReadOnly) ? Svg.readAll() : QByteArray();
    if (Resource) Decoded.insert(Path, {FImage, FVector});
}

QColor TBitmap::TransparentColor() const
{
    if (Empty()) return {};
    return FImage.pixelColor(0, FImage.height() - 1);
}

QPixmap TBitmap::Glyph(int Count, int Index) const
{
    if (Empty()) return {};
    Count = std::max(1, Count);
    const int W = FImage.width() / Count;
    Index = std::clamp(Index, 0, Count - 1);
    // Cut out once per picture: a shared picture keeps its key, so every button drawn from it
    // afterwards finds its glyph in Qt's pixmap cache.
    const QString Key = QLatin1String("sorvel-glyph-") + QString::number(FImage.cacheKey()) + u'-' +
                        QString::number(Count) + u'-' + QString::number(Index);
    QPixmap Cached;
    if (QPixmapCache::find(Key, &Cached)) return Cached;
    QImage Part = FImage.copy(Index * W, 0, W, FImage.height());
    const QRgb Background = TransparentColor().rgba();
    for (int y = 0; y < Part.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Part.scanLine(y));
        for (int x = 0; x < Part.width(); ++x)
            if (Line[x] == Background) Line[x] = qRgba(0, 0, 0, 0);
    }
    Cached = QPixmap::fromImage(Part);
    QPixmapCache::insert(Key, Cached);
    return Cached;
}

}  // namespace Sorvel
