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
    if (ComponentState().Contains(csDesigning)) {
        ShowAbout();
        FAbout = AboutText;
    }
}

String TSorvelDialog::GetAbout() const { return AboutText; }

void TSorvelDialog::SetAbout(const String&) { FAbout = AboutText; }

void TSorvelDialog::SetDateDisplayOrder(TDateOrder Value)
{
    if (Value != FDateDisplayOrder) FDateDisplayOrder = Value;
}

bool TSorvelDialog::Execute()
{
    StartPlatform();
    // Freed on every way out, so no dialog outlives the call.
    std::unique_ptr<TSorvelBox> Dialog(new TSorvelBox(Application));
    SorvelBox = Dialog.get();

    SorvelBox->DummyMo->SetCaption(IntToStr(FMonth));
    SorvelBox->DummyDay->SetCaption(IntToStr(FDay));
    SorvelBox->DummyYear->SetCaption(IntToStr(FYear));
    SorvelBox->DummyOrder->SetCaption(IntToStr(int(FDateDisplayOrder)));
    SorvelBox->SetCaption(FCaption);
    // Sunday = 0 for the grid; the enumeration starts on Monday.
    SorvelBox->UseLocale(FLocale, FFirstDayOfWeek == dowLocaleDefault ? -1 : (int(FFirstDayOfWeek) + 1) % 7);
    if (!FPrompt.empty()) SorvelBox->ShowPrompt(FPrompt);

    TControl* const Buttons[] = {SorvelBox->PrevDay, SorvelBox->PrevYr,    SorvelBox->PrevMo,
                                 SorvelBox->NextDay, SorvelBox->NextMo,    SorvelBox->NextYr,
                                 SorvelBox->OKBtn,   SorvelBox->CancelBtn, SorvelBox->Today};
    for (TControl* Button : Buttons) Button->SetShowHint(FShowHint);
    SorvelBox->SetHelpContext(FHelpContext);
    for (TControl* Button : Buttons) Button->SetHelpContext(FHelpContext);

    const TModalResult Result = SorvelBox->ShowModal();

    FMonth = LowWord(StrToInt(SorvelBox->DummyMo->Caption()));
    FDay = LowWord(StrToInt(SorvelBox->DummyDay->Caption()));
    FYear = LowWord(StrToInt(SorvelBox->DummyYear->Caption()));
    FAbout = AboutText;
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
