#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"

#include <cmath>
#include <cstring>

#include "sorvel/calendar/DateEntry.h"
#include "sorvel/runtime/Translatable.h"

namespace Sorvel {

TSorvelBox* SorvelBox = nullptr;
TDateTime SelectedDate = 0;
const char* const MonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                    "July", "August",  "September", "October", "November", "December"};

TSorvelBox::TSorvelBox(TComponent* AOwner) : TSorvelBox(AOwner, DesignedLayout) {}

TSorvelBox::TSorvelBox(TComponent* AOwner, const char* Layout) : TForm(AOwner)
{
    RegisterSorvelComponents();  // its layout and pictures
    FDesignedLook = std::strcmp(Layout, DesignedLayout) == 0;
    LoadLayout(Layout);
    FLaid = {ClientWidth(), ClientHeight(), Panel1->Left(), Panel1->Top(),
             OKBtn->Left(), OKBtn->Top(),   OKBtn->Width(), CancelBtn->Left() - OKBtn->Left() - OKBtn->Width(),
             Label1->Left()};
}

TSorvelBox::~TSorvelBox()
{
    if (SorvelBox == this) SorvelBox = nullptr;
}

void TSorvelBox::FormCreate(TObject*)
{
    if (DummyMo->Caption() != "0" && DummyDay->Caption() != "0" && DummyYear->Caption() != "0")
        Calendar1->SetCalendarDate(
            EncodeDate(StrToInt(DummyYear->Caption()), StrToInt(DummyMo->Caption()), StrToInt(DummyDay->Caption())));
    else
        Calendar1->SetCalendarDate(Date());
}

void TSorvelBox::FormShow(TObject*)
{
    if (DummyMo->Caption() == "0" || DummyDay->Caption() == "0" || DummyYear->Caption() == "0") {
        SelectedDate = Date();
    } else {
        try {
            const Integer Year = StrToInt(DummyYear->Caption());
            const Integer Month = StrToInt(DummyMo->Caption());
            const Integer Day = StrToInt(DummyDay->Caption());
            SelectedDate = EncodeDate(Year, Month, Day);
        } catch (const EConvertError&) {
            SelectedDate = Date();
        }
    }
    // A date beyond a limit opens on that limit.
    SelectedDate = Calendar1->Limited(SelectedDate);
    Calendar1->SetCalendarDate(SelectedDate);
    Arrange();  // each text whole, in the font in effect
    Place();
}

void TSorvelBox::OKBtnClick(TObject* Sender)
{
    // An unavailable day is not taken: the dialog stays open (the button's result withheld) and
    // says why.
    const bool Available = Calendar1->Available(Calendar1->CalendarDate());
    OKBtn->SetModalResult(Available ? mrOk : mrNone);
    if (!Available) {
        const String Why = Translated(QT_TRANSLATE_NOOP("TSorvelBox", "%1 is unavailable: pick another day"));
        const size_t At = Why.find("%1");
        Calendar1->Notify(At == String::npos ? Why
                                             : Why.substr(0, At) + Calendar1->SpokenDate(Calendar1->CalendarDate()) +
                                                   Why.substr(At + 2));
        return;
    }
    int Year, Month, Day;
    DecodeDate(Calendar1->CalendarDate(), Year, Month, Day);
    DummyMo->SetCaption(IntToStr(Month));
    DummyDay->SetCaption(IntToStr(Day));
    DummyYear->SetCaption(IntToStr(Year));
    // A double-click accepts like the button, so Execute can tell an accepted date.
    if (Sender == Calendar1) SetModalResult(mrOk);
}

void TSorvelBox::UseLocale(const String& Name, int StartOfWeek)
{
    // Resolved once, by the form; the calendar and its view share it.
    SetLocale(Name);
    const TLocale& Language = FormLocale();
    Calendar1->SetDateLocale(Language);
    Calendar1->SetStartOfWeek(StartOfWeek >= 0 ? StartOfWeek : Language.FirstDayOfWeek());
    if (!Language.Empty()) {
        TButton* const Steps[] = {PrevMo, PrevDay, NextDay, NextMo, PrevYr, Today, NextYr, OKBtn, CancelBtn};
        for (TButton* Button : Steps) {
            Button->SetHint(Translated(Button->Hint()));
            if (!Button->Caption().empty()) Button->SetCaption(Translated(Button->Caption()));
        }
    }
    if (Language.RightToLeft()) {
        Panel1->FlipChildren(true);
        // The day buttons' arrows point the way each steps, as the user sees it.
        const String Back = PrevDay->Glyph();
        PrevDay->SetGlyph(NextDay->Glyph());
        NextDay->SetGlyph(Back);
        Arrange();
    }
    Calendar1Change(this);
}

