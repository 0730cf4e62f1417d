#include "sorvel/forms/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/FocusReturn.h"
#include "sorvel/forms/FormWindow.h"
#include "sorvel/forms/X11.h"

// A form's life: made and freed, shown, modal, closed, its dialog keys and its layout.
namespace Sorvel {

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

void TForm::SetModalResult(TModalResult Value)
{
    FModalResult = Value;
    if (FModal && Value != 0 && d->Loop) d->Loop->exit();
}

void TForm::SetVisible(bool Value)
{
    // A form made visible by its layout shows once it has been created (LoadLayout).
    if (UpdatesHeld()) {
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
    ReadComponentResource(this, ResourceName);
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
