#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Locale.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/FocusReturn.h"
#include "sorvel/forms/FormPrivate.h"
#include "sorvel/forms/FormWindow.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/StdCtrls.h"
#include "sorvel/forms/Strings.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

namespace {
constexpr int CaptionHeight = 20;

// A size comes from code or a layout as any int: the frame added to it or taken from it
// saturates rather than overflows.
int Sum(long long A, long long B) { return int(std::clamp<long long>(A + B, INT_MIN, INT_MAX)); }
}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), d(std::make_unique<Private>())
{
    StartPlatform();
    FVisible = false;
    d->Window = new TFormWindow;
    d->Window->OnDialogKey = [this](int Key) { return DialogKey(Key); };
    d->Window->OnClose = [this] { Close(); };
    d->Window->OnResized = [this](int ClientWidth, int ClientHeight) { WindowResized(ClientWidth, ClientHeight); };
    d->Window->OnFocusChain = [this] { SettleTabChain(); };
    d->Window->OnDeactivated = [this] {
        if (OnDeactivate) SafeCall(OnDeactivate);
    };
    SetHandle(d->Window);
    ApplyWindowFlags();
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    if (d->Loop) d->Loop->exit();
    FComponentState.Include(csDestroying);
    // A menu owned elsewhere keeps its bar.
    if (QWidget* Bar = d->Bar()) Bar->setParent(nullptr);
    // The window goes first with every widget in it at once, as a dialog written by hand goes,
    // so that no control frees its widget from a parent that is still there.
    if (d->Window) {
        d->Window->OnDialogKey = nullptr;
        d->Window->OnClose = nullptr;
        d->Window->OnResized = nullptr;
        d->Window->OnFocusChain = nullptr;
        d->Window->OnDeactivated = nullptr;
        delete d->Window.data();
    }
    // Then the controls, while this is still a form they can unregister from: those it owns,
    // first-made first, then those owned elsewhere that it parents.
    ForgetTabOrder();
    while (TComponent* C = Components(0)) delete C;
    FreeControls();
}

void TForm::WindowResized(int ClientWidth, int ClientHeight)
{
    FWidth = ClientWidth + FrameWidth();
    FHeight = ClientHeight + FrameHeight();
}

QWidget* TForm::ClientHandle() const { return d->Window ? d->Window->Client() : nullptr; }

String TForm::Caption() const { return d->Caption; }

void TForm::SetCaption(const String& Value) { SetWholeText(ShortText(Value)); }

String TForm::GetWholeText() const { return d->Title; }

void TForm::SetWholeText(const String& Value)
{
    d->Title = Value;
    d->Caption = ShortText(Value);
    if (d->Window) d->Window->SetTitle(d->Title);
}

int TForm::FrameWidth() const
{
    switch (FBorderStyle) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 2 * 4;
    default: return 2 * 3;
    }
}

int TForm::FrameHeight() const
{
    const int Caption = FBorderStyle == bsNone ? 0 : CaptionHeight;
    return FrameWidth() + Caption + d->MenuHeight();
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    // The client area stays, so controls laid out in it still fit; but while updates are held (a
    // layout being read), the Width and Height are the outer size asked for and stay.
    const bool KeepOuter = UpdatesHeld();
    const int W = Width(), H = Height(), CW = ClientWidth(), CH = ClientHeight();
    FBorderStyle = Value;
    ApplyWindowFlags();
    if (KeepOuter)
        SetBounds(FLeft, FTop, W, H);
    else
        SetBounds(FLeft, FTop, Sum(CW, FrameWidth()), Sum(CH, FrameHeight()));
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    FBorderIcons = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    if (!d->Window) return;
    d->Window->SetFrame(FBorderStyle, FBorderIcons);
    ApplyGeometry();
}

int TForm::ClientWidth() const { return Sum(FWidth, -FrameWidth()); }
void TForm::SetClientWidth(int Value) { SetBounds(FLeft, FTop, Sum(Value, FrameWidth()), FHeight); }
int TForm::ClientHeight() const { return Sum(FHeight, -FrameHeight()); }
void TForm::SetClientHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Sum(Value, FrameHeight())); }

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    RequestUpdate(upBounds);
}

void TForm::ApplyUpdates(TUpdates What)
{
    // The outer size asked for is held to the frame only once it is applied: the border style
    // and the menu that make the frame may come after it.
    if (What & upBounds) {
        FWidth = std::max(FWidth, FrameWidth());
        FHeight = std::max(FHeight, FrameHeight());
        ApplyGeometry();
    }
    TWinControl::ApplyUpdates(What & ~upBounds);
}

void TForm::ApplyGeometry()
{
    const bool Fixed = FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin;
    if (d->Window) d->Window->Place(FLeft, FTop, std::max(0, ClientWidth()), std::max(0, ClientHeight()), Fixed);
}

