#pragma once
// The one place that calls through moc's tables (qt_metacall with its argument arrays), for
// core's sources only. Calls go through the object's own qt_metacall, so that no Qt frame lies
// between the caller and a setter or handler that throws.
#include <QMetaProperty>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "../runtime/SysUtils.h"

class TComponent;

QVariant ReadProperty(QObject* Obj, const QMetaProperty& Prop);
// Data points to a value of the property's type.
void WriteProperty(QObject* Obj, const QMetaProperty& Prop, void* Data);
// Calls method Index of Obj with one argument, ignoring any result.
void InvokeMethod(QObject* Obj, int Index, void* Arg);
// A new instance through the class's Q_INVOKABLE constructor taking a TComponent*; nullptr
// when it has none.
QObject* Construct(const QMetaObject& Meta, TComponent* AOwner);
// Calls Obj's published "bool <Name>()" when it has one; nullopt when it has none.
std::optional<bool> InvokeBoolMethod(QObject* Obj, const String& Name);

// A pointer to a QObject subclass holds the QObject's address (QObject is the first base).
QObject* PointerValue(const QVariant& V);
bool IsObjectPointer(const QMetaType& T);
bool IsComponentPointer(const QMetaType& T);

// bool, the integer types and enumerations.
bool IsOrdinal(const QMetaProperty& Prop);
// The value of an ordinal held at Data, widened with its sign (16-bit values included).
int64_t LoadOrdinal(const QMetaType& T, const void* Data);
// Keeps the low bits of Value that the type holds.
void StoreOrdinal(const QMetaType& T, void* Data, int64_t Value);
