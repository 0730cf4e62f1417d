#include "sorvel/forms/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/FocusReturn.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/QtBridge.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

namespace {
constexpr int CaptionHeight = 20;
}

// The form's window: a menu bar (when the form has a menu) above the client area. Qt's own
// frame is not counted; the form adds a fixed one to its outer size.
class TFormWidget : public TGuarded<QWidget> {
public:
    explicit TFormWidget(TForm* Form) : Form(Form) {}
    TForm* Form;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
};

struct TForm::Private {
    QPointer<TFormWidget> Window;
    QPointer<QWidget> Client;
    QPointer<TMainMenu> Menu;
    QPointer<TWinControl> ActiveControl;
    QEventLoop* Loop = nullptr;
    String Caption;
    bool Resizing = false;

    QWidget* Bar() const { return Menu ? Menu->MenuBarHandle() : nullptr; }
    int MenuHeight() const
    {
        QWidget* B = Bar();
        return B ? B->sizeHint().height() : 0;
    }
};

void TFormWidget::keyPressEvent(QKeyEvent* Event)
{
    bool Taken = false;
    const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
    if (Form && Mods == Qt::NoModifier) Taken = Form->DialogKey(Event->key());
    if (Taken)
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TFormWidget::closeEvent(QCloseEvent* Event)
{
    // The form decides: a modal form ends with mrCancel, another hides, the main form ends the program.
    Event->ignore();
    if (Form) Form->Close();
}

void TFormWidget::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (!Form) return;
    TForm::Private* d = Form->d.get();
    const int MenuHeight = d->MenuHeight();
    if (QWidget* B = d->Bar()) B->setGeometry(0, 0, width(), MenuHeight);
    if (d->Client) d->Client->setGeometry(0, MenuHeight, width(), std::max(0, height() - MenuHeight));
    if (!d->Resizing) Form->WindowResized(width(), std::max(0, height() - MenuHeight));
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), d(std::make_unique<Private>())
{
    StartPlatform();
    FVisible = false;
    d->Window = new TFormWidget(this);
    d->Client = new QWidget(d->Window);
    SetHandle(d->Window);
    ApplyWindowFlags();
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    if (d->Loop) d->Loop->exit();
    // The controls go first, while this is still a form they can unregister from: those it owns,
    // then those owned elsewhere that it parents.
    while (TComponent* C = Components(0)) delete C;
    FreeControls();
    // A menu owned elsewhere keeps its bar.
    if (QWidget* Bar = d->Bar()) Bar->setParent(nullptr);
    if (d->Window) {
        d->Window->Form = nullptr;
        delete d->Window.data();
    }
}

void TForm::WindowResized(int ClientWidth, int ClientHeight)
{
    FWidth = ClientWidth + FrameWidth();
    FHeight = ClientHeight + FrameHeight();
}

QWidget* TForm::ClientHandle() const { return d->Client; }

String TForm::Caption() const { return d->Caption; }

