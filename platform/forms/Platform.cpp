#include <QMetaEnum>

#include "sorvel/core/IntegerConsts.h"
#include "sorvel/forms/Buttons.h"
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/StdCtrls.h"

// The compiled-in pictures live in the library's archive, linked only when named here. Qt's
// resource initialisers are global functions, declared outside any namespace.
static void InitPictures() { Q_INIT_RESOURCE(sorvel_forms); }

namespace Sorvel {

void RegisterPlatformClasses()
{
    RegisterIntegerConsts(QMetaEnum::fromType<TColorIdent>());
    RegisterIntegerConsts(QMetaEnum::fromType<TModalResultIdent>());
    InitPictures();
    RegisterClasses<TForm, TMainMenu, TMenuItem>();
    RegisterClasses<TLabel, TEdit, TButton, TMemo>();
    RegisterClasses<TBitBtn>();
    RegisterClasses<TPanel, TImage>();
}

}  // namespace Sorvel
