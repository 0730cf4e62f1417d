// Images sized to, or stretching, their picture, and drawn transparent.
#include <QTemporaryDir>

#include "sorvel/forms/ExtCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

namespace {
// 6 x 4: red, its last column blue, its bottom-left pixel olive.
QString WritePicture(const QTemporaryDir& Dir)
{
    QImage Picture(6, 4, QImage::Format_RGB32);
    Picture.fill(Red);
    // The blue column and the olive corner make position and scale readable from single pixels.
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
    // Lives as long as the test and removes the picture file with it.
    QTemporaryDir Dir;
};
}  // namespace

TEST_F(ImageTest, AutoSizeTakesThePicturesSize)
{
    auto* Image = Make<TImage>(10, 10, 50, 50);
    // Set before the picture is loaded: the control then goes from 50 x 50 to 6 x 4.
    Image->SetAutoSize(true);
    Image->SetPicture(WritePicture(Dir).toStdString());
    EXPECT_EQ(Image->Width(), 6);
    EXPECT_EQ(Image->Height(), 4);
    ShowForm();
    EXPECT_EQ(Shot(Image).pixel(5, 0), Blue);
}

TEST_F(ImageTest, StretchScalesThePictureToTheControl)
{
    auto* Image = MakeImage(12, 8);
    Image->SetStretch(true);
    ShowForm();
    const QImage Shown = Shot(Image);
    // 6 x 4 to 12 x 8 doubles each pixel: column 5 covers x 10 and 11, column 4 covers 8 and 9,
    // and the olive pixel (0, 3) covers (0, 6) to (1, 7).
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
    // Both points lie outside the 6 x 4 picture, so they show the same background.
    EXPECT_EQ(Shown.pixel(11, 7), Shown.pixel(11, 0));
    EXPECT_NE(Shown.pixel(11, 7), Blue);
}

TEST_F(ImageTest, TransparentPictureShowsTheParentBehind)
{
    auto* Image = MakeImage(12, 8);
    Image->SetTransparent(true);
    ShowForm();
    const QImage Shown = Shot(Image);
    // The olive corner must look like (11, 7), which the picture does not cover, while red stays
    // opaque.
    EXPECT_EQ(Shown.pixel(0, 3), Shown.pixel(11, 7));
    EXPECT_EQ(Shown.pixel(0, 0), Red);
}
