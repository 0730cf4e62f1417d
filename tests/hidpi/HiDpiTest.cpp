// The calendar dialog and the About box at a high-dpi scale factor (2, set by this binary's main,
// or the QT_SCALE_FACTOR ctest gives it): the layout stays in device-independent pixels, the
// buttons' pictures are drawn from vectors at the screen's density in the palette's colours, and
// the grid lines are whole device pixels.
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <memory>
#include <set>

#include "sorvel/component/Sorvel.h"
#include "sorvel/component/Sorvelabout.h"
#include "tests/support/FixedClock.h"
#include "tests/support/Palettes.h"

using namespace Sorvel;

namespace {

QImage Grab(QWidget* W) { return W->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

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

TEST_F(HiDpi, DialogKeepsItsLayout)
{
    auto* Box = new TSorvelBox(Application);
    Show(Box);
    const qreal Ratio = Box->Handle()->devicePixelRatioF();
    ASSERT_GT(Ratio, 1.0);

    // Positions and sizes are the layout's, in device-independent pixels.
    EXPECT_EQ(Box->ClientHandle()->size(), QSize(207, 217));
    EXPECT_EQ(Box->Calendar1->Handle()->geometry(), QRect(8, 32, 190, 100));
    EXPECT_EQ(Box->PrevDay->Handle()->geometry(), QRect(72, 136, 33, 17));
    EXPECT_EQ(Box->OKBtn->Handle()->geometry(), QRect(60, 186, 37, 25));

    const QPixmap Shot = Box->ClientHandle()->grab();
    EXPECT_EQ(Shot.size(), (QSizeF(Box->ClientHandle()->size()) * Ratio).toSize());
    EXPECT_EQ(Shot.devicePixelRatio(), Ratio);
    if (const char* Path = std::getenv("SORVEL_HIDPI_SHOT")) Shot.save(QString::fromLocal8Bit(Path));
}

class HiDpiGlyphs : public HiDpi, public testing::WithParamInterface<TestSupport::TPaletteCase> {
protected:
    TestSupport::TPaletteScope Palette{GetParam()};
};

// Each glyph, found as what differs from the same button with no glyph: smooth (more colours
// than its picture has, which a picture enlarged pixel by pixel never shows), and its ink at
// 3 : 1 against the face beneath it.
TEST_P(HiDpiGlyphs, GlyphsAreDrawnFromVectorsAndRead)
{
    auto* Box = new TSorvelBox(Application);
    Show(Box);
    if (const char* Path = std::getenv("SORVEL_HIDPI_GLYPH_SHOT"))
        Box->ClientHandle()->grab().save(QString::fromLocal8Bit(Path) + GetParam().Name + ".png");
    for (TBitBtn* Button : {Box->PrevDay, Box->NextDay, Box->OKBtn, Box->CancelBtn}) {
        SCOPED_TRACE(Button->Name());
        std::set<QRgb> Designed;
        const QImage Picture = Button->GlyphBitmap().Glyph(Button->NumGlyphs(), 0).toImage();
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x)
                if (qAlpha(Picture.pixel(x, y)) == 255) Designed.insert(Picture.pixel(x, y));

        const QImage WithGlyph = Grab(Button->Handle());
        const String Name = Button->Glyph();
        Button->SetGlyph("");
        const QImage Face = Grab(Button->Handle());
        Button->SetGlyph(Name);
        std::set<QRgb> Drawn;
        double Best = 0;
        for (int y = 0; y < Face.height(); ++y)
            for (int x = 0; x < Face.width(); ++x)
                if (WithGlyph.pixel(x, y) != Face.pixel(x, y)) {
                    Drawn.insert(WithGlyph.pixel(x, y));
                    Best = std::max(Best, TestSupport::Contrast(WithGlyph.pixel(x, y), Face.pixel(x, y)));
                }
        EXPECT_GT(Drawn.size(), Designed.size() + 1) << "the glyph is enlarged pixel by pixel";
        EXPECT_GE(Best, 3.0) << "in the " << GetParam().Name << " palette";
        RecordProperty(Button->Name() + "Contrast", QString::number(Best, 'f', 2).toStdString());
    }
}

SORVEL_PALETTE_CASES(HiDpiGlyphs);

// The widths of the runs of pixels other than Field along a line of the shot.
std::vector<int> Runs(const QImage& Shot, QPoint From, QPoint Step, QRgb Field)
{
    std::vector<int> Widths;
    int Run = 0;
    for (QPoint P = From; Shot.rect().contains(P); P += Step)
        if (Shot.pixel(P) != Field)
            ++Run;
        else if (Run) {
            Widths.push_back(Run);
            Run = 0;
        }
    return Widths;
}

// Through blank cells (May 1992's last row, and the Sundays' left margins), every grid line is
// as wide as every other.
TEST_F(HiDpi, GridLinesAreWholeDevicePixels)
{
    auto* Box = new TSorvelBox(Application);
    Show(Box);
    TCalendar* Grid = Box->Calendar1;
    const qreal Ratio = Grid->Handle()->devicePixelRatioF();
    const QImage Shot = Grab(Grid->Handle());
    const QRgb Field = Shot.pixel(Shot.width() / 2, int(TestSupport::Cell(Grid, 3, 6).center().y() * Ratio));
    auto Device = [Ratio](QPoint P) { return (QPointF(P) * Ratio).toPoint(); };

    const QRect Last = TestSupport::Cell(Grid, 1, 6);
    const std::vector<int> Across = Runs(Shot, Device(QPoint(Last.left() + 2, Last.center().y())), {1, 0}, Field);
    const QRect Sunday = TestSupport::Cell(Grid, 0, 1);
    const std::vector<int> Down = Runs(Shot, Device(QPoint(Sunday.left() + 2, Sunday.top() + 1)), {0, 1}, Field);
    ASSERT_EQ(Across.size(), 5u);
    ASSERT_EQ(Down.size(), 5u);
    for (const std::vector<int>* Widths : {&Across, &Down})
        for (int W : *Widths) EXPECT_EQ(W, std::max(1, int(Ratio)));
}

// The About box's calendar page, drawn from its vector form: each pixel of the picture whose
// neighbours share its colour shows that colour at its middle, and the page's background colour
// (its bottom-left pixel) is drawn transparent.
TEST_F(HiDpi, CalendarPageImageIsDrawnAtTheScreensDensity)
{
    auto* About = new TAboutBox(Application);
    Show(About);
    TImage* Icon = About->ProgramIcon;
    const QImage Picture = Icon->Bitmap().Image();
    EXPECT_EQ(Icon->Handle()->geometry(), QRect(QPoint(12, 14), Picture.size()));
    if (const char* Path = std::getenv("SORVEL_HIDPI_ABOUT_SHOT"))
        About->ClientHandle()->grab().save(QString::fromLocal8Bit(Path));

    const qreal Ratio = Icon->Handle()->devicePixelRatioF();
    const QImage Shot = Grab(Icon->Handle());
    ASSERT_EQ(Shot.size(), (QSizeF(Picture.size()) * Ratio).toSize());
    const QRgb Background = Picture.pixel(0, Picture.height() - 1);
    auto Plain = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Picture.valid(x + dx, y + dy) && Picture.pixel(x + dx, y + dy) != Picture.pixel(x, y)) return false;
        return true;
    };
    int Checked = 0;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x) {
            const QRgb Source = Picture.pixel(x, y);
            const QRgb Seen = Shot.pixel(int((x + 0.5) * Ratio), int((y + 0.5) * Ratio));
            if (Source == Background)
                ASSERT_NE(Seen, Background) << "at " << x << "," << y;
            else if (Plain(x, y)) {
                ASSERT_EQ(Seen, Source) << "at " << x << "," << y;
                ++Checked;
            }
        }
    EXPECT_GT(Checked, 40);
}

}  // namespace
