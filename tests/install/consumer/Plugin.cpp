// A plugin of the program's own, holding the component (linked shared or static) and loaded at
// run time by a host that was built without it.
#include <sorvel/component/SorvelDlg.h>

// Shows the dialog on *Year-*Month-*Day and puts the date picked there. True when one was.
extern "C" __attribute__((visibility("default"))) bool PickDate(int* Year, int* Month, int* Day)
{
    Sorvel::TSorvelDialog Dialog(nullptr);
    Dialog.SetCaption("Picked in a plugin");
    Dialog.SetYear(static_cast<Sorvel::Smallint>(*Year));
    Dialog.SetMonth(static_cast<Sorvel::Smallint>(*Month));
    Dialog.SetDay(static_cast<Sorvel::Smallint>(*Day));
    if (!Dialog.Execute()) return false;
    *Year = Dialog.Year();
    *Month = Dialog.Month();
    *Day = Dialog.Day();
    return true;
}