void TForm::SetPopupParent(QWidget* Window)
{
    d->PopupParent = Window;
    d->Foreign.reset();
}

void TForm::SetPopupParentWindow(uintptr_t WindowId)
{
    d->PopupParent = nullptr;
    d->Foreign.reset(WindowId ? QWindow::fromWinId(WId(WindowId)) : nullptr);
}

namespace {
// The visible buttons that end a modal form (the default, the cancel, any with a modal result),
// in client coordinates.
QRect EndingButtons(const TWinControl* Parent, QWidget* Client)
{
    QRect Rect;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* C = Parent->Controls(i);
        QWidget* H = C->Handle();
        if (!H || !Client->isAncestorOf(H) || !H->isVisibleTo(Client)) continue;
        if (auto* B = qobject_cast<TButton*>(C); B && (B->Default() || B->Cancel() || B->ModalResult() != mrNone))
            Rect |= QRect(H->mapTo(Client, QPoint(0, 0)), H->size());
        if (auto* Win = qobject_cast<TWinControl*>(C)) Rect |= EndingButtons(Win, Client);
    }
    return Rect;
}
}  // namespace

void TForm::PlaceOnScreen()
{
    if (!d->Window) return;
    d->Owner = d->OwnerWindow(FModal);
    // Transient for its owner, not for Qt's hidden client leader, so the window system keeps it
    // above that window.
    d->Window->winId();
    if (QWindow* Native = d->Window->windowHandle()) Native->setTransientParent(d->Owner);
    const bool Centred = FPosition == poScreenCenter || FPosition == poOwnerFormCenter;
    QScreen* Display = nullptr;
    if (Centred && d->Owner) Display = d->Owner->screen();
    if (!Display && !Centred) Display = QGuiApplication::screenAt(QPoint(FLeft, FTop));
    if (!Display) Display = d->Window->screen();
    if (!Display) Display = QGuiApplication::primaryScreen();
    if (!Display) return;
    const QRect Area = Display->availableGeometry();
    // A form larger than its screen is shown through a scrolling view as large as the screen
    // allows, scrolled to the buttons that end it: what a user needs first is a way out.
    d->Window->SetViewLimit(Area.size() - QSize(FrameWidth(), FrameHeight() - d->MenuHeight()));
    d->Window->SetShownFirst(EndingButtons(this, d->Window->Client()));
    const QSize Client(std::max(0, ClientWidth()), std::max(0, ClientHeight()));
    const QSize Outer = d->Window->ShownSize(Client) + QSize(FrameWidth(), FrameHeight());
    QPoint At(FLeft, FTop);
    if (Centred) {
        const QRect Over = FPosition == poOwnerFormCenter && d->Owner ? d->Owner->frameGeometry() : Area;
        At = Over.topLeft() + QPoint((Over.width() - Outer.width()) / 2, (Over.height() - Outer.height()) / 2);
    }
    // Wherever it was asked to open, the whole window lies on the screen.
    const QRect Placed = KeepInside(QRect(At, Outer), Area);
    SetBounds(Placed.x(), Placed.y(), FWidth, FHeight);
}

TWinControl* TForm::ActiveControl() const
{
    if (d->Window && d->Window->isVisible())
        if (auto* Focused = qobject_cast<TWinControl*>(TControl::FindControl(d->Window->focusWidget())))
            if (Focused != this) return Focused;
    return d->ActiveControl;
}

void TForm::SetActiveControl(TWinControl* Value)
{
    d->ActiveControl = Value;
    if (Value && d->Window && d->Window->isVisible()) Value->SetFocus();
}

TMainMenu* TForm::Menu() const { return d->Menu; }

void TForm::SetMenu(TMainMenu* Value)
{
    if (Value == d->Menu) return;
    d->Menu = Value;
    if (d->Window) d->Window->SetMenuBar(d->Bar());
    ApplyGeometry();
}

String TForm::AccessibleDescription() const { return d->Window ? FromQ(d->Window->accessibleDescription()) : String(); }

void TForm::SetLocale(const String& Value)
{
    FLocale = TLocale(Value);
    if (d->Window) d->Window->setLayoutDirection(FLocale.RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TForm::SetAccessibleDescription(const String& Value)
{
    if (d->Window) d->Window->setAccessibleDescription(ToQ(Value));
}

void TForm::LoadLayout(const String& ResourceName)
{
    ReadComponentResource(this, ResourceName);
    ScaleToFontInEffect();
    CallEvent(OnCreate, this);
    if (FVisible) {
        FVisible = false;
        Show();
    }
}

TForm* GetParentForm(TControl* Control)
{
    if (!Control) return nullptr;
    while (Control->Parent()) Control = Control->Parent();
    return qobject_cast<TForm*>(Control);
}

}  // namespace Sorvel
