#pragma once
// The control base classes. Each control holds one Qt widget, its Handle.
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <memory>

#include "sorvel/forms/Graphics.h"

class QWidget;

namespace Sorvel {

class TWinControl;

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

    // The window-system handle: the Qt widget that draws this control.
    QWidget* Handle() const;
    // The control whose handle is Widget or holds it; nullptr when none does.
    static TControl* FindControl(QWidget* Widget);
    // A key no control took (Enter, Esc), offered by the form first to the focused control,
    // then to every control the user could click: true when this one acted on it.
    virtual bool HandleDialogKey(int Key, bool Focused);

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

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(size_t(Index)); }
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

protected:
    void FontChanged() override;
    void ApplyUpdates(TUpdates What) override;
    // Frees the controls this one parents, whoever owns them, as the class library does.
    void FreeControls();

private:
    // The outermost control: the one that holds the window's focus chain.
    TWinControl* Outermost();
    // Rebuilds the focus chain of the whole window from the tab orders.
    void UpdateTabChain();
    void CollectTabChain(std::vector<QWidget*>& Chain) const;
    std::vector<TControl*> FControls;
    // The child TWinControls in tab order.
    std::vector<TWinControl*> FTabList;
    int FTabOrder = -1;      // asked for before the control had a parent
    int FReadTabOrder = -1;  // the value a layout gave, while updates are held
    friend class TControl;
};

}  // namespace Sorvel
