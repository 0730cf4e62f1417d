/*
 * Turns a parsed layout value into what a property's setter takes, refusing a wrong kind with an
 * error that carries its line. WithValue is the centre: it picks a conversion by the property's
 * type, builds the result in local storage and hands a pointer to a callback, so that pointer is
 * good only while the callback runs. The variant, direct-write and prepared forms differ just in
 * that callback: one copies into a QVariant, one calls the setter, one copies raw bytes for later
 * reads. Enumeration keys and property names are both matched exactly first, then without regard
 * to case.
 */
#include "sorvel/core/PropertyValues.h"

#include <QMetaEnum>
#include <cstring>

#include "sorvel/core/Classes.h"
#include "sorvel/core/IntegerConsts.h"
#include "sorvel/core/MetaCall.h"

namespace Sorvel {

namespace {

String DescribeValue(const TLayoutValue& V)
{
    switch (V.Kind) {
    case TLayoutValue::vkInteger: return "the number " + IntToStr(V.IntValue);
    case TLayoutValue::vkFloat: return "a number with a fraction";
    case TLayoutValue::vkString: return "a string";
    case TLayoutValue::vkIdent: return "'" + V.Text + "'";
    case TLayoutValue::vkSet: return "a set";
    case TLayoutValue::vkList: return "a list";
    }
    return {};
}

}  // namespace

// The line reported is that of V itself, so a bad item inside a list is reported at the item and
// not at the start of the list. Callers rely on this not returning: several branches below end
// with it and have no value to give.
[[noreturn]] void WrongKind(const String& Name, const TLayoutValue& V, const char* Expected)
{
    throw EPropertyError(V.Line, "wrong value for " + Name + ": expected " + Expected + ", found " + DescribeValue(V));
}

std::optional<int> KeyValue(const QMetaEnum& E, const String& Key)
{
    // Ok is needed because keyToValue gives -1 for an unknown key, and -1 may also be the value of
    // a real one.
    bool Ok = false;
    const int Value = E.keyToValue(Key.c_str(), &Ok);
    if (Ok) return Value;
    for (int i = 0; i < E.keyCount(); ++i)
        if (SameText(E.key(i), Key)) return E.value(i);
    return std::nullopt;
}

namespace {

// Gives the value in 64 bits whatever the property's width; the Store function in WithValue
// narrows it afterwards. Enumerations are handled first, then bool, and what remains is taken as
// an integer.
int64_t OrdinalFromValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V)
{
    const QMetaType T = Prop.metaType();
    if (Prop.isEnumType()) {
        const QMetaEnum E = Prop.enumerator();
        const auto TypeName = [&] { return String(E.enumName()); };
        if (E.isFlag()) {
            if (V.Kind != TLayoutValue::vkSet) WrongKind(Name, V, "a set [...]");
            // An empty set leaves 0. Names with the values 1 and 4 give 5, and a name written
            // twice changes nothing.
            int64_t Bits = 0;
            for (const String& Key : V.Names) {
                const auto Bit = KeyValue(E, Key);
                if (!Bit)
                    throw EPropertyError(V.Line,
                                         "unknown enumeration name " + Key + " for " + Name + " (" + TypeName() + ")");
                Bits |= *Bit;
            }
            return Bits;
        }
        if (V.Kind == TLayoutValue::vkIdent) {
            const auto Value = KeyValue(E, V.Text);
            if (!Value)
                throw EPropertyError(V.Line,
                                     "unknown enumeration name " + V.Text + " for " + Name + " (" + TypeName() + ")");
            return *Value;
        }
        if (V.Kind == TLayoutValue::vkInteger) {
            // The range is checked before the cast to int: 4294967297 would otherwise be cut to 1
            // and pass as the key with that value.
            if (V.IntValue < INT32_MIN || V.IntValue > INT32_MAX || !E.valueToKey(int(V.IntValue)))
                throw EPropertyError(V.Line,
                                     IntToStr(V.IntValue) + " is not a value of " + TypeName() + " for " + Name);
            return V.IntValue;
        }
        WrongKind(Name, V, ("a name of " + TypeName()).c_str());
    }
    // Only the two names are taken, in any case; a number such as 1 is refused for a bool.
    if (T.id() == QMetaType::Bool) {
        if (V.Kind == TLayoutValue::vkIdent && SameText(V.Text, "True")) return 1;
        if (V.Kind == TLayoutValue::vkIdent && SameText(V.Text, "False")) return 0;
        WrongKind(Name, V, "True or False");
    }
    int64_t N = 0;
    if (V.Kind == TLayoutValue::vkInteger) {
        N = V.IntValue;
    } else if (V.Kind == TLayoutValue::vkIdent) {
        const std::optional<int> Named = IdentToInt(V.Text);
        if (!Named) throw EPropertyError(V.Line, "unknown name " + V.Text + " for the integer " + Name);
        N = *Named;
    } else {
        WrongKind(Name, V, "an integer");
    }
    // The range joins signed and unsigned 32-bit numbers, so both -1 and 4294967295 pass and have
    // the same low 32 bits. A 64-bit property skips the check and takes the parsed number as it
    // is.
    if (T.sizeOf() <= 4 && (N < INT32_MIN || N > int64_t(UINT32_MAX)))
        throw EPropertyError(V.Line, "number " + IntToStr(N) + " out of range for " + Name);
    return N;
}

// Hands Use a pointer to V as a value of the property's type: V's own text for a string.
template <class F> void WithValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V, F Use)
{
    // Use is called once when the value fits and not at all when a check throws, so no setter sees
    // a value of the wrong kind.
    const QMetaType T = Prop.metaType();
    if (const TOrdinalAccess* Access = OrdinalAccessOf(Prop)) {
        // Sized and aligned for the widest ordinal, so that one buffer serves each width.
        alignas(int64_t) unsigned char Data[sizeof(int64_t)];
        Access->Store(Data, OrdinalFromValue(Prop, Name, V));
        return Use(static_cast<void*>(Data));
    }
    if (T.id() == QMetaType::Double || T.id() == QMetaType::Float) {
        double D = 0;
        if (V.Kind == TLayoutValue::vkInteger)
            D = double(V.IntValue);
        else if (V.Kind == TLayoutValue::vkFloat)
            D = V.FloatValue;
        else
            WrongKind(Name, V, "a number");
        // Both widths are made because the callback gets an untyped pointer: a setter of a float
        // that was given the address of a double would read the wrong bytes.
        float Single = float(D);
        return T.id() == QMetaType::Double ? Use(static_cast<void*>(&D)) : Use(static_cast<void*>(&Single));
    }
    if (T == QMetaType::fromType<std::string>()) {
        if (V.Kind != TLayoutValue::vkString) WrongKind(Name, V, "a string");
        // A setter takes its value as a const reference.
        return Use(const_cast<String*>(&V.Text));
    }
    // A checked text is String to the setter, which does the checking (and names the fault).
    if (T == QMetaType::fromType<TDateText>()) {
        if (V.Kind != TLayoutValue::vkString) WrongKind(Name, V, "a string");
        TDateText Text(V.Text);
        return Use(static_cast<void*>(&Text));
    }
    // One local list serves both property types: for a plain string vector the cast below passes
    // the address of its vector part.
    const bool Entries = T == QMetaType::fromType<TDateEntries>();
    if (Entries || T == QMetaType::fromType<std::vector<String>>()) {
        if (V.Kind != TLayoutValue::vkList) WrongKind(Name, V, "a list of strings ( ... )");
        TDateEntries Lines;
        for (const TLayoutValue& Item : V.Items) {
            if (Item.Kind != TLayoutValue::vkString) WrongKind(Name, Item, "a string in the list");
            Lines.push_back(Item.Text);
        }
        return Entries ? Use(static_cast<void*>(&Lines))
                       : Use(static_cast<void*>(static_cast<std::vector<String>*>(&Lines)));
    }
    throw EReadError(V.Line, Name + " has a type that layouts do not hold (" + T.name() + ")");
}

}  // namespace

