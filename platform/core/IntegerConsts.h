#pragma once
// Names that an integer property may be given in a layout (colours, modal results): the keys of
// an enumeration, registered by the library that declares them.
#include <optional>

#include "sorvel/runtime/SysUtils.h"

class QMetaEnum;

namespace Sorvel {

// Registering the same enumeration again changes nothing. Names are looked up in the order
// their enumerations were registered.
SORVEL_EXPORT void RegisterIntegerConsts(const QMetaEnum& Consts);
// The value of the first registered name matching Ident (as written, then in any case).
SORVEL_EXPORT std::optional<int> IdentToInt(const String& Ident);

}  // namespace Sorvel
