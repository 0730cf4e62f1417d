/*
 * Keeps registered enumerations in one vector and turns an identifier into a number by asking each
 * in turn. Registering and lookup both reach the vector through IntegerConsts(), which checks the
 * thread first.
 */
#include "sorvel/core/IntegerConsts.h"

#include <QMetaEnum>
#include <cstring>
#include <vector>

#include "sorvel/core/Classes.h"
#include "sorvel/core/PropertyValues.h"

namespace Sorvel {

namespace {
std::vector<QMetaEnum>& IntegerConsts()
{
    CheckApplicationThread();
    static std::vector<QMetaEnum> Consts;
    return Consts;
}
}  // namespace

void RegisterIntegerConsts(const QMetaEnum& Consts)
{
    std::vector<QMetaEnum>& Registered = IntegerConsts();
    // Scope and name are compared together, as two classes may each declare an enumeration of the
    // same name.
    for (const QMetaEnum& E : Registered)
        if (std::strcmp(E.scope(), Consts.scope()) == 0 && std::strcmp(E.name(), Consts.name()) == 0) return;
    Registered.push_back(Consts);
}

std::optional<int> IdentToInt(const String& Ident)
{
    for (const QMetaEnum& E : IntegerConsts())
        if (const auto Value = KeyValue(E, Ident)) return Value;
    return std::nullopt;
}

}  // namespace Sorvel
