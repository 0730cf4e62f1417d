#pragma once
// The palettes a host may give the dialog, and contrast as the screen shows it (WCAG 2).
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace TestSupport {

inline double Luminance(QRgb C)
{
    auto Linear = [](int V8) {
        const double V = V8 / 255.0;
        return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(C)) + 0.7152 * Linear(qGreen(C)) + 0.0722 * Linear(qBlue(C));
}

inline double Contrast(QRgb A, QRgb B)
{
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// A text's contrast as the screen shows it: its background is the colour most pixels of the
// area have, its ink the pixel that stands out most (the glyphs' fully covered pixels).
// 0 when the area holds nothing but its background.
inline double TextContrast(const QImage& Shot, const QRect& Area)
{
    std::map<QRgb, int> Count;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) ++Count[Shot.pixel(x, y)];
    const QRgb Background =
        std::max_element(Count.begin(), Count.end(), [](auto& A, auto& B) { return A.second < B.second; })->first;
    double Best = 0;
    for (const auto& [Colour, N] : Count)
        if (Colour != Background) Best = std::max(Best, Contrast(Colour, Background));
    return Best;
}

inline QPalette DarkPalette()
{
    QPalette P;
    const QColor Window(0x20, 0x20, 0x20), Base(0x10, 0x10, 0x10), Button(0x30, 0x30, 0x60);
    P.setColor(QPalette::Window, Window);
    P.setColor(QPalette::Base, Base);
    P.setColor(QPalette::AlternateBase, Window);
    P.setColor(QPalette::Button, Button);
    P.setColor(QPalette::Light, Button.lighter(150));
    P.setColor(QPalette::Midlight, Button.lighter(125));
    P.setColor(QPalette::Mid, Button.darker(150));
    P.setColor(QPalette::Dark, Button.darker(200));
    P.setColor(QPalette::Shadow, Qt::black);
    P.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    P.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    P.setColor(QPalette::ButtonText, Qt::white);
    P.setColor(QPalette::Highlight, QColor(0x30, 0x70, 0xC0));
    P.setColor(QPalette::HighlightedText, Qt::white);
    return P;
}

inline QPalette HighContrastPalette()
{
    QPalette P(Qt::white, Qt::black);  // white text on black everywhere
    P.setColor(QPalette::Base, Qt::black);
    P.setColor(QPalette::Text, Qt::white);
    P.setColor(QPalette::ButtonText, Qt::yellow);
    P.setColor(QPalette::Highlight, Qt::cyan);
    P.setColor(QPalette::HighlightedText, Qt::black);
    return P;
}

struct TPaletteCase {
    const char* Name;
    QPalette (*Make)();  // nullptr: the program's palette as it starts
};

// The application's palette set to a case's for a test, and then restored.
class TPaletteScope {
public:
    explicit TPaletteScope(const TPaletteCase& Case) : FSaved(QApplication::palette())
    {
        if (Case.Make) QApplication::setPalette(Case.Make());
    }
    ~TPaletteScope() { QApplication::setPalette(FSaved); }

private:
    QPalette FSaved;
};

// Instantiates a test suite over the default, the dark and the high-contrast palette.
#define SORVEL_PALETTE_CASES(Suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Palettes, Suite,                                                                                               \
        testing::Values(TestSupport::TPaletteCase{"Default", nullptr},                                                 \
                        TestSupport::TPaletteCase{"Dark", TestSupport::DarkPalette},                                   \
                        TestSupport::TPaletteCase{"HighContrast", TestSupport::HighContrastPalette}),                  \
        [](const auto& Info) { return std::string(Info.param.Name); })

}  // namespace TestSupport
