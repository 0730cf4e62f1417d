#pragma once
// The enumerations of the forms library, fonts, colours, and pictures: bitmaps compiled in as
// resources, drawn with their background colour transparent.
#include <QByteArray>
#include <QFlags>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <functional>

#include "sorvel/core/Classes.h"

namespace Sorvel {
Q_NAMESPACE_EXPORT(SORVEL_EXPORT)

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

// poScreenCenter: centred on the screen of the form's owner window (see TForm::SetPopupParent),
// or its own; poOwnerFormCenter: centred over its owner window, or as poScreenCenter without one.
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poOwnerFormCenter };
Q_ENUM_NS(TPosition)

enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
Q_ENUM_NS(TBitBtnKind)

// Names that an integer property (a colour, a modal result) may be given in a layout.
// clang-format off (laid out as a table)
enum TColorIdent : int {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    // System colours, resolved through the current palette.
    clBtnFace = -0x7FFFFFF1,
    clWindowText = -0x7FFFFFF8,
    clWindow = -0x7FFFFFFB,
};
Q_ENUM_NS(TColorIdent)

enum TModalResultIdent {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};
Q_ENUM_NS(TModalResultIdent)
// clang-format on
using TColor = int;  // 0x00BBGGRR, or a system colour
using TModalResult = int;
using THelpContext = int32_t;

class SORVEL_EXPORT TFont : public QObject {
    Q_OBJECT
    // No declared defaults: every value is written, because a control reading them back
    // starts from its parent's font, not from the values of a new font.
    Q_PROPERTY(String Name READ Name WRITE SetName)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Sorvel::TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    TFont();
    void Assign(const TFont& Source);
    String Name() const { return FName; }
    void SetName(const String& Value);
    // Negative: the pixel height of the characters.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    std::function<void()> OnChange;

private:
    void Changed();
    String FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
};

// A picture loaded by name. "okcheck.bmp" names ":/pictures/okcheck.bmp"; a name that starts
// with ":/" is a resource path and an absolute path a file, both used as they are. An SVG file
// of the same name beside it ("okcheck.svg", one image of the strip, on the same grid) is its
// vector form, which buttons draw from on screens that are not at one pixel per pixel.
class SORVEL_EXPORT TBitmap {
public:
    TBitmap() = default;
    // Throws Exception naming the picture when it cannot be read. An empty name clears.
    explicit TBitmap(const String& Name) { LoadFromResourceName(Name); }
    void LoadFromResourceName(const String& Name);

    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const QImage& Image() const { return FImage; }
    // The bottom-left pixel: the colour that is drawn transparent.
    QColor TransparentColor() const;
    // Image Index (0-based) of a strip of Count images side by side, its background colour
    // made transparent. An empty pixmap when the picture is empty.
    QPixmap Glyph(int Count = 1, int Index = 0) const;
    // The whole picture with its background colour made transparent.
    QPixmap Transparent() const { return Glyph(1, 0); }
    // The SVG text of the vector form; empty when the picture has none.
    const QByteArray& Vector() const { return FVector; }

private:
    QImage FImage;
    QByteArray FVector;
};

// The resource path or file a picture name stands for.
SORVEL_EXPORT QString PicturePath(const String& Name);

}  // namespace Sorvel
