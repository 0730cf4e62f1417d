/*
 * Hands the year, month and day typed in three edits to a calendar dialog, then writes the
 * dialog's date back.
 */
#include "sorvel/app/Trycal.h"

namespace Sorvel {

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) { LoadLayout(":/layouts/Trycal.lyt"); }

void TForm1::Button1Click(TObject*)
{
    // Text that is no integer throws EConvertError here, before the dialog opens.
    SorvelDialog1->SetYear(LowWord(StrToInt(Edit3->Text())));
    SorvelDialog1->SetMonth(LowWord(StrToInt(Edit1->Text())));
    SorvelDialog1->SetDay(LowWord(StrToInt(Edit2->Text())));
    SorvelDialog1->Execute();
    // Reached after a cancel too, since Execute's result is not tested.
    Edit1->SetText(IntToStr(SorvelDialog1->Month()));
    Edit2->SetText(IntToStr(SorvelDialog1->Day()));
    Edit3->SetText(IntToStr(SorvelDialog1->Year()));
}

void TForm1::Exit1Click(TObject*) { Close(); }

}  // namespace Sorvel
