#pragma once
// The control base classes. Each control holds one Qt widget, its Handle.
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <climits>
#include <memory>

#include "sorvel/forms/Graphics.h"

class QWidget;

namespace Sorvel {

class TWinControl;

// Number * Numerator / Denominator, rounded half away from zero (0 for a zero Denominator).
SORVEL_EXPORT int MulDiv(int Number, int Numerator, int Denominator);

class SORVEL_EXPORT TControl : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default.Visible", "True")
    Q_CLASSINFO("Default.Enabled", "True")
    Q_CLASSINFO("Default.ShowHint", "False")
    Q_CLASSINFO("Default.ParentFont", "True")
    Q_CLASSINFO("Default.HelpContext", "0")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(String Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    // Not stored while ParentFont is true (IsFontStored).
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    Q_INVOKABLE explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* Value);
    void SetParentComponent(TComponent* Value) override;
    TComponent* GetParentComponent() const override;

    int Left() const;
    void SetLeft(int Value);
    int Top() const;
    void SetTop(int Value);
    int Width() const;
    void SetWidth(int Value);
    int Height() const;
    void SetHeight(int Value);
    // Change the geometry through these, not on the Handle, so that the properties follow.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    bool Enabled() const;
    void SetEnabled(bool Value);
    String Hint() const { return FHint; }
    void SetHint(const String& Value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    TFont* Font();
    bool ParentFont() const { return FParentFont; }
    // A font taken from the parent is not stored with the control: the writer asks this.
    Q_INVOKABLE bool IsFontStored() const { return !FParentFont; }
    void SetParentFont(bool Value);
    THelpContext HelpContext() const { return FHelpContext; }
    void SetHelpContext(THelpContext Value) { FHelpContext = Value; }

    // The control's whole text: a label's or a button's caption, a form's title. It may be
    // longer than the 255 characters a Caption keeps (which reads its first 255), as the class
    // library hands a control a longer text. A control that shows no text ignores it.
    void SetTextBuf(const char* Buffer) { SetWholeText(Buffer ? Buffer : ""); }
    // Its length in bytes (UTF-8).
    int GetTextLen() const;
    // Copies at most BufSize - 1 bytes of it and a NUL into Buffer; the number of bytes copied.
    int GetTextBuf(char* Buffer, int BufSize) const;

    // The window-system handle: the Qt widget that draws this control.
    QWidget* Handle() const;
    // The control whose handle is Widget or holds it; nullptr when none does.
    static TControl* FindControl(QWidget* Widget);
    // A key no control took (Enter, Esc), offered by the form first to the focused control,
    // then to every control the user could click: true when this one acted on it.
    virtual bool HandleDialogKey(int Key, bool Focused);

    // Scales the control's place and size by M/D (its edges rounded, so that controls that meet
    // still meet and equal gaps stay equal), and its font when it has one of its own, as a
    // scaled form does when the font in effect is larger than the one it was designed at.
    virtual void ChangeScale(int M, int D);
    // The size at which the control shows its text whole in the font and padding its style gives
    // it (a style sheet's among them): never less than AWidth by AHeight, which it starts from.
    // A control that shows no text leaves them as they are.
    virtual void TextFit(int& AWidth, int& AHeight);

protected:
    // What a change of a property leaves to be done to the widget.
    enum TUpdate : unsigned {
        upBounds = 1,    // its place and size
        upFont = 2,      // FontChanged
        upHint = 4,      // ApplyHint
        upTabChain = 8,  // the focus chain of the window (asked of the outermost control)
        upSize = 16,     // a size that follows the content (a label's AutoSize)
    };
    using TUpdates = unsigned;
    // Asks for updates, done at once; but while the control is read from a layout they are
    // held, and done together once it has been read (Loaded): a layout gives the bounds one
    // value at a time and the font one line at a time, and the widget takes each once.
    void RequestUpdate(TUpdates What);
    // True while updates are held: the one place that knows whether a layout is being read. A
    // class asks it only where a value read means something else than one set by code (a tab
    // order read is a rank among the values read, not a position).
    bool UpdatesHeld() const { return ComponentState().Contains(csLoading); }
    // Does the updates asked for. A class with updates of its own does them and passes on the
    // rest, in the order given above.
    virtual void ApplyUpdates(TUpdates What);
    // The text SetTextBuf and GetTextBuf reach, for a control that shows one.
    virtual String GetWholeText() const { return {}; }
    virtual void SetWholeText(const String&) {}
    // Each control class creates its widget in its constructor and hands it over here.
    void SetHandle(QWidget* Widget);
    // The widget a constructor makes its handle in: the client area of the control that the
    // reader is about to place it in, so that Qt does not make it as a window and move it;
    // nullptr for a control made by code. For the first widget made only.
    static QWidget* ParentWidgetOfNew();
    // As in the class library, a component is no longer loading once it is told it has been
    // loaded: the updates it held are done now, and those asked for from now on at once.
    void Loaded() override;
    // The font the widget draws with, after a change of Font or of the parent's font.
    virtual void FontChanged();
    // Hands the hint to the widget: as its tooltip while ShowHint is on, and always as what a
    // screen reader says about it. A button is spoken as its hint.
    void ApplyHint();
    // A size that follows the content may wait while the control is hidden: it is worked out
    // (FitHeldSize) when the control's place or size is read or set, or when it is shown. A
    // hidden label then never loads its font.
    void HoldSize() { FSizeHeld = true; }
    virtual void FitHeldSize() {}

private:
    // A font read but not yet applied goes to the widget before its first child's does: set
    // afterwards, Qt would hand it down to every child widget once more.
    void ApplyPendingFont();
    void InheritFont();
    // The control's font, or while it has none of its own, the parent's.
    const TFont& CurrentFont();
    // The widget's own geometry is the control's (not while new bounds wait to be applied).
    bool WidgetGeometry() const;
    void SettleSize() const
    {
        if (!FSizeHeld) return;
        auto* Self = const_cast<TControl*>(this);
        Self->FSizeHeld = false;
        Self->FitHeldSize();
    }
    TUpdates FPending = 0;  // held until Loaded
    QPointer<QWidget> FHandle;
    const QWidget* FRegistered = nullptr;  // the handle as FindControl knows it, kept after it is gone
    TWinControl* FParent = nullptr;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FInheritingFont = false;
    bool FVisible = true;
    bool FShowHint = false;
    bool FSizeHeld = false;
    String FHint;
    THelpContext FHelpContext = 0;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    friend class TWinControl;
    friend class TForm;
};

// A control that holds other controls.
class SORVEL_EXPORT TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)

