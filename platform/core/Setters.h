#pragma once
// How a setter refuses a value that the layout reader writes. The reader writes through
// QMetaProperty::write, and Qt's frames let no exception pass (Debian builds Qt without exception
// support: one that crosses them runs no destructors). So a setter that can refuse its value
// runs its body through SetterBoundary, which hands the exception to the write around it.
#include "sorvel/core/Classes.h"
#include "sorvel/runtime/SysUtils.h"

class QObject;
class QMetaProperty;
class QVariant;

namespace Sorvel {

// Runs Body. Called from code, its exception passes to the caller as from any function; called
// as the setter of a WriteProperty, the exception is kept, the setter returns, and WriteProperty
// throws it once Qt has returned. Only the outermost setter of a write keeps it: a setter that
// calls another still gets that one's exception at the call.
SORVEL_EXPORT void SetterBoundary(TCallRef Body);

// Writes Value, which holds the property's type, through QMetaProperty::write. Throws what the
// setter refused, or Exception when Qt does not write the property.
SORVEL_EXPORT void WriteProperty(QObject* Obj, const QMetaProperty& Prop, const QVariant& Value);

}  // namespace Sorvel
