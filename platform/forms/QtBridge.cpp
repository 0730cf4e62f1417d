/*
 * Turns the platform's fonts and colours into Qt's and settles which style its widgets draw with.
 * ToQFont asks a cache before it builds a font; ToQColor tells plain colours from system ones,
 * which it reads from the application's palette. CreateApplicationStyle makes a Fusion proxy that
 * puts off loading one icon, and PlatformStyle recognises that proxy, or a plain Fusion, to decide
 * whether widgets need a style of their own.
 */
#include "sorvel/forms/QtBridge.h"

#include <QApplication>
#include <QIconEngine>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>

#include "sorvel/forms/FontCache.h"

namespace Sorvel {

namespace {
// A style's icon made on first use. Reading an icon's file looks through every image format
// plugin first; Qt's menu bar makes its overflow button's icon as it is made, millions of
// instructions before the first drawing, for a button shown only when the menus do not fit.
class TIconOnDemand final : public QIconEngine {
public:
    TIconOnDemand(const QStyle* Style, QStyle::StandardPixmap Which, const QWidget* Widget)
        : FStyle(const_cast<QStyle*>(Style)), FWhich(Which), FWidget(const_cast<QWidget*>(Widget))
    {
    }

    // A copy taken before the first use loads the icon for itself; a later one shares the icon
    // already made.
    QIconEngine* clone() const override { return new TIconOnDemand(*this); }
    QString key() const override { return QStringLiteral("TIconOnDemand"); }
    void paint(QPainter* P, const QRect& R, QIcon::Mode Mode, QIcon::State State) override
    {
        Icon().paint(P, R, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().pixmap(Size, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().availableSizes(Mode, State);
    }
    bool isNull() override { return Icon().isNull(); }

private:
    // The one place the icon is loaded, on the first question about it, be it only isNull. FMade
    // is set even when the style is gone by then: the icon then stays null and is not tried again.
    const QIcon& Icon()
    {
        if (!FMade) {
            if (FStyle) FIcon = FStyle->standardIcon(FWhich, nullptr, FWidget);
            FMade = true;
        }
        return FIcon;
    }

    // QPointer takes no const class.
    QPointer<QStyle> FStyle;
    QStyle::StandardPixmap FWhich;
    QPointer<QWidget> FWidget;
    QIcon FIcon;
    bool FMade = false;
};

class TApplicationStyle final : public QProxyStyle {
public:
    TApplicationStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const override
    {
        // Only a request without an option is put off, because the engine passes nullptr for the
        // option later. The engine gets baseStyle() and not this style, which would answer its
        // request with another engine, without end. QIcon owns the engine.
        if (Which == SP_ToolBarHorizontalExtensionButton && !Option)
            return QIcon(new TIconOnDemand(baseStyle(), Which, Widget));
        return QProxyStyle::standardIcon(Which, Option, Widget);
    }
};
}  // namespace

QStyle* CreateApplicationStyle() { return new TApplicationStyle; }

namespace {
// Holds everything ToQFont reads from a TFont. A further property used there must be added here
// and to the hash, or two different fonts would share one cache entry.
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
    TFontKey Key{Font.Name(), Font.Height(), int(Font.Style())};
    if (const QFont* Found = TQFonts::Find(Key)) return *Found;
    // Every name maps to Liberation Sans (fonts-liberation); "System" is its bold face.
    QFont Result(QStringLiteral("Liberation Sans"));
    Result.setStyleHint(QFont::SansSerif);
    bool Bold = Font.Style().testFlag(fsBold);
    if (Key.Name == "System") Bold = true;
    // A negative height is in pixels, a positive one in points: -13 gives 13 pixels, 10 gives 10
    // points. With 0 Qt's default size stays, as both setters accept only sizes above 0.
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

namespace {
// Index is the low byte of a system colour. An index not listed falls back to the window's own
// background.
QPalette::ColorRole SystemColorRole(int Index)
{
    switch (Index) {
    case 5: return QPalette::Base;        // window background
    case 8: return QPalette::WindowText;  // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;  // button face
    case 16: return QPalette::Dark;    // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;  // button highlight
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}
}  // namespace

QColor ToQColor(TColor Color)
{
    // System colours have the top bit set, which makes them negative: 0x80000005 gives index 5,
    // the palette's Base. The palette is read at each call, so a changed one takes effect at the
    // next conversion. Index 17 is handled apart because it needs the Disabled group, not just
    // another role.
    if (Color < 0) {
        const int Index = Color & 0xFF;
        const QPalette Palette = QGuiApplication::palette();
        if (Index == 17) return Palette.color(QPalette::Disabled, QPalette::WindowText);  // grey text
        return Palette.color(QPalette::Active, SystemColorRole(Index));
    }
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

double ContrastRatio(const QColor& A, const QColor& B)
{
    // Undoes the sRGB curve of each channel before weighting it. The weights add up to 1, so white
    // has luminance 1 and black 0.
    auto Luminance = [](const QColor& C) {
        auto Linear = [](double V) { return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
        return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
    };
    const double La = Luminance(A), Lb = Luminance(B);
    // The order of A and B does not matter, and the 0.05 keeps black from dividing by zero: white
    // against black is 1.05 / 0.05 = 21.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QStyle* PlatformStyle()
{
    // Shared by all callers and made on the first call that needs it. The QPointer turns null when
    // the application frees the style, so a later application gets a new one instead of a dangling
    // pointer.
    static QPointer<QStyle> Fusion;
    const QStyle* Current = QApplication::style();
    // The type check finds our own proxy, the name check a host program that chose Fusion itself.
    if (!Current || dynamic_cast<const TApplicationStyle*>(Current) ||
        Current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return nullptr;
    if (!Fusion) {
        Fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (Fusion) Fusion->setParent(qApp);  // freed with the application
    }
    return Fusion;
}

}  // namespace Sorvel
