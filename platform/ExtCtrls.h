#pragma once
// Panels and images.
#include "Controls.h"
#include "Graphics.h"

class TPanel : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.BevelInner", "bvNone")
    Q_CLASSINFO("Default.BevelOuter", "bvRaised")
    Q_CLASSINFO("Default.BevelWidth", "1")
    Q_PROPERTY(Ui::TBevelCut BevelInner READ GetBevelInner WRITE SetBevelInner)
    Q_PROPERTY(Ui::TBevelCut BevelOuter READ GetBevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ GetBevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(String Caption READ GetCaption WRITE SetCaption)

public:
    Q_INVOKABLE explicit TPanel(TComponent* AOwner);

    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // Pixels per bevel, at least 1.
    int GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // Drawn centred; at most 255 characters.
    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);

private:
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    String FCaption;
    friend class PanelWidget;
};

class TImage : public TControl {
    Q_OBJECT
    Q_CLASSINFO("Default.AutoSize", "False")
    Q_CLASSINFO("Default.Stretch", "False")
    Q_CLASSINFO("Default.Transparent", "False")
    Q_PROPERTY(String Picture READ GetPicture WRITE SetPicture)
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Stretch READ GetStretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ GetTransparent WRITE SetTransparent)

public:
    Q_INVOKABLE explicit TImage(TComponent* AOwner);

    // The picture's name (see TBitmap); empty for none. Throws Exception when it cannot be read.
    String GetPicture() const { return FPictureName; }
    void SetPicture(const String& Value);
    // The control takes the picture's size.
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // The picture is scaled to the control's size; otherwise drawn at its size from the top left.
    bool GetStretch() const { return FStretch; }
    void SetStretch(bool Value);
    // The picture's background colour (its bottom-left pixel) lets the parent show through.
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    const TBitmap& Bitmap() const { return FBitmap; }

private:
    void Changed();
    String FPictureName;
    TBitmap FBitmap;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FTransparent = false;
};
