#include "sorvel/core/MetaCall.h"

#include <QMetaMethod>
#include <cstring>

#include "sorvel/core/Classes.h"

namespace Sorvel {

QVariant ReadProperty(QObject* Obj, const QMetaProperty& Prop)
{
    QVariant Value(Prop.metaType());
    int Status = -1;
    void* Argv[] = {Value.data(), nullptr, &Status};
    Obj->qt_metacall(QMetaObject::ReadProperty, Prop.propertyIndex(), Argv);
    return Value;
}

void InvokeMethod(QObject* Obj, int Index, void* Arg)
{
    // No result slot: a return value is dropped. The method runs at once on this thread, so its
    // exceptions reach the caller.
    void* Args[] = {nullptr, Arg};
    Obj->qt_metacall(QMetaObject::InvokeMetaMethod, Index, Args);
}

QObject* Construct(const QMetaObject& Meta, TComponent* AOwner)
{
    // Reached through CreateComponent, which checks the thread rule.
    static std::unordered_map<const QMetaObject*, int> Constructors;
    // The -1 stays cached for a class without a fitting constructor, so later tries fail without
    // another search.
    auto [It, New] = Constructors.try_emplace(&Meta, -1);
    // The search covers this class alone, not its bases, so a subclass must declare an invokable
    // constructor of its own.
    if (New) It->second = Meta.indexOfConstructor((ClassNameOf(Meta) + "(TComponent*)").c_str());
    const int Index = It->second;
    if (Index < 0) return nullptr;
    QObject* Made = nullptr;
    void* Args[] = {&Made, &AOwner};
    Meta.static_metacall(QMetaObject::CreateInstance, Index, Args);
    return Made;
}

namespace {
// The direct call reads QMetaObject::d, which Qt does not document: a Qt that names it otherwise
// compiles the fallback alone, and one that lays it out otherwise fails the probe.
constexpr bool HasStaticMetacall = requires(const QMetaObject& Meta, QObject* Obj, void** Args)
{
    Meta.d.static_metacall(Obj, QMetaObject::ReadProperty, 0, Args);
};

bool ForcedThroughObject = false;

// Through the object's own qt_metacall, which walks up its classes' tables: generated code of
// our own classes, so a setter's exception still meets no Qt frame on its way to the caller.
void ThroughObject(QObject* Obj, const QMetaProperty& Prop, QMetaObject::Call Call, void** Args)
{
    Obj->qt_metacall(Call, Prop.propertyIndex(), Args);
}

// Through the declaring class's static function, by the property's index in that class.
bool Direct(QObject* Obj, const QMetaProperty& Prop, QMetaObject::Call Call, void** Args)
{
    if constexpr (HasStaticMetacall) {
        const QMetaObject* Declaring = Prop.enclosingMetaObject();
        if (!Declaring->d.static_metacall) return false;
        Declaring->d.static_metacall(Obj, Call, Prop.relativePropertyIndex(), Args);
        return true;
    } else {
        return false;
    }
}

// Writes and reads TComponent's Name (declared one class below QObject, so its index in the
// class differs from its index in the object) directly, and checks both arrived.
bool ProbeDirectCalls()
{
    if constexpr (!HasStaticMetacall) return false;
    TComponent Probe(nullptr);
    const QMetaProperty Prop =
        TComponent::staticMetaObject.property(TComponent::staticMetaObject.indexOfProperty("Name"));
    if (!Prop.isValid() || Prop.relativePropertyIndex() == Prop.propertyIndex()) return false;
    String Written = "Probe", Read;
    int Status = -1, Flags = 0;
    void* WriteArgs[] = {&Written, nullptr, &Status, &Flags};
    if (!Direct(&Probe, Prop, QMetaObject::WriteProperty, WriteArgs) || Probe.Name() != Written) return false;
    void* ReadArgs[] = {&Read, nullptr, &Status, &Flags};
    return Direct(&Probe, Prop, QMetaObject::ReadProperty, ReadArgs) && Read == Written;
}

// A property read or written through the moc-made function of the class that declares it, or
// through the object's qt_metacall where that cannot be trusted.
void PropertyCall(QObject* Obj, const QMetaProperty& Prop, QMetaObject::Call Call, void* Value)
{
    int Status = -1, Flags = 0;
    void* Args[] = {Value, nullptr, &Status, &Flags};
    if (!DirectPropertyCalls() || !Direct(Obj, Prop, Call, Args)) ThroughObject(Obj, Prop, Call, Args);
}
}  // namespace

bool DirectCallsMatchThisQt()
{
    static const bool Works = ProbeDirectCalls();
    return Works;
}

bool DirectPropertyCalls() { return !ForcedThroughObject && DirectCallsMatchThisQt(); }

void ForceCallsThroughObject(bool Value) { ForcedThroughObject = Value; }

void CallSetter(QObject* Obj, const QMetaProperty& Prop, void* Value)
{
    PropertyCall(Obj, Prop, QMetaObject::WriteProperty, Value);
}

QObject* ReadPointer(QObject* Obj, const QMetaProperty& Prop)
{
    QObject* Value = nullptr;
    PropertyCall(Obj, Prop, QMetaObject::ReadProperty, &Value);
    return Value;
}

std::optional<bool> InvokeBoolMethod(QObject* Obj, const String& Name)
{
    const QMetaObject* Meta = Obj->metaObject();
    const int Index = Meta->indexOfMethod((Name + "()").c_str());
    // nullopt keeps a missing method apart from one that answered false. The return type is
    // checked because the call writes a bool into Result.
    if (Index < 0 || Meta->method(Index).returnMetaType() != QMetaType::fromType<bool>()) return std::nullopt;
    bool Result = false;
    void* Args[] = {&Result};
    Obj->qt_metacall(QMetaObject::InvokeMetaMethod, Index, Args);
    return Result;
}

QObject* PointerValue(const QVariant& V) { return *static_cast<QObject* const*>(V.constData()); }

bool IsObjectPointer(const QMetaType& T) { return (T.flags() & QMetaType::PointerToQObject) != 0; }

bool IsComponentPointer(const QMetaType& T)
{
    // metaObject() can be null, as when the class pointed to was incomplete where its type was
    // made known.
    return IsObjectPointer(T) && T.metaObject() && T.metaObject()->inherits(&TComponent::staticMetaObject);
}

namespace {

template <class T> int64_t Load(const void* Data)
{
    T X;
    std::memcpy(&X, Data, sizeof X);
    return static_cast<int64_t>(X);
}

template <class T> void Store(void* Data, int64_t Value)
{
    // Storing 300 in an unsigned char leaves 44 (300 - 256); bool differs, as any nonzero value
    // becomes true.
    const T X = static_cast<T>(Value);  // keeps the low bits
    std::memcpy(Data, &X, sizeof X);
}

template <class T> constexpr TOrdinalAccess Access{&Load<T>, &Store<T>};

struct TOrdinalType {
    int Id;
    TOrdinalAccess Access;
};

// Loading and storing of every ordinal type, in one table so that the two stay in step.
constexpr TOrdinalType OrdinalTypes[] = {
    {QMetaType::Bool, Access<bool>},
    {QMetaType::Char, Access<char>},
    {QMetaType::SChar, Access<signed char>},
    {QMetaType::UChar, Access<unsigned char>},
    {QMetaType::Short, Access<int16_t>},
    {QMetaType::UShort, Access<uint16_t>},
    {QMetaType::Int, Access<int>},
    {QMetaType::UInt, Access<unsigned>},
    {QMetaType::Long, Access<long>},
    {QMetaType::ULong, Access<unsigned long>},
    {QMetaType::LongLong, Access<long long>},
    {QMetaType::ULongLong, Access<unsigned long long>},
};

// Enumerations by their size and signedness.
const TOrdinalAccess* EnumAccess(const QMetaType& T)
{
    // Signedness decides how the value widens: a byte with all bits set loads as 255 or as -1.
    const bool Unsigned = T.flags() & QMetaType::IsUnsignedEnumeration;
    switch (T.sizeOf()) {
    case 1: return Unsigned ? &Access<uint8_t> : &Access<int8_t>;
    case 2: return Unsigned ? &Access<uint16_t> : &Access<int16_t>;
    case 4: return Unsigned ? &Access<uint32_t> : &Access<int32_t>;
    case 8: return &Access<int64_t>;
    default: return nullptr;
    }
}

const TOrdinalAccess* FindAccess(const QMetaType& T)
{
    if (T.flags() & QMetaType::IsEnumeration) return EnumAccess(T);
    for (const TOrdinalType& O : OrdinalTypes)
        if (O.Id == T.id()) return &O.Access;
    return nullptr;
}

const TOrdinalAccess& OrdinalAccess(const QMetaType& T)
{
    const TOrdinalAccess* A = FindAccess(T);
    if (!A) throw Exception(String("Not an ordinal type: ") + T.name());
    return *A;
}

}  // namespace

bool IsOrdinal(const QMetaProperty& Prop) { return Prop.isEnumType() || FindAccess(Prop.metaType()); }

const TOrdinalAccess* OrdinalAccessOf(const QMetaProperty& Prop)
{
    const TOrdinalAccess* A = FindAccess(Prop.metaType());
    // nullptr means not ordinal; an enum property without a pair goes to OrdinalAccess for its
    // exception.
    return A || !Prop.isEnumType() ? A : &OrdinalAccess(Prop.metaType());
}

int64_t LoadOrdinal(const QMetaType& T, const void* Data) { return OrdinalAccess(T).Load(Data); }

void StoreOrdinal(const QMetaType& T, void* Data, int64_t Value) { OrdinalAccess(T).Store(Data, Value); }

}  // namespace Sorvel
