#pragma once
// The one place that calls through moc's tables (qt_metacall with its argument arrays), for
// core's sources only. Calls go through the object's own qt_metacall, so that no Qt frame lies
// between the caller and a handler or constructor that throws. Properties are written through
// Qt (WriteProperty, Setters.h).
#include <QMetaProperty>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

class TComponent;

QVariant ReadProperty(QObject* Obj, const QMetaProperty& Prop);
// Calls method Index of Obj with one argument, ignoring any result.
void InvokeMethod(QObject* Obj, int Index, void* Arg);
// A new instance through the class's Q_INVOKABLE constructor taking a TComponent*; nullptr
// when it has none.
QObject* Construct(const QMetaObject& Meta, TComponent* AOwner);
// Calls the setter of a writable property with Value, which points to a value of its type,
// through the moc-made function of the class that declares it (as QMetaProperty::write does in
// the end, but without a variant and the walk up every class's qt_metacall). No Qt frame lies
// between: a setter's exception reaches the caller, as from any call.
void CallSetter(QObject* Obj, const QMetaProperty& Prop, void* Value);
// The value of a property that holds a pointer to an object, read as CallSetter writes.
QObject* ReadPointer(QObject* Obj, const QMetaProperty& Prop);
// Whether the direct call above works with the Qt in use: it reads QMetaObject::d, which is laid
// out as Qt 6.4 does; probed once. Where it does not, every call goes through the object's own
// qt_metacall instead: slower, with the same results.
bool DirectCallsMatchThisQt();
// Whether CallSetter and ReadPointer call directly now.
bool DirectPropertyCalls();
// For tests: every call through qt_metacall, as on a Qt the probe refuses.
void ForceCallsThroughObject(bool Value);
// Calls Obj's published "bool <Name>()" when it has one; nullopt when it has none.
std::optional<bool> InvokeBoolMethod(QObject* Obj, const String& Name);

// What a name stands for in a class (a property, a method), looked up by name once per class:
// every form read from a layout names the same ones again. Names not found are not kept.
template <class T> class TNameCache {
public:
    template <class Lookup> std::optional<T> Find(const QMetaObject* Meta, const String& Name, Lookup Search)
    {
        auto& Names = FTable[Meta];
        if (auto It = Names.find(Name); It != Names.end()) return It->second;
        std::optional<T> Found = Search();
        if (Found) Names.emplace(Name, *Found);
        return Found;
    }

private:
    std::unordered_map<const QMetaObject*, std::unordered_map<String, T>> FTable;
};

// A pointer to a QObject subclass holds the QObject's address (QObject is the first base).
QObject* PointerValue(const QVariant& V);
bool IsObjectPointer(const QMetaType& T);
bool IsComponentPointer(const QMetaType& T);

// bool, the integer types and enumerations.
bool IsOrdinal(const QMetaProperty& Prop);
// Loading and storing of an ordinal property's values; nullptr for a property of another type.
struct TOrdinalAccess {
    int64_t (*Load)(const void*);
    void (*Store)(void*, int64_t);
};
const TOrdinalAccess* OrdinalAccessOf(const QMetaProperty& Prop);
// The value of an ordinal held at Data, widened with its sign (16-bit values included).
int64_t LoadOrdinal(const QMetaType& T, const void* Data);
// Keeps the low bits of Value that the type holds.
void StoreOrdinal(const QMetaType& T, void* Data, int64_t Value);

}  // namespace Sorvel