QVariant VariantFromValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V)
{
    QVariant Result;
    // The variant makes its own copy of the value, so it stays good after WithValue's locals are
    // gone.
    WithValue(Prop, Name, V, [&](void* Data) { Result = QVariant(Prop.metaType(), Data); });
    return Result;
}

void AssignValue(QObject* Obj, const QMetaProperty& Prop, const String& Name, const TLayoutValue& V)
{
    WithValue(Prop, Name, V, [&](void* Data) { CallSetter(Obj, Prop, Data); });
}

bool PrepareValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V, TPreparedValue& Out)
{
    const QMetaType T = Prop.metaType();
    const bool Text = T == QMetaType::fromType<std::string>();
    // A type too large for the buffer is turned down before the value is looked at, so false says
    // nothing about whether the value is right; AssignValue checks it on each write. Text is let
    // through at any size, since only IsText is recorded for it.
    if (!Text && T.sizeOf() > qsizetype(sizeof Out.Data)) return false;
    WithValue(Prop, Name, V, [&](void* Data) {
        Out.IsText = Text;
        // Only as many bytes as the type has are copied, and it must happen here, because Data
        // points to a local of WithValue.
        if (!Text) std::memcpy(Out.Data, Data, size_t(T.sizeOf()));
    });
    return true;
}

std::optional<QMetaProperty> FindProperty(const QObject* Obj, const String& Name)
{
    // Reached through the reader, which checks the thread rule.
    static TNameCache<QMetaProperty> Properties;
    const QMetaObject* Meta = Obj->metaObject();
    return Properties.Find(Meta, Name, [&]() -> std::optional<QMetaProperty> {
        int Index = Meta->indexOfProperty(Name.c_str());
        // The loop runs on after a match, so the highest index wins. Qt numbers a subclass's
        // properties after its base's, which makes this the most derived one.
        if (Index < 0)
            for (int i = 0; i < Meta->propertyCount(); ++i)
                if (SameText(Meta->property(i).name(), Name)) Index = i;
        if (Index < 0) return std::nullopt;
        return Meta->property(Index);
    });
}

}  // namespace Sorvel
