#include "sorvel/component/SorvelDlg.h"

#include <memory>

#include "sorvel/component/Sorvel.h"
#include "sorvel/component/Sorvelabout.h"
#include "sorvel/forms/Forms.h"

// The layouts and pictures live in the library's archive, linked only when named here. Qt's
// resource initialisers are global functions, declared outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(sorvel); }

namespace Sorvel {

namespace {
const String AboutText = "Click on '...' for About Box";

// Linked with the class (its meta-object is compiled in this file, below), so a program that
// names TSorvelDialog only in a layout can still read it.
const bool Registered = (RegisterSorvelComponents(), true);
}  // namespace

TSorvelDialog::TSorvelDialog(TComponent* AOwner) : TComponent(AOwner)
{
    if (ComponentState().Contains(csDesigning)) ShowAbout();
}

String TSorvelDialog::GetAbout() const { return AboutText; }

void TSorvelDialog::SetAbout(const String&) {}

void TSorvelDialog::SetDateDisplayOrder(TDateOrder Value)
{
    if (Value != FDateDisplayOrder) FDateDisplayOrder = Value;
}

TSorvelDialog::~TSorvelDialog()
{
    // Freed while its dialog is up (its owner went): the dialog ends, and Execute, finding this
    // gone, touches nothing of it.
    *FAlive = false;
    if (FBox) FBox->SetModalResult(mrCancel);
}

bool TSorvelDialog::Execute() { return Execute(nullptr); }

bool TSorvelDialog::Execute(QWidget* Owner)
{
    StartPlatform();
    // Freed on every way out, so no dialog outlives the call. Another Execute may run inside
    // this one's loop (a timer of the host's): each works on its own dialog, and the unit's
    // SorvelBox names the innermost one shown, this one again once an inner one has ended.
    std::unique_ptr<TSorvelBox> Box(new TSorvelBox(Application));
    TSorvelBox* const Outer = SorvelBox;
    SorvelBox = Box.get();
    TSorvelBox* const OuterOfThis = FBox;
    FBox = Box.get();
    const std::shared_ptr<bool> Alive = FAlive;

    Box->DummyMo->SetCaption(IntToStr(FMonth));
    Box->DummyDay->SetCaption(IntToStr(FDay));
    Box->DummyYear->SetCaption(IntToStr(FYear));
    Box->DummyOrder->SetCaption(IntToStr(int(FDateDisplayOrder)));
    Box->SetCaption(FCaption);
    // Sunday = 0 for the grid; the enumeration starts on Monday.
    Box->UseLocale(FLocale, FFirstDayOfWeek == dowLocaleDefault ? -1 : (int(FFirstDayOfWeek) + 1) % 7);
    if (FAllowTyping) Box->AllowTyping();
    if (!FPrompt.empty()) Box->ShowPrompt(FPrompt);
    if (FPosition == poOwnerFormCenter || FPosition == poScreenCenter) Box->SetPosition(FPosition);
    if (Owner)
        Box->SetPopupParent(Owner);
    else if (FOwnerWindowId)
        Box->SetPopupParentWindow(FOwnerWindowId);

    TControl* const Buttons[] = {Box->PrevDay, Box->PrevYr, Box->PrevMo,    Box->NextDay, Box->NextMo,
                                 Box->NextYr,  Box->OKBtn,  Box->CancelBtn, Box->Today};
    for (TControl* Button : Buttons) Button->SetShowHint(FShowHint);
    Box->SetHelpContext(FHelpContext);
    for (TControl* Button : Buttons) Button->SetHelpContext(FHelpContext);

    const TModalResult Result = Box->ShowModal();
    SorvelBox = Outer;
    if (!*Alive) return false;
    FBox = OuterOfThis;

    FMonth = LowWord(StrToInt(Box->DummyMo->Caption()));
    FDay = LowWord(StrToInt(Box->DummyDay->Caption()));
    FYear = LowWord(StrToInt(Box->DummyYear->Caption()));
    return Result == mrOk;
}

void ShowAbout()
{
    StartPlatform();
    std::unique_ptr<TAboutBox> Box(new TAboutBox(Application));
    AboutBox = Box.get();
    AboutBox->ProductName->SetCaption("Sorvel");
    AboutBox->Version->SetCaption("Version 1.0");
    AboutBox->Copyright->SetCaption("Free to use in your own programs.");
    AboutBox->Memo1->Lines()->Add("This About form appears only during design.");
    AboutBox->Memo1->Lines()->Add("To report a problem, see \"Reporting problems\"");
    AboutBox->Memo1->Lines()->Add("in README.md (installed in share/doc/sorvel).");
    AboutBox->ShowModal();
}

void RegisterSorvelComponents()
{
    static const bool Once = [] {
        InitResources();
        RegisterClasses<TSorvelDialog>();
        return true;
    }();
    (void)Once;
}

}  // namespace Sorvel

#include "moc_SorvelDlg.cpp"
