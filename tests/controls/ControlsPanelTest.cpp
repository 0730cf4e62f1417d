// Panels' bevels and captions; images sized to, or stretching, their picture.
#include <QTemporaryDir>

#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

namespace {
enum Role { F, L, D };  // face, light edge, dark edge

struct BevelCase {
    const char* Name;
    TBevelCut Outer, Inner;
    int Width;
    std::vector<std::pair<QPoint, Role>> Pixels;
};
}  // namespace

TEST_F(ControlsTest, PanelBevelPixels)
{
    // A 20 x 20 panel. The light edge of a raised ring takes its top row but the top-right
    // pixel, and all of its left column; the dark edge the rest.
    const BevelCase Cases[] = {
        {"raised", bvRaised, bvNone, 1,
         {{{0, 0}, L}, {{18, 0}, L}, {{19, 0}, D}, {{0, 19}, L}, {{1, 19}, D}, {{19, 19}, D}, {{1, 1}, F}}},
        {"lowered", bvLowered, bvNone, 1, {{{0, 0}, D}, {{0, 19}, D}, {{19, 0}, L}, {{19, 19}, L}, {{1, 1}, F}}},
        {"about box: lowered outside, raised inside", bvLowered, bvRaised, 1,
         {{{0, 0}, D}, {{19, 19}, L}, {{1, 1}, L}, {{18, 18}, D}, {{1, 18}, L}, {{18, 1}, D}, {{2, 2}, F}}},
        {"no bevel", bvNone, bvNone, 1, {{{0, 0}, F}, {{19, 19}, F}, {{10, 10}, F}}},
        {"raised, width 2", bvRaised, bvNone, 2, {{{1, 1}, L}, {{18, 18}, D}, {{2, 2}, F}}},
    };
    ShowForm();
    for (const BevelCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Panel = Make<TPanel>(10, 10, 20, 20);
        Panel->SetBevelOuter(C.Outer);
        Panel->SetBevelInner(C.Inner);
        Panel->SetBevelWidth(C.Width);
        const QPalette& P = Panel->Handle()->palette();
        const QRgb Colour[] = {P.color(QPalette::Window).rgb(), P.color(QPalette::Light).rgb(),
                               P.color(QPalette::Dark).rgb()};
        ASSERT_NE(Colour[F], Colour[L]);
        ASSERT_NE(Colour[F], Colour[D]);
        const QImage Image = Shot(Panel);
        for (const auto& [Point, Expected] : C.Pixels)
            EXPECT_EQ(Image.pixel(Point), Colour[Expected]) << "at " << Point.x() << "," << Point.y();
        delete Panel;
    }
}

TEST_F(ControlsTest, PanelCaptionIsCentredAndChildrenSitInside)
{
    auto* Panel = Make<TPanel>(8, 8, 120, 40);
    auto* Plain = Make<TPanel>(8, 60, 120, 40);
    Panel->SetCaption("Sorvel");
    auto* Child = Make<TLabel>(12, 14, 30, 13, Panel);
    Child->SetVisible(false);
    ShowForm();
    const auto [First, Last] = InkColumns(Shot(Panel), Shot(Plain));
    ASSERT_GE(First, 0);
    EXPECT_NEAR(First, 119 - Last, 2);
    EXPECT_EQ(Child->Handle()->parentWidget(), Panel->Handle());
    EXPECT_EQ(Child->Handle()->geometry(), QRect(12, 14, 30, 13));
}

namespace {
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Olive = qRgb(128, 128, 0);

// 6 x 4: red, its last column blue, its bottom-left pixel olive.
QString WritePicture(const QTemporaryDir& Dir)
{
    QImage Picture(6, 4, QImage::Format_RGB32);
    Picture.fill(Red);
    for (int y = 0; y < 4; ++y) Picture.setPixel(5, y, Blue);
    Picture.setPixel(0, 3, Olive);
    const QString Path = Dir.filePath("picture.bmp");
    EXPECT_TRUE(Picture.save(Path, "BMP"));
    return Path;
}

class ImageTest : public ControlsTest {
protected:
    TImage* MakeImage(int Width, int Height)
    {
        auto* Image = Make<TImage>(10, 10, Width, Height);
        Image->SetPicture(WritePicture(Dir).toStdString());
        return Image;
    }
    QTemporaryDir Dir;
};
}  // namespace

TEST_F(ImageTest, AutoSizeTakesThePicturesSize)
{
    auto* Image = Make<TImage>(10, 10, 50, 50);
    Image->SetAutoSize(true);
    Image->SetPicture(WritePicture(Dir).toStdString());
    EXPECT_EQ(Image->GetWidth(), 6);
    EXPECT_EQ(Image->GetHeight(), 4);
    ShowForm();
    EXPECT_EQ(Shot(Image).pixel(5, 0), Blue);
}

TEST_F(ImageTest, StretchScalesThePictureToTheControl)
{
    auto* Image = MakeImage(12, 8);
    Image->SetStretch(true);
    ShowForm();
    const QImage Shown = Shot(Image);
    EXPECT_EQ(Shown.pixel(11, 7), Blue);
    EXPECT_EQ(Shown.pixel(10, 0), Blue);
    EXPECT_EQ(Shown.pixel(8, 0), Red);
    EXPECT_EQ(Shown.pixel(1, 7), Olive);
}

TEST_F(ImageTest, UnstretchedPictureSitsTopLeftAtItsSize)
{
    auto* Image = MakeImage(12, 8);
    ShowForm();
    const QImage Shown = Shot(Image);
    EXPECT_EQ(Shown.pixel(5, 0), Blue);
    EXPECT_EQ(Shown.pixel(0, 3), Olive);
    EXPECT_EQ(Shown.pixel(11, 7), Shown.pixel(11, 0));
    EXPECT_NE(Shown.pixel(11, 7), Blue);
}

TEST_F(ImageTest, TransparentPictureShowsTheParentThroughItsBackground)
{
    auto* Image = MakeImage(12, 8);
    Image->SetTransparent(true);
    ShowForm();
    const QImage Shown = Shot(Image);
    EXPECT_EQ(Shown.pixel(0, 3), Shown.pixel(11, 7));
    EXPECT_EQ(Shown.pixel(0, 0), Red);
}
