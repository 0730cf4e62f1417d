#include "platform/Classes.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#if __has_include("platform/StdCtrls.h")
#include "platform/StdCtrls.h"
#define PLATFORM_HAS_STDCTRLS 1
#endif
#if __has_include("platform/Buttons.h")
#include "platform/Buttons.h"
#define PLATFORM_HAS_BUTTONS 1
#endif
#if __has_include("platform/ExtCtrls.h")
#include "platform/ExtCtrls.h"
#define PLATFORM_HAS_EXTCTRLS 1
#endif
#if __has_include("platform/Calendar.h")
#include "platform/Calendar.h"
#define PLATFORM_HAS_CALENDAR 1
#endif

void RegisterPlatformClasses()
{
    RegisterClasses<TForm, TMainMenu, TMenuItem>();
#ifdef PLATFORM_HAS_STDCTRLS
    RegisterClasses<TLabel, TEdit, TButton, TMemo>();
#endif
#ifdef PLATFORM_HAS_BUTTONS
    RegisterClasses<TBitBtn>();
#endif
#ifdef PLATFORM_HAS_EXTCTRLS
    RegisterClasses<TPanel, TImage>();
#endif
#ifdef PLATFORM_HAS_CALENDAR
    RegisterClasses<TCalendar>();
#endif
}
