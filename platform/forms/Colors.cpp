/*
 * Turns colour values into Qt colours and measures how well two colours stand apart. A negative
 * value names a system colour, looked up in the application's palette at each call, so a changed
 * palette shows in the next result.
 */
#include "sorvel/forms/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace Sorvel {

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
        // Handled apart from SystemColorRole because it needs the Disabled group, not only a role.
        if (Index == 17) return Palette.color(QPalette::Disabled, QPalette::WindowText);  // grey text
        return Palette.color(QPalette::Active, SystemColorRole(Index));
    }
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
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

}  // namespace Sorvel
