// The calendar dialog and the About box at a scale factor of 2 (set by this binary's main):
// the layout stays in device-independent pixels, pictures are enlarged pixel for pixel.
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <memory>
#include <optional>

#include "sorvel/component/Sorvel.h"
#include "sorvel/component/Sorvelabout.h"
#include "tests/support/FixedClock.h"

using namespace Sorvel;

namespace {

QImage Grab(QWidget* W) { return W->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Where Glyph (one logical pixel per image pixel) is drawn in Shot, a grab at twice the
// resolution: the logical offset at which every opaque picture pixel covers a 2 x 2 block of
// exactly its own colour. Smoothing would blend the edges with the face and find none.
std::optional<QPoint> FindSharp(const QImage& Shot, const QImage& Glyph)
{
    for (int Oy = 0; 2 * (Oy + Glyph.height()) <= Shot.height(); ++Oy)
        for (int Ox = 0; 2 * (Ox + Glyph.width()) <= Shot.width(); ++Ox) {
            bool Match = true;
            for (int y = 0; Match && y < Glyph.height(); ++y)
                for (int x = 0; Match && x < Glyph.width(); ++x) {
                    const QRgb Source = Glyph.pixel(x, y);
                    if (qAlpha(Source) != 255) continue;
                    for (int d = 0; d < 4; ++d)
                        if (Shot.pixel(2 * (Ox + x) + d % 2, 2 * (Oy + y) + d / 2) != Source) Match = false;
                }
            if (Match) return QPoint(Ox, Oy);
        }
    return std::nullopt;
}

class HiDpi : public testing::Test {
protected:
    TestSupport::TFixedClock Clock{EncodeDate(1992, 5, 23) + 0.5};

    void TearDown() override
    {
        for (int i = Application->ComponentCount() - 1; i >= 0; --i)
            if (auto* Form = qobject_cast<TForm*>(Application->Components(i))) delete Form;
    }

    static void Show(TForm* Form)
    {
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    }
};

TEST_F(HiDpi, DialogKeepsItsLayoutAndItsGlyphsStaySharp)
{
    auto* Box = new TSorvelBox(Application);
    Show(Box);
    ASSERT_EQ(Box->Handle()->devicePixelRatioF(), 2.0);

    // Positions and sizes are the layout's, in device-independent pixels.
    EXPECT_EQ(Box->ClientHandle()->size(), QSize(207, 217));
    EXPECT_EQ(Box->Calendar1->Handle()->geometry(), QRect(8, 32, 190, 100));
    EXPECT_EQ(Box->PrevDay->Handle()->geometry(), QRect(72, 136, 33, 17));
    EXPECT_EQ(Box->OKBtn->Handle()->geometry(), QRect(60, 186, 37, 25));

    const QPixmap Shot = Box->ClientHandle()->grab();
    EXPECT_EQ(Shot.size(), 2 * Box->ClientHandle()->size());
    EXPECT_EQ(Shot.devicePixelRatio(), 2.0);
    if (const char* Path = std::getenv("SORVEL_HIDPI_SHOT")) Shot.save(QString::fromLocal8Bit(Path));

    // Each glyph is found whole, and where it is transparent the face shows exactly as it does
    // on the same button with no glyph: no grey from blending at the edges.
    for (TBitBtn* Button : {Box->PrevDay, Box->NextDay, Box->OKBtn, Box->CancelBtn}) {
        SCOPED_TRACE(Button->Name());
        const QImage Glyph =
            Button->GlyphBitmap().Glyph(Button->NumGlyphs(), 0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage WithGlyph = Grab(Button->Handle());
        const std::optional<QPoint> At = FindSharp(WithGlyph, Glyph);
        ASSERT_TRUE(At) << "the glyph is not drawn pixel for pixel";
        const String Name = Button->Glyph();
        Button->SetGlyph("");
        const QImage Face = Grab(Button->Handle());
        Button->SetGlyph(Name);
        int Black = 0;
        for (int y = 0; y < 2 * Glyph.height(); ++y)
            for (int x = 0; x < 2 * Glyph.width(); ++x) {
                const QPoint P(2 * At->x() + x, 2 * At->y() + y);
                const QRgb Source = Glyph.pixel(x / 2, y / 2);
                if (qAlpha(Source) == 255) {
                    Black += Source == qRgb(0, 0, 0);
                    continue;
                }
                ASSERT_EQ(WithGlyph.pixel(P), Face.pixel(P)) << "at " << P.x() << "," << P.y();
            }
        if (Button == Box->PrevDay || Button == Box->NextDay) {
            EXPECT_GT(Black, 0) << "the arrow is black";
        }
    }
}

TEST_F(HiDpi, CalendarPageImageIsEnlargedPixelForPixel)
{
    auto* About = new TAboutBox(Application);
    Show(About);
    TImage* Icon = About->ProgramIcon;
    const QImage Picture = Icon->Bitmap().Image();
    EXPECT_EQ(Icon->Handle()->geometry(), QRect(QPoint(12, 14), Picture.size()));
    if (const char* Path = std::getenv("SORVEL_HIDPI_ABOUT_SHOT"))
        About->ClientHandle()->grab().save(QString::fromLocal8Bit(Path));

    const QImage Shot = Grab(Icon->Handle());
    ASSERT_EQ(Shot.size(), 2 * Picture.size());
    // The page's background colour (its bottom-left pixel) is drawn transparent.
    const QRgb Background = Picture.pixel(0, Picture.height() - 1);
    for (int y = 0; y < Shot.height(); ++y)
        for (int x = 0; x < Shot.width(); ++x) {
            const QRgb Source = Picture.pixel(x / 2, y / 2);
            if (Source == Background)
                ASSERT_NE(Shot.pixel(x, y), Background) << "at " << x << "," << y;
            else
                ASSERT_EQ(Shot.pixel(x, y), Source) << "at " << x << "," << y;
        }
}

}  // namespace
