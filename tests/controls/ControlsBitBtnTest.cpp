// Bitmap buttons: the picture's background shows the button face, the strip's second image is
// the disabled look, and the standard OK kind.
#include <QDir>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Buttons.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

namespace {
// A strip of two 10 x 10 images on olive: a red square, then a blue one.
QString WriteStrip(const QTemporaryDir& Dir)
{
    QImage Strip(20, 10, QImage::Format_RGB32);
    Strip.fill(Olive);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x) {
            Strip.setPixel(x, y, Red);
            Strip.setPixel(10 + x, y, Blue);
        }
    const QString Path = Dir.filePath("strip.bmp");
    EXPECT_TRUE(Strip.save(Path, "BMP"));
    return Path;
}

class BitBtnTest : public ControlsTest {
protected:
    // Two buttons of one size, one with the strip, neither focused nor default.
    void MakePair(int Margin)
    {
        ASSERT_TRUE(Dir.isValid());
        Plain = Make<TBitBtn>(10, 10, 40, 30);
        Glyphed = Make<TBitBtn>(60, 10, 40, 30);
        Glyphed->SetGlyph(WriteStrip(Dir).toStdString());
        Glyphed->SetNumGlyphs(2);
        Glyphed->SetMargin(Margin);
        for (TBitBtn* B : {Plain, Glyphed}) B->Handle()->setFocusPolicy(Qt::NoFocus);
    }

    QTemporaryDir Dir;
    TBitBtn* Plain = nullptr;
    TBitBtn* Glyphed = nullptr;
};
}  // namespace

TEST_F(BitBtnTest, PicturesBackgroundShowsTheButtonFace)
{
    MakePair(2);
    ShowForm();
    const QImage Face = Shot(Plain);
    const QImage Image = Shot(Glyphed);
    // The glyph sits at the margin, centred in height: x 2..11, y 10..19.
    for (const QPoint Corner : {QPoint(2, 10), QPoint(11, 10), QPoint(2, 19), QPoint(11, 19), QPoint(5, 12)}) {
        SCOPED_TRACE(Corner.x() * 100 + Corner.y());
        EXPECT_EQ(Image.pixel(Corner), Face.pixel(Corner));
        EXPECT_NE(Image.pixel(Corner), Olive);
        EXPECT_NE(Image.pixel(Corner), Silver);
    }
    EXPECT_EQ(Image.pixel(6, 15), Red);
}

TEST_F(BitBtnTest, DisabledLookIsTheStripsSecondImage)
{
    MakePair(2);
    Plain->SetEnabled(false);
    Glyphed->SetEnabled(false);
    ShowForm();
    const QImage Image = Shot(Glyphed);
    EXPECT_EQ(Image.pixel(6, 15), Blue);
    EXPECT_EQ(Image.pixel(2, 19), Shot(Plain).pixel(2, 19));
    Glyphed->SetEnabled(true);
    EXPECT_EQ(Shot(Glyphed).pixel(6, 15), Red);
}

TEST_F(BitBtnTest, MarginMinusOneCentresThePicture)
{
    MakePair(-1);
    ShowForm();
    // 40 wide, a 10-pixel glyph and no caption: 15 pixels either side.
    EXPECT_EQ(InkColumns(Shot(Glyphed), Shot(Plain)), std::make_pair(18, 21));
}

TEST_F(ControlsTest, OKKindIsTheStandardOKButton)
{
    auto* Button = Make<TBitBtn>(10, 10, 77, 27);
    Button->SetKind(bkOK);
    EXPECT_EQ(Button->Caption(), "OK");
    EXPECT_EQ(Button->Glyph(), "okcheck.bmp");
    EXPECT_EQ(Button->NumGlyphs(), 2);
    EXPECT_EQ(Button->ModalResult(), mrOk);
    EXPECT_TRUE(Button->Default());
    EXPECT_FALSE(Button->Cancel());
    EXPECT_EQ(Button->GlyphBitmap().Width(), 36);
    EXPECT_EQ(Button->GlyphBitmap().Height(), 18);

    // Properties a layout sets after Kind override it.
    Button->SetCaption("&Done");
    Button->SetModalResult(mrYes);
    EXPECT_EQ(Button->Kind(), bkOK);
    EXPECT_EQ(Button->Caption(), "&Done");
    EXPECT_EQ(Button->ModalResult(), mrYes);
}

