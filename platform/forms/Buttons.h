#pragma once
// Push buttons with a picture.
#include "sorvel/forms/Graphics.h"
#include "sorvel/forms/StdCtrls.h"

namespace Sorvel {

class SORVEL_EXPORT TBitBtn : public TButton {
    Q_OBJECT
    Q_CLASSINFO("Default.NumGlyphs", "1")
    Q_CLASSINFO("Default.Kind", "bkCustom")
    Q_CLASSINFO("Default.Margin", "-1")
    Q_CLASSINFO("Default.Spacing", "4")
    Q_CLASSINFO("WrittenFirst", "Kind")
    Q_PROPERTY(String Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(Sorvel::TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)

public:
    Q_INVOKABLE explicit TBitBtn(TComponent* AOwner);

    // The picture's name (see TBitmap); empty for none. Throws Exception when it cannot be read.
    String Glyph() const { return FGlyphName; }
    void SetGlyph(const String& Value);
    // 1, or 2 for a strip of the normal and the disabled image.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    // A standard kind sets caption, picture, modal result and Default/Cancel at once; properties
    // set afterwards override them.
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind Value);
    // Under a standard kind, what it sets is written whatever its value, after Kind, so that a
    // layout written reads back the same.
    Q_INVOKABLE bool IsCaptionExplicit() const { return FKind != bkCustom; }
    Q_INVOKABLE bool IsGlyphExplicit() const { return FKind != bkCustom; }
    Q_INVOKABLE bool IsNumGlyphsExplicit() const { return FKind != bkCustom; }
    Q_INVOKABLE bool IsModalResultExplicit() const { return FKind != bkCustom; }
    Q_INVOKABLE bool IsDefaultExplicit() const { return FKind != bkCustom; }
    Q_INVOKABLE bool IsCancelExplicit() const { return FKind != bkCustom; }
    // Pixels from the left edge to the picture; -1 centres picture and caption together.
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    // Pixels between picture and caption; -1 centres the caption in the space that is left.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);

    const TBitmap& GlyphBitmap() const { return FGlyph; }

    // The picture, margin and spacing scale with the button.
    void ChangeScale(int M, int D) override;
    void TextFit(int& AWidth, int& AHeight) override;

private:
    void Changed();
    // The size a glyph of the picture is drawn at.
    QSize GlyphSize(QSize Designed) const;
    String FGlyphName;
    TBitmap FGlyph;
    int FNumGlyphs = 1;
    TBitBtnKind FKind = bkCustom;
    int FMargin = -1;
    int FSpacing = 4;
    int FScaleM = 1, FScaleD = 1;  // of the picture
    friend class TBitBtnWidget;
};

}  // namespace Sorvel