void TForm::SetCaption(const String& Value)
{
    d->Caption = ShortText(Value);
    // "[*]" is Qt's placeholder for the modified mark; doubling shows it literally.
    QString Title = ToQ(d->Caption);
    Title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (d->Window) d->Window->setWindowTitle(Title);
    ShowEmptyTitle(d->Window);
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
    // The client area stays, so controls laid out in it still fit; but while a layout is read,
    // the Width and Height before it are the stored outer size and stay.
    const bool KeepOuter = ComponentState().Contains(csLoading);
    const int W = Width(), H = Height(), CW = ClientWidth(), CH = ClientHeight();
    FBorderStyle = Value;
    ApplyWindowFlags();
    if (KeepOuter)
        SetBounds(FLeft, FTop, W, H);
    else
        SetBounds(FLeft, FTop, CW + FrameWidth(), CH + FrameHeight());
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    FBorderIcons = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    if (!d->Window) return;
    const bool System = FBorderIcons.testFlag(biSystemMenu);
    Qt::WindowFlags Flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (System) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (FBorderStyle) {
    case bsNone: Flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        Flags |= Qt::Dialog;  // a close button at most
        break;
    case bsToolWindow:
    case bsSizeToolWin: Flags |= Qt::Tool; break;
    default:
        Flags |= Qt::Window;
        if (System && FBorderIcons.testFlag(biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
        if (System && FBorderIcons.testFlag(biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool Shown = d->Window->isVisible();
    d->Window->setWindowFlags(Flags);
    if (Shown) d->Window->show();
    ShowEmptyTitle(d->Window);
    ApplyGeometry();
}

int TForm::ClientWidth() const { return FWidth - FrameWidth(); }
void TForm::SetClientWidth(int Value) { SetBounds(FLeft, FTop, Value + FrameWidth(), FHeight); }
int TForm::ClientHeight() const { return FHeight - FrameHeight(); }
void TForm::SetClientHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value + FrameHeight()); }

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    const bool Loading = ComponentState().Contains(csLoading);
    FWidth = Loading ? AWidth : std::max(AWidth, FrameWidth());
    FHeight = Loading ? AHeight : std::max(AHeight, FrameHeight());
    ApplyGeometry();
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    FWidth = std::max(FWidth, FrameWidth());
    FHeight = std::max(FHeight, FrameHeight());
    ApplyGeometry();
}

void TForm::ApplyGeometry()
{
    TFormWidget* W = d->Window;
    if (!W) return;
    d->Resizing = true;
    const int MenuHeight = d->MenuHeight();
    const int CW = std::max(0, ClientWidth());
    const int CH = std::max(0, ClientHeight());
    const bool Fixed = FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin;
    if (Fixed) {
        W->setFixedSize(CW, MenuHeight + CH);
    } else {
        W->setMinimumSize(0, 0);
        W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        W->resize(CW, MenuHeight + CH);
    }
    if (QWidget* B = d->Bar()) B->setGeometry(0, 0, CW, MenuHeight);
    if (d->Client) d->Client->setGeometry(0, MenuHeight, CW, CH);
    W->move(FLeft, FTop);
    d->Resizing = false;
}

void TForm::PlaceOnScreen()
{
    if (FPosition != poScreenCenter || !d->Window) return;
    QScreen* Screen = d->Window->screen();
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (!Screen) return;
    const QRect Area = Screen->availableGeometry();
    SetBounds(Area.x() + (Area.width() - FWidth) / 2, Area.y() + (Area.height() - FHeight) / 2, FWidth, FHeight);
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
    if (QWidget* Old = d->Bar()) {
        Old->hide();
        Old->setParent(nullptr);
    }
    d->Menu = Value;
    if (QWidget* Bar = d->Bar()) {
        Bar->setParent(d->Window);
        Bar->show();
    }
    ApplyGeometry();
}

void TForm::SetModalResult(TModalResult Value)
{
    FModalResult = Value;
    if (FModal && Value != 0 && d->Loop) d->Loop->exit();
}

String TForm::AccessibleDescription() const { return d->Window ? FromQ(d->Window->accessibleDescription()) : String(); }

void TForm::SetAccessibleDescription(const String& Value)
{
    if (d->Window) d->Window->setAccessibleDescription(ToQ(Value));
}

void TForm::SetVisible(bool Value)
{
    if (FComponentState.Contains(csLoading)) {
        FVisible = Value;
        return;
    }
    if (Value)
        Show();
    else
        Hide();
}

void TForm::Show()
{
    if (!d->Window) return;
    if (!d->Window->isVisible()) {
        PlaceOnScreen();
        QPointer<TForm> Self(this);
        // As in the class library, OnShow runs just before the window appears.
        CallEvent(OnShow, this);
        if (!Self || !d->Window) return;
        Screen->SetActiveForm(this);
        if (!Self || !d->Window) return;
        d->Window->show();
        ShowEmptyTitle(d->Window);
        // A window shown again may still be the window system's focus window (offscreen does
        // not deactivate on hide); it then gets no new activation, so the widgets are told here.
        if (QGuiApplication::focusWindow() == d->Window->windowHandle() && !d->Window->isActiveWindow())
            QApplication::setActiveWindow(d->Window);
    } else {
        Screen->SetActiveForm(this);
        d->Window->raise();
    }
    FVisible = true;
    d->Window->activateWindow();
    if (d->ActiveControl) d->ActiveControl->SetFocus();
}

void TForm::Hide()
{
    FVisible = false;
    if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
    if (d->Window) d->Window->hide();
}

TModalResult TForm::ShowModal()
{
    if (!d->Window) return mrCancel;
    const TFocusReturn Opener;
    // Modality can only be given to a hidden window.
    if (d->Window->isVisible()) d->Window->hide();
    d->Window->setWindowModality(Qt::ApplicationModal);
    FModalResult = 0;
    FModal = true;
    QPointer<TForm> Self(this);
    QEventLoop Loop;
    Show();
    if (!Self) return mrCancel;
    if (FModalResult == 0 && !Application->Terminated()) {
        d->Loop = &Loop;
        Loop.exec();
        if (!Self) return mrCancel;
        d->Loop = nullptr;
    }
    // A modal loop that ends for another reason (the application terminating) cancels.
    if (FModalResult == 0) FModalResult = mrCancel;
    FModal = false;
    Hide();
    if (d->Window) d->Window->setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TForm::Close()
{
    if (FModal) {
        SetModalResult(mrCancel);
    } else if (Application->MainForm() == this) {
        Hide();
        Application->Terminate();
    } else {
        Hide();
    }
}

namespace {
// Offers Key to the controls in Parent that the user could click (shown and enabled), in order,
// each before the controls it holds.
bool OfferDialogKey(const TWinControl* Parent, QWidget* Window, int Key)
{
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* C = Parent->Controls(i);
        QWidget* H = C->Handle();
        if (!H || !H->isVisibleTo(Window) || !H->isEnabledTo(Window)) continue;
        if (C->HandleDialogKey(Key, false)) return true;
        if (auto* Win = qobject_cast<TWinControl*>(C))
            if (OfferDialogKey(Win, Window, Key)) return true;
    }
    return false;
}
}  // namespace

bool TForm::DialogKey(int Key)
{
    TControl* Focused = TControl::FindControl(QApplication::focusWidget());
    if (Focused && GetParentForm(Focused) == this && Focused->HandleDialogKey(Key, true)) return true;
    return OfferDialogKey(this, d->Window, Key);
}

void TForm::LoadLayout(const String& ResourceName)
{
    SetLoading(true);
    try {
        ReadComponentResource(this, ResourceName);
    } catch (...) {
        SetLoading(false);
        throw;
    }
    SetLoading(false);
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
