#include "sorvel/core/Setters.h"

#include <QMetaProperty>
#include <QVariant>
#include <exception>
#include <utility>

#include "sorvel/core/Classes.h"
#include "sorvel/core/Restore.h"

namespace Sorvel {

namespace {
// The write whose setter has not yet claimed it. It belongs to the calling thread's stack, so
// that a setter run on another thread never claims the write of the application's thread.
struct TPropertyWrite {
    std::exception_ptr Refusal;
};
thread_local TPropertyWrite* OpenWrite = nullptr;
}  // namespace

void SetterBoundary(TCallRef Body)
{
    TPropertyWrite* Write = std::exchange(OpenWrite, nullptr);
    if (!Write) return Body();
    try {
        Body();
    } catch (...) {
        if (!Write->Refusal) Write->Refusal = std::current_exception();
    }
    // A setter that does not refuse by itself may call several that do.
    OpenWrite = Write;
}

void WriteProperty(QObject* Obj, const QMetaProperty& Prop, const QVariant& Value)
{
    TPropertyWrite Write;
    bool Written = false;
    {
        // Closed again also when a setter breaks the rule and throws into Qt.
        const TRestore<TPropertyWrite*> Open(OpenWrite, &Write);
        Written = Prop.write(Obj, Value);
    }
    if (Write.Refusal) std::rethrow_exception(Write.Refusal);
    if (!Written)
        throw Exception("Property " + String(Prop.name()) + " of " + ClassNameOf(*Obj->metaObject()) +
                        " cannot be written");
}

}  // namespace Sorvel
