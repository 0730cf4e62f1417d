#include "component/Sorvel.h"
#include "component/SorvelDlg.h"

#include <cmath>

TSorvelBox* SorvelBox = nullptr;
TDateTime SelectedDate = 0;
const char* const MonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                    "July", "August",  "September", "October", "November", "December"};

TSorvelBox::TSorvelBox(TComponent* AOwner) : TForm(AOwner)
{
    RegisterSorvelComponents();  // its layout and pictures
    LoadLayout(":/layouts/Sorvel.lyt");
}

TSorvelBox::~TSorvelBox()
{
    if (SorvelBox == this) SorvelBox = nullptr;
}

void TSorvelBox::FormCreate(TObject*)
{
    if (DummyMo->GetCaption() != "0" && DummyDay->GetCaption() != "0" && DummyYear->GetCaption() != "0")
        Calendar1->SetCalendarDate(EncodeDate(StrToInt(DummyYear->GetCaption()), StrToInt(DummyMo->GetCaption()),
                                              StrToInt(DummyDay->GetCaption())));
    else
        Calendar1->SetCalendarDate(Date());
}

void TSorvelBox::FormShow(TObject*)
{
    if (DummyMo->GetCaption() == "0" || DummyDay->GetCaption() == "0" || DummyYear->GetCaption() == "0") {
        SelectedDate = Date();
    } else {
        try {
            const Integer Year = StrToInt(DummyYear->GetCaption());
            const Integer Month = StrToInt(DummyMo->GetCaption());
            const Integer Day = StrToInt(DummyDay->GetCaption());
            SelectedDate = EncodeDate(Year, Month, Day);
        } catch (const EConvertError&) {
            SelectedDate = Date();
        }
    }
    Calendar1->SetCalendarDate(SelectedDate);
}

void TSorvelBox::OKBtnClick(TObject* Sender)
{
    int Year, Month, Day;
    DecodeDate(Calendar1->CalendarDate(), Year, Month, Day);
    DummyMo->SetCaption(IntToStr(Month));
    DummyDay->SetCaption(IntToStr(Day));
    DummyYear->SetCaption(IntToStr(Year));
    // A double-click accepts like the button, so Execute can tell an accepted date.
    if (Sender == Calendar1) SetModalResult(mrOk);
}

void TSorvelBox::Calendar1Change(TObject*)
{
    const Integer Order = StrToInt(DummyOrder->GetCaption());
    const String Month = MonthNames[Calendar1->GetMonth()];
    const String Day = IntToStr(Calendar1->GetDay());
    const String Year = IntToStr(Calendar1->GetYear());
    // The ordinal of the component's TDateOrder: 0 month first, 1 day first.
    if (Order == 0)
        Label1->SetCaption(Month + " " + Day + ", " + Year);
    else if (Order == 1)
        Label1->SetCaption(Day + " " + Month + " " + Year);
}

void TSorvelBox::PrevDayClick(TObject*)
{
    int Year, Month, Day;
    DecodeDate(EncodeDate(Calendar1->GetYear(), Calendar1->GetMonth(), Calendar1->GetDay()) - 1.0, Year, Month, Day);
    // From 1 January of year 1 the split gives 0, 0, 0 and the grid ignores every write.
    Calendar1->SetYear(Year);
    Calendar1->SetMonth(Month);
    Calendar1->SetDay(Day);
}

void TSorvelBox::NextDayClick(TObject*)
{
    int Year, Month, Day;
    DecodeDate(EncodeDate(Calendar1->GetYear(), Calendar1->GetMonth(), Calendar1->GetDay()) + 1.0, Year, Month, Day);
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

void TSorvelBox::TodayClick(TObject*) { Calendar1->SetCalendarDate(std::floor(Now())); }
