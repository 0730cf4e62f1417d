#include "sorvel/forms/Fonts.h"

#include <QGuiApplication>

#include "sorvel/forms/FontCache.h"

namespace Sorvel {

namespace {
struct TFontKey {
    String Name;
    int Height;
    int Style;
    bool operator==(const TFontKey&) const = default;
};
size_t qHash(const TFontKey& K, size_t Seed)
{
    return qHashMulti(Seed, QByteArrayView(K.Name.data(), qsizetype(K.Name.size())), K.Height, K.Style);
}
// The fonts of a form's controls, made once per name, height and style.
using TQFonts = TFontCache<TFontKey, QFont, 64>;
}  // namespace

QFont ToQFont(const TFont& Font)
{
    // "Desktop" is the application's font as the platform theme or the host set it, at its own
    // size unless a height is given; not kept, since either may change it at run time.
    if (Font.Name() == "Desktop") {
        QFont Result = QGuiApplication::font();
        if (Font.Height() < 0)
            Result.setPixelSize(-Font.Height());
        else if (Font.Height() > 0)
            Result.setPointSize(Font.Height());
        if (Font.Style().testFlag(fsBold)) Result.setBold(true);
        if (Font.Style().testFlag(fsItalic)) Result.setItalic(true);
        Result.setUnderline(Font.Style().testFlag(fsUnderline));
        Result.setStrikeOut(Font.Style().testFlag(fsStrikeOut));
        return Result;
    }
    TFontKey Key{Font.Name(), Font.Height(), int(Font.Style())};
    if (const QFont* Found = TQFonts::Find(Key)) return *Found;
    // Every name maps to Liberation Sans (fonts-liberation); "System" is its bold face.
    QFont Result(QStringLiteral("Liberation Sans"));
    Result.setStyleHint(QFont::SansSerif);
    bool Bold = Font.Style().testFlag(fsBold);
    if (Key.Name == "System") Bold = true;
    if (Font.Height() < 0)
        Result.setPixelSize(-Font.Height());
    else if (Font.Height() > 0)
        Result.setPointSize(Font.Height());
    Result.setBold(Bold);
    Result.setItalic(Font.Style().testFlag(fsItalic));
    Result.setUnderline(Font.Style().testFlag(fsUnderline));
    Result.setStrikeOut(Font.Style().testFlag(fsStrikeOut));
    return TQFonts::Insert(std::move(Key), Result);
}

}  // namespace Sorvel
