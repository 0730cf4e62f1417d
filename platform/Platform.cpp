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
    // The compiled-in pictures live in the library's archive, linked only when named here.
    Q_INIT_RESOURCE(sorvel_forms);
    RegisterClasses<TForm, TMainMenu, TMenuItem>();
    RegisterClasses<TLabel, TEdit, TButton, TMemo>();
    RegisterClasses<TBitBtn>();
    RegisterClasses<TPanel, TImage>();
    RegisterClasses<TCalendar>();
}
