#pragma once
// Values of the layout tree as values of properties, for core's reader and writer.
#include <QMetaProperty>
#include <QVariant>
#include <optional>

#include "sorvel/layout/LayoutTree.h"

namespace Sorvel {

// The value of a plain property (no reference, no event) as a variant of the property's type.
// Name is the property's name as written, for messages. Throws EReadError.
QVariant VariantFromValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V);
// Writes the value of a plain property through its setter (CallSetter), without a variant.
void AssignValue(QObject* Obj, const QMetaProperty& Prop, const String& Name, const TLayoutValue& V);
// A plain property's value made once, for a layout that is read again and again: an ordinal or a
// number held here, a string as the layout value's own text.
struct TPreparedValue {
    alignas(int64_t) unsigned char Data[sizeof(int64_t)] = {};
    bool IsText = false;
    // What the setter takes, for the value V it was made from.
    void* Argument(const TLayoutValue& V) const
    {
        return IsText ? static_cast<void*>(const_cast<String*>(&V.Text)) : const_cast<unsigned char*>(Data);
    }
};
// False for a value made anew for each write (a list); throws EReadError as AssignValue does.
bool PrepareValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V, TPreparedValue& Out);
[[noreturn]] void WrongKind(const String& Name, const TLayoutValue& V, const char* Expected);
// The value of E's key Key: as written first, then in any case.
std::optional<int> KeyValue(const QMetaEnum& E, const String& Key);
// By name as written first, then in any case.
std::optional<QMetaProperty> FindProperty(const QObject* Obj, const String& Name);

}  // namespace Sorvel