public:
    Q_INVOKABLE explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return FControls.Count(); }
    // Throws std::out_of_range past the end.
    TControl* Controls(int Index) const { return FControls.At(Index); }
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const;
    void SetTabStop(bool Value);
    bool Focused() const;
    void SetFocus();
    // The widget that child controls are placed in (the client area).
    virtual QWidget* ClientHandle() const { return Handle(); }
    // Mirrors the places of the controls this one parents across its client area, as for a
    // right-to-left reader; AllLevels mirrors within those controls too.
    void FlipChildren(bool AllLevels);
    // A label this one parents has its place and size: the controls labels name are named again,
    // once for all the labels of a layout when it has been read.
    void LabelsMoved();

    void ChangeScale(int M, int D) override;
    // Grows each visible control this one parents whose text does not fit it (TextFit), this
    // one's own first: the controls beyond it move on by as much, those lined up with its far
    // edge or reaching across it grow with it, and this control grows to hold them all, to at
    // most MaxWidth by MaxHeight (what does not fit then is cut short). Right to left, "beyond"
    // is to the left.
    void GrowToFit(int MaxWidth = INT_MAX, int MaxHeight = INT_MAX);

protected:
    void FontChanged() override;
    void ApplyUpdates(TUpdates What) override;
    // Frees the controls this one parents, whoever owns them, as the class library does.
    void FreeControls();
    // While this is freed: the tab list is emptied at once rather than by each child leaving it.
    void ForgetTabOrder();

    // The focus chain of the window, rebuilt from the tab orders if they changed since; asked of
    // the outermost control before the focus moves along it.
    void SettleTabChain();

private:
    // The outermost control: the one that holds the window's focus chain.
    TWinControl* Outermost();
    // A change of tab orders in the window: the chain is rebuilt once, when the focus may move
    // along it next (SettleTabChain) or once control returns to the event loop, whichever is first.
    void TabChainChanged();
    void UpdateTabChain();
    void CollectTabChain(std::vector<QWidget*>& Chain) const;
    // The tab list's changes, which keep count of how many of its first controls are in the
    // order of their values read.
    void InsertTab(int Index, TWinControl* Control);
    void RemoveTab(const TWinControl* Control);
    // Where a control whose layout gave it Value goes: before the first control whose value read
    // is greater, or which has none.
    int ReadTabPlace(int Value) const;
    TPointerList<TControl> FControls;
    // The child TWinControls in tab order.
    TPointerList<TWinControl> FTabList;
    int FTabsInReadOrder = 0;  // the first this many of FTabList have values read, in their order
    int FTabOrder = -1;        // asked for before the control had a parent
    int FReadTabOrder = -1;    // the value a layout gave, while updates are held
    // The control's place in its parent's tab list when that list was at FTabStamp.
    mutable int FTabIndex = -1;
    mutable uint64_t FTabStamp = 0;
    bool FTabChainDue = false;
    bool FLabelsMoved = false;  // while LabelsMoved waits for a layout's end
    friend class TControl;
};

}  // namespace Sorvel
