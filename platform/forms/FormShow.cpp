#include <QApplication>
#include <QEventLoop>

#include "sorvel/forms/FocusReturn.h"
#include "sorvel/forms/FormPrivate.h"
#include "sorvel/forms/Strings.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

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
        QPointer<TForm> Self(this);
        // As in the class library, OnShow runs just before the window appears.
        CallEvent(OnShow, this);
        if (!Self || !d->Window) return;
        Screen->SetActiveForm(this);
        if (!Self || !d->Window) return;
        // Placed once OnShow and the activation have sized it, and grown where a text would not
        // fit in the font and padding its style gives it.
        if (Screen->WorkAreaWidth() > 0)
            GrowToFit(Screen->WorkAreaWidth() - FrameWidth(), Screen->WorkAreaHeight() - FrameHeight());
        else
            GrowToFit();
        PlaceOnScreen();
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
    const bool Enter = Key == Qt::Key_Return || Key == Qt::Key_Enter;
    if (OnDialogKey && (Enter || Key == Qt::Key_Escape)) {
        bool Taken = false;
        SafeCall([&] { Taken = OnDialogKey(Enter ? TDialogKey::Enter : TDialogKey::Escape); });
        if (Taken) return true;
    }
    return OfferDialogKey(this, d->Window, Key);
}

}  // namespace Sorvel
