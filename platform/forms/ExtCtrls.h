#pragma once
// Panels and images.
#include "sorvel/forms/Controls.h"
#include "sorvel/forms/Graphics.h"

namespace Sorvel {

class SORVEL_EXPORT TPanel : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.BevelInner", "bvNone")
    Q_CLASSINFO("Default.BevelOuter", "bvRaised")
    Q_CLASSINFO("Default.BevelWidth", "1")
    Q_PROPERTY(Sorvel::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(Sorvel::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)

public:
    Q_INVOKABLE explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // Pixels per bevel, at least 1.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // Drawn centred; at most 255 characters.
    String Caption() const { return FCaption; }
    void SetCaption(const String& Value);

private:
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    String FCaption;
    friend class TPanelWidget;
};

class SORVEL_EXPORT TImage : public TControl {
    Q_OBJECT
    Q_CLASSINFO("Default.AutoSize", "False")
    Q_CLASSINFO("Default.Stretch", "False")
    Q_CLASSINFO("Default.Transparent", "False")
    Q_PROPERTY(String Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    Q_INVOKABLE explicit TImage(TComponent* AOwner);

    // The picture's name (see TBitmap); empty for none. Throws Exception when it cannot be read.
    String Picture() const { return FPictureName; }
    void SetPicture(const String& Value);
    // The control takes the picture's size.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // The picture is scaled to the control's size; otherwise drawn at its size from the top left.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    // The picture's background colour (its bottom-left pixel) lets the parent show through.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    const TBitmap& Bitmap() const { return FBitmap; }

    // AutoSize then gives the picture's size scaled.
    void ChangeScale(int M, int D) override;

protected:
    // An AutoSize image takes its picture's size once all of its layout is read, whatever the
    // order of Picture, AutoSize, Width and Height in it.
    void Loaded() override;

private:
    void Changed();
    String FPictureName;
    TBitmap FBitmap;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FTransparent = false;
    int FScaleM = 1, FScaleD = 1;
    friend class TImageWidget;
};

}  // namespace Sorvel
