#include "sorvel/component/SorvelDlg.h"

#include <memory>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/calendar/CalendarReader.h"
#include "sorvel/component/Sorvel.h"
#include "sorvel/component/Sorvelabout.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/runtime/DateText.h"

// The layouts and pictures live in the library's archive, linked only when named here. Qt's
// resource initialisers are global functions, declared outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(sorvel); }

namespace Sorvel {

namespace {
const String AboutText = "Click on '...' for About Box";

// A limit as the grid takes it: 0 for none.
TDateTime LimitDate(const String& Text)
{
    TDateTime Date = 0;
    if (!Text.empty()) TryIsoDate(Text, Date);
    return Date;
}

void CheckLimit(const char* Name, const String& Value)
{
    TDateTime Date = 0;
    if (!Value.empty() && !TryIsoDate(Value, Date))
        throw EDateError(String(Name) + " '" + Value + "' is no date YYYY-MM-DD between 0001-01-01 and 9999-12-31");
}

// The grid counts weekdays from Sunday (bit 0); the set from Monday.
int GridWeekdays(TWeekdays Days)
{
    const int Bits = int(Days);
    return ((Bits << 1) & 0x7E) | ((Bits >> 6) & 1);
}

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

void TSorvelDialog::SetMinDate(const String& Value)
{
    CheckLimit("MinDate", Value);
    FMinDate = Value;
}

void TSorvelDialog::SetMaxDate(const String& Value)
{
    CheckLimit("MaxDate", Value);
    FMaxDate = Value;
}

void TSorvelDialog::SetMarkedDays(const std::vector<String>& Value)
{
    for (const String& Entry : Value) {
        TDateTime Date = 0;
        String Note;
        if (!TryDateEntry(Entry, Date, Note))
            throw EDateError("MarkedDays: '" + Entry + "' is no date YYYY-MM-DD, alone or followed by ':' and a note");
    }
    FMarkedDays = Value;
}

TSorvelDialog::~TSorvelDialog()
{
    // Freed while its dialog is up (its owner went): the dialog ends, and Execute, finding this
    // gone, touches nothing of it.
    *FAlive = false;
    if (FBox) FBox->SetModalResult(mrCancel);
}

bool TSorvelDialog::Execute() { return Execute(nullptr); }

void TSorvelDialog::CheckRange() const
{
    const TDateTime Min = LimitDate(FMinDate), Max = LimitDate(FMaxDate);
    if (Min != 0 && Max != 0 && Min > Max) throw EDateError("MinDate " + FMinDate + " is after MaxDate " + FMaxDate);
}

bool TSorvelDialog::Execute(QWidget* Owner)
{
    StartPlatform();
    CheckRange();
    const TDateTime Min = LimitDate(FMinDate), Max = LimitDate(FMaxDate);
    // Freed on every way out, so no dialog outlives the call. Another Execute may run inside
    // this one's loop (a timer of the host's): each works on its own dialog, and the unit's
    // SorvelBox names the innermost one shown, this one again once an inner one has ended.
    std::unique_ptr<TSorvelBox> Box(
        new TSorvelBox(Application, FLook == lkDesktop ? TSorvelBox::DesktopLayout : TSorvelBox::DesignedLayout));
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
    if (!FTitle.empty()) Box->SetTextBuf(FTitle.c_str());
    if (FShowWeekNumbers) Box->ShowWeekNumbers();
    Box->Calendar1->SetCalendarSystem(TCalendarSystem(FCalendarSystem));
    // Sunday = 0 for the grid; the enumeration starts on Monday.
    Box->UseLocale(FLocale, FFirstDayOfWeek == dowLocaleDefault ? -1 : (int(FFirstDayOfWeek) + 1) % 7);
    if (FAllowTyping) Box->AllowTyping();
    if (!FPrompt.empty()) Box->ShowPrompt(FPrompt);
    TCalendar* Calendar = Box->Calendar1;
    Calendar->SetLimits(Min, Max);
    Calendar->SetUnavailableWeekdays(GridWeekdays(FUnavailableWeekdays));
    if (OnDayAvailable) {
        // Called from painting too: an error is shown once, and the day it came from is not taken.
        auto Reported = std::make_shared<bool>(false);
        Calendar->SetDayRule([this, Alive, Reported](TDateTime Date) {
            if (!*Alive) return true;
            int Year = 0, Month = 0, Day = 0;
            DecodeDate(Date, Year, Month, Day);
            bool Available = true;
            try {
                OnDayAvailable(Year, Month, Day, Available);
            } catch (const std::exception& E) {
                if (!*Reported) Application->HandleExceptionLater(E);
                *Reported = true;
                return false;
            }
            return Available;
        });
    }
    for (const String& Entry : FMarkedDays) {
        TDateTime Date = 0;
        String Note;
        if (TryDateEntry(Entry, Date, Note)) Calendar->SetMark(Date, Note);
    }
    Calendar->SetMarkToday(FMarkToday);
    if (!FOKCaption.empty()) Box->OKBtn->SetTextBuf(FOKCaption.c_str());
    if (!FCancelCaption.empty()) Box->CancelBtn->SetTextBuf(FCancelCaption.c_str());
    if (!FExtraCaption.empty()) {
        Box->ExtraBtn()->SetTextBuf(FExtraCaption.c_str());
        Box->ExtraBtn()->SetVisible(true);
    }
    if (FButtonsSet) {
        for (size_t i = 0; i < 3; ++i) {
            const bool Used = i < FButtons.size();
            // The third place is the extra button, made only when a third button is asked for.
            if (i == 2 && !Used && FExtraCaption.empty()) break;
            TButton* Slot = i == 0 ? Box->OKBtn : i == 1 ? static_cast<TButton*>(Box->CancelBtn) : Box->ExtraBtn();
            Slot->SetVisible(Used);
            // Esc and the window's close are the dialog's own cancel, never a button's Result.
            Slot->SetCancel(false);
            if (!Used) continue;
            if (!FButtons[i].Caption.empty()) Slot->SetTextBuf(FButtons[i].Caption.c_str());
            Slot->OnClick = TNotifyEvent();
            Slot->SetModalResult(FButtons[i].Result);
        }
    }
    TSorvelBox* const Shown = Box.get();
    if (FEnterPicks)
        Box->OnDialogKey = [Shown](TDialogKey Key) {
            if (Key == TDialogKey::Escape)
                Shown->SetModalResult(mrCancel);
            else
                Shown->OKBtnClick(Shown->Calendar1);  // as a double-click on the day
            return true;
        };
    if (FCloseOnDeactivate)
        Box->OnDeactivate = [Shown] {
            if (Shown->ModalResult() == 0) Shown->SetModalResult(mrCancel);
        };
    if (FWindowHints.Frameless) Box->SetBorderStyle(bsNone);
    if (FWindowHints.StayOnTop || FWindowHints.SkipTaskbar || FWindowHints.Sticky)
        Box->SetPopupHints({FWindowHints.StayOnTop, FWindowHints.SkipTaskbar, FWindowHints.Sticky});
    Box->PlaceLeft = FPlaceLeft;
    Box->PlaceTop = FPlaceTop;
    Box->PlaceAtPointer = FPlaceAtPointer;
    // Our own captions in a language, and the caller's, may be longer than the English ones laid
    // out.
    if (!FOKCaption.empty() || !FCancelCaption.empty() || !FExtraCaption.empty() || FDialogWidth > 0 ||
        FDialogHeight > 0 || !FLocale.empty() || FButtonsSet)
        Box->Arrange(FDialogWidth, FDialogHeight);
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

    // Moves while the window is up are the user's; those before it (FormShow's) set it up.
    Box->OnDateMove = [this, Alive, Shown = Box.get()](TObject*) {
        if (*Alive)
            Moved(Shown->Calendar1->Year(), Shown->Calendar1->Month(), Shown->Calendar1->Day(), Shown->Visible());
    };
    Moved(Calendar->Year(), Calendar->Month(), Calendar->Day(), false);

    const TModalResult Result = Box->ShowModal();
    SorvelBox = Outer;
    if (!*Alive) return false;
    FBox = OuterOfThis;
    FModalResult = Result;
    Moved(Calendar->Year(), Calendar->Month(), Calendar->Day(), false);

    const Smallint Before[3] = {FYear, FMonth, FDay};
    FMonth = LowWord(StrToInt(Box->DummyMo->Caption()));
    FDay = LowWord(StrToInt(Box->DummyDay->Caption()));
    FYear = LowWord(StrToInt(Box->DummyYear->Caption()));
    Ended(Result == mrOk, Before[0] != FYear || Before[1] != FMonth || Before[2] != FDay);
    return Result == mrOk;
}

void TSorvelDialog::Close()
{
    if (FBox) FBox->Close();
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
        RegisterCalendarClasses();
        Accessibility::Register();
        RegisterClasses<TSorvelDialog>();
        return true;
    }();
    (void)Once;
}

}  // namespace Sorvel

#include "moc_SorvelDlg.cpp"
