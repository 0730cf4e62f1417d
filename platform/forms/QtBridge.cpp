#include "sorvel/forms/QtBridge.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>

namespace Sorvel {

QFont ToQFont(const TFont& Font)
{
    // Every name maps to Liberation Sans (fonts-liberation); "System" is its bold face.
    QFont Result(QStringLiteral("Liberation Sans"));
    Result.setStyleHint(QFont::SansSerif);
    const String Name = Font.Name();
    bool Bold = Font.Style().testFlag(fsBold);
    if (Name == "System") Bold = true;
    if (Font.Height() < 0)
        Result.setPixelSize(-Font.Height());
    else if (Font.Height() > 0)
        Result.setPointSize(Font.Height());
    Result.setBold(Bold);
    Result.setItalic(Font.Style().testFlag(fsItalic));
    Result.setUnderline(Font.Style().testFlag(fsUnderline));
    Result.setStrikeOut(Font.Style().testFlag(fsStrikeOut));
    return Result;
}

namespace {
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
    if (Color < 0) {
        const int Index = Color & 0xFF;
        const QPalette Palette = QGuiApplication::palette();
        if (Index == 17) return Palette.color(QPalette::Disabled, QPalette::WindowText);  // grey text
        return Palette.color(QPalette::Active, SystemColorRole(Index));
    }
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

double ContrastRatio(const QColor& A, const QColor& B)
{
    auto Luminance = [](const QColor& C) {
        auto Linear = [](double V) { return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
        return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
    };
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QStyle* PlatformStyle()
{
    static QPointer<QStyle> Fusion;
    const QStyle* Current = QApplication::style();
    if (!Current || Current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) return nullptr;
    if (!Fusion) {
        Fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (Fusion) Fusion->setParent(qApp);  // freed with the application
    }
    return Fusion;
}

}  // namespace Sorvel
