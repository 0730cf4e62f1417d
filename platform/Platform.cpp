#include <QMetaEnum>

#include "platform/Buttons.h"
#include "platform/Calendar.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

void RegisterPlatformClasses()
{
    RegisterIntegerConsts(QMetaEnum::fromType<TColorIdent>());
    RegisterIntegerConsts(QMetaEnum::fromType<TModalResultIdent>());
    RegisterClasses<TForm, TMainMenu, TMenuItem>();
    RegisterClasses<TLabel, TEdit, TButton, TMemo>();
    RegisterClasses<TBitBtn>();
    RegisterClasses<TPanel, TImage>();
    RegisterClasses<TCalendar>();
}