// What a layout sets after Kind, its kind's own value or the plain default, is written so that
// the layout reads back the same and writes the same again.
TEST(BitBtnLayout, WhatALayoutSetsAfterKindSurvivesAWrite)
{
    const std::vector<std::pair<String, String>> Overrides = {
        {"Caption = 'Go'", "Go"}, {"Caption = ''", ""},     {"NumGlyphs = 1", "1"},
        {"Default = False", "0"}, {"ModalResult = 0", "0"}, {"Glyph = ''", ""},
    };
    const auto Value = [](TBitBtn* B, const String& Line) -> String {
        if (Line.rfind("Caption", 0) == 0) return B->Caption();
        if (Line.rfind("NumGlyphs", 0) == 0) return IntToStr(B->NumGlyphs());
        if (Line.rfind("Default", 0) == 0) return IntToStr(B->Default());
        if (Line.rfind("ModalResult", 0) == 0) return IntToStr(int(B->ModalResult()));
        return B->Glyph();
    };
    for (const auto& [Line, Expected] : Overrides) {
        SCOPED_TRACE(Line);
        std::unique_ptr<TForm> Form(new TForm(Application));
        ReadComponent(Form.get(),
                      "object F: TForm\n  object B: TBitBtn\n    Kind = bkOK\n    " + Line + "\n  end\nend\n");
        const String Written = WriteComponent(Form.get());
        std::unique_ptr<TForm> Again(new TForm(Application));
        ReadComponent(Again.get(), Written);
        auto* B = static_cast<TBitBtn*>(Again->FindComponent("B"));
        EXPECT_EQ(B->Kind(), bkOK);
        EXPECT_EQ(Value(B, Line), Expected) << Written;
        EXPECT_EQ(WriteComponent(Again.get()), Written);
    }
}

TEST_F(ControlsTest, OKKindDrawsTheCheckMarkAndCentresTheText)
{
    // The About box's button: margin 2, text centred in the room right of the check mark.
    auto* Button = Make<TBitBtn>(10, 10, 77, 27);
    auto* Plain = Make<TBitBtn>(100, 10, 77, 27);
    Button->SetKind(bkOK);
    Button->SetMargin(2);
    Button->SetSpacing(-1);
    Button->SetDefault(false);
    for (TBitBtn* B : {Button, Plain}) B->Handle()->setFocusPolicy(Qt::NoFocus);
    ShowForm();
    const QImage Image = Shot(Button);
    const QImage Face = Shot(Plain);
    // No pixel of the check mark's 18 x 18 cell is olive, and its corners are the face.
    bool AnyOlive = false, AnyInk = false;
    for (int y = 4; y < 22; ++y)
        for (int x = 2; x < 20; ++x) {
            AnyOlive |= Image.pixel(x, y) == Olive;
            AnyInk |= Image.pixel(x, y) != Face.pixel(x, y);
        }
    EXPECT_FALSE(AnyOlive);
    EXPECT_TRUE(AnyInk);
    EXPECT_EQ(Image.pixel(2, 21), Face.pixel(2, 21));
    EXPECT_EQ(Image.pixel(19, 4), Face.pixel(19, 4));

    // The text's ink, found row by row against the plain face, sits in the middle of 20..76.
    const auto [First, Last] = InkColumns(Image.copy(21, 0, 52, 27), Face.copy(21, 0, 52, 27));
    ASSERT_GE(First, 0);
    EXPECT_NEAR(First + 21 - 20, 76 - (Last + 21), 3);
}

TEST_F(ControlsTest, MissingGlyphIsAnErrorNamingIt)
{
    auto* Button = Make<TBitBtn>(10, 10, 40, 30);
    try {
        Button->SetGlyph("nosuch.bmp");
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message().find("nosuch.bmp"), String::npos) << E.Message();
    }
    EXPECT_EQ(Button->Glyph(), "");
    EXPECT_TRUE(Button->GlyphBitmap().Empty());
}
