#pragma once
// Fonts, colours and the control base classes. Each control holds one Qt widget, its Handle.
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <memory>

#include "core/Classes.h"

class QWidget;

namespace Ui {
Q_NAMESPACE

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

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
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
}  // namespace Ui

// The enumerations and their values by their plain names, as the class library spells them.
using Ui::TBorderIcons;
using Ui::TFontStyle;
using Ui::TFontStyles;
using enum Ui::TFontStyle;
using Ui::TAlignment;
using enum Ui::TAlignment;
using Ui::TFormBorderStyle;
using enum Ui::TFormBorderStyle;
using Ui::TBorderIcon;
using enum Ui::TBorderIcon;
using Ui::TPosition;
using enum Ui::TPosition;
using Ui::TBevelCut;
using enum Ui::TBevelCut;
using Ui::TScrollStyle;
using enum Ui::TScrollStyle;
using Ui::TBitBtnKind;
using enum Ui::TBitBtnKind;
using Ui::TColorIdent;
using enum Ui::TColorIdent;
using Ui::TModalResultIdent;
using enum Ui::TModalResultIdent;
using TColor = int;  // 0x00BBGGRR, or a system colour
using TModalResult = int;
using THelpContext = int32_t;

class TFont : public QObject {
    Q_OBJECT
    // No declared defaults: every value is written, because a control reading them back
    // starts from its parent's font, not from the values of a new font.
    Q_PROPERTY(String Name READ GetName WRITE SetName)
    Q_PROPERTY(int Height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(Ui::TFontStyles Style READ GetStyle WRITE SetStyle)
    Q_PROPERTY(int Color READ GetColor WRITE SetColor)

public:
    TFont();
    void Assign(const TFont& Source);
    String GetName() const { return FName; }
    void SetName(const String& Value);
    // Negative: the pixel height of the characters.
    int GetHeight() const { return FHeight; }
    void SetHeight(int Value);
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);
    std::function<void()> OnChange;

private:
    void Changed();
    String FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
};

class TWinControl;

class TControl : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default.Visible", "True")
    Q_CLASSINFO("Default.Enabled", "True")
    Q_CLASSINFO("Default.ShowHint", "False")
    Q_CLASSINFO("Default.ParentFont", "True")
    Q_CLASSINFO("Default.HelpContext", "0")
    Q_PROPERTY(int Left READ GetLeft WRITE SetLeft)
    Q_PROPERTY(int Top READ GetTop WRITE SetTop)
    Q_PROPERTY(int Width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(int Height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(bool Visible READ GetVisible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ GetEnabled WRITE SetEnabled)
    Q_PROPERTY(String Hint READ GetHint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ GetShowHint WRITE SetShowHint)
    // Not stored while ParentFont is true (IsFontStored).
    Q_PROPERTY(TFont* Font READ GetFont)
    Q_PROPERTY(bool ParentFont READ GetParentFont WRITE SetParentFont)
    Q_PROPERTY(int HelpContext READ GetHelpContext WRITE SetHelpContext)

public:
    Q_INVOKABLE explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* Value);
    void SetParentComponent(TComponent* Value) override;
    TComponent* GetParentComponent() const override;

    int GetLeft() const;
    void SetLeft(int Value);
    int GetTop() const;
    void SetTop(int Value);
    int GetWidth() const;
    void SetWidth(int Value);
    int GetHeight() const;
    void SetHeight(int Value);
    // Change the geometry through these, not on the Handle, so that the properties follow.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    bool GetVisible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    bool GetEnabled() const;
    void SetEnabled(bool Value);
    String GetHint() const { return FHint; }
    void SetHint(const String& Value);
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    TFont* GetFont();
    bool GetParentFont() const { return FParentFont; }
    // A font taken from the parent is not stored with the control: the writer asks this.
    Q_INVOKABLE bool IsFontStored() const { return !FParentFont; }
    void SetParentFont(bool Value);
    THelpContext GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(THelpContext Value) { FHelpContext = Value; }

    // The window-system handle: the Qt widget that draws this control.
    QWidget* Handle() const;
    // The control whose handle is Widget or holds it; nullptr when none does.
    static TControl* FindControl(QWidget* Widget);
    // A key no control took (Enter, Esc), offered by the form first to the focused control,
    // then to every control the user could click: true when this one acted on it.
    virtual bool HandleDialogKey(int Key, bool Focused);

protected:
    // Each control class creates its widget in its constructor and hands it over here.
    void SetHandle(QWidget* Widget);
    // The font and hint a layout gave, applied once now that all of it has been read.
    void Loaded() override;
    // The font the widget draws with, after a change of Font or of the parent's font.
    virtual void FontChanged();
    // Hands the hint to the widget: as its tooltip while ShowHint is on, and always as what a
    // screen reader says about it. A button is spoken as its hint.
    void ApplyHint();

private:
    void InheritFont();
    // The control's font, or while it has none of its own, the parent's.
    const TFont& CurrentFont();
    // While a layout is read, font and hint changes wait for Loaded: a control would otherwise
    // set its widget's font once for each Font line and once more for its parent's font.
    void UpdateFont();
    void UpdateHint();
    bool Loading() const { return ComponentState().Contains(csLoading); }
    // Places the widget at the bounds held here, or leaves that to Loaded while loading.
    void ApplyBounds();
    // The widget's own geometry is the control's (not while it waits for Loaded).
    bool WidgetGeometry() const;
    bool FBoundsPending = false;
    bool FFontPending = false;
    bool FHintPending = false;
    QPointer<QWidget> FHandle;
    const QWidget* FRegistered = nullptr;  // the handle as FindControl knows it, kept after it is gone
    TWinControl* FParent = nullptr;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FInheritingFont = false;
    bool FVisible = true;
    bool FShowHint = false;
    String FHint;
    THelpContext FHelpContext = 0;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    friend class TWinControl;
    friend class TForm;
};

// A control that holds other controls.
class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ GetTabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ GetTabStop WRITE SetTabStop)

public:
    Q_INVOKABLE explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(Index); }
    int GetTabOrder() const;
    void SetTabOrder(int Value);
    bool GetTabStop() const;
    void SetTabStop(bool Value);
    bool Focused() const;
    void SetFocus();
    // The widget that child controls are placed in (the client area).
    virtual QWidget* ClientHandle() const { return Handle(); }

protected:
    void FontChanged() override;
    void Loaded() override;
    // Frees the controls this one parents, whoever owns them, as the class library does.
    void FreeControls();

private:
    // Rebuilds the focus chain of the whole window from the tab orders.
    void UpdateTabChain();
    void CollectTabChain(std::vector<QWidget*>& Chain) const;
    std::vector<TControl*> FControls;
    // The child TWinControls in tab order.
    std::vector<TWinControl*> FTabList;
    int FTabOrder = -1;      // asked for before the control had a parent
    int FReadTabOrder = -1;  // the value a layout gave, while it is read
    friend class TControl;
};
