#include "platform/Buttons.h"
#include "platform/Calendar.h"
#include "platform/Classes.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

void RegisterPlatformClasses()
{
    RegisterClasses<TForm, TMainMenu, TMenuItem>();
    RegisterClasses<TLabel, TEdit, TButton, TMemo>();
    RegisterClasses<TBitBtn>();
    RegisterClasses<TPanel, TImage>();
    RegisterClasses<TCalendar>();
}