void TSorvelBox::AllowTyping()
{
    auto* Entry = new TDateEntry(this);
    Entry->SetCalendar(Calendar1);
    Entry->SetOver(Label1);
    Entry->SetDayFirst(StrToInt(DummyOrder->Caption()) == 1);
}

String TSorvelBox::Translated(const String& Text) const
{
    return Calendar1->DateLocale().Translate("TSorvelBox", Text);
}

void TSorvelBox::Calendar1Change(TObject*)
{
    ShowHeading();
    if (OnDateMove) OnDateMove(this);
}

void TSorvelBox::ShowHeading()
{
    // A locale writes the date its own way: DateDisplayOrder is the English dialog's.
    if (!Locale().empty()) {
        Label1->SetCaption(Calendar1->DateLocale().DateText(Calendar1->CalendarDate()));
        return;
    }
    const Integer Order = StrToInt(DummyOrder->Caption());
    // In the calendar shown; MonthNames in the Gregorian one.
    const String Month = Calendar1->DateLocale().MonthName(Calendar1->ShownMonth());
    const String Day = IntToStr(Calendar1->ShownDay());
    const String Year = IntToStr(Calendar1->ShownYear());
    // The ordinal of the component's TDateOrder: 0 month first, 1 day first.
    if (Order == 0)
        Label1->SetCaption(Month + " " + Day + ", " + Year);
    else if (Order == 1)
        Label1->SetCaption(Day + " " + Month + " " + Year);
}

void TSorvelBox::ShowWeekNumbers()
{
    // The grid grows by the week column; the rest of the panel stays centred above and below it,
    // a button beside the heading by its edge.
    const int Extra = TCalendar::WeekColumnWidth(Calendar1->Width());
    for (int i = 0; i < Panel1->ControlCount(); ++i) {
        TControl* Control = Panel1->Controls(i);
        if (Control == Calendar1) continue;
        if (Control != Label1 && Control->Top() < Calendar1->Top())
            Control->SetLeft(Control->Left() + (RightOfMiddle(Control) ? Extra : 0));
        else
            Control->SetLeft(Control->Left() + Extra / 2);
    }
    Calendar1->SetWidth(Calendar1->Width() + Extra);
    Calendar1->SetShowWeekNumbers(true);
    Panel1->SetWidth(Panel1->Width() + Extra);
    FLaid.ClientWidth += Extra;
    Arrange();
}

void TSorvelBox::PrevDayClick(TObject*)
{
    int Year, Month, Day;
    const TDateTime Target = EncodeDate(Calendar1->Year(), Calendar1->Month(), Calendar1->Day()) - 1.0;
    // Past a limit the step lands on it and says so; before 1 January of year 1, where the
    // split would give 0, 0, 0 and the grid ignore every write, it says the calendar's start.
    if (Target < 1.0 || !Calendar1->WithinLimits(Target)) return Calendar1->StepTo(Target);
    DecodeDate(Target, Year, Month, Day);
    Calendar1->SetYear(Year);
    Calendar1->SetMonth(Month);
    Calendar1->SetDay(Day);
}

void TSorvelBox::NextDayClick(TObject*)
{
    int Year, Month, Day;
    const TDateTime Target = EncodeDate(Calendar1->Year(), Calendar1->Month(), Calendar1->Day()) + 1.0;
    if (!Calendar1->WithinLimits(Target)) return Calendar1->StepTo(Target);
    DecodeDate(Target, Year, Month, Day);
    // Past 31 December 9999 the day and month writes would land on 1 January 9999 before the
    // year fails: fail first, so a step that leaves the range changes nothing.
    if (Year > 9999) EncodeDate(Year, Month, Day);
    Calendar1->SetDay(Day);
    Calendar1->SetMonth(Month);
    Calendar1->SetYear(Year);
}

void TSorvelBox::PrevMoClick(TObject*) { Calendar1->PrevMonth(); }

void TSorvelBox::NextMoClick(TObject*) { Calendar1->NextMonth(); }

void TSorvelBox::PrevYrClick(TObject*) { Calendar1->PrevYear(); }

void TSorvelBox::NextYrClick(TObject*) { Calendar1->NextYear(); }

void TSorvelBox::TodayClick(TObject*)
{
    const TDateTime Today = std::floor(Now());
    if (!Calendar1->WithinLimits(Today))
        return Calendar1->Notify(
            Translated(QT_TRANSLATE_NOOP("TSorvelBox", "Today is outside the dates that can be picked")));
    Calendar1->SetCalendarDate(Today);
}

}  // namespace Sorvel
