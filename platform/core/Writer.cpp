/*
 * Turns a component and what it owns into layout text. The constructor sorts the owned components
 * by the parent they will be written under, and Run then descends from the root, appending each
 * object's header, properties and children to one string. Each property is first asked whether it
 * is stored, then formatted by its type and compared with its declared default where that applies.
 * Defaults go through the layout parser, so both sides of a comparison have the property's type.
 */
#include "sorvel/core/Streaming.h"

#include <map>
#include <optional>

#include "sorvel/core/MetaCall.h"
#include "sorvel/core/PropertyValues.h"
#include "sorvel/layout/LayoutText.h"

namespace Sorvel {

namespace {

class TWriter {
public:
    explicit TWriter(TComponent* Root) : FRoot(Root)
    {
        // Each owned component goes inside its parent component when Root owns that too.
        for (int i = 0; i < Root->ComponentCount(); ++i) {
            TComponent* C = Root->Components(i);
            TComponent* Parent = C->GetParentComponent();
            // Object reaches only what hangs below Root, so a component filed under a parent
            // outside that tree would be missing from the text.
            if (!Parent || (Parent != Root && Parent->Owner() != Root)) Parent = Root;
            // Siblings keep the order of the owner's list.
            FNested[Parent].push_back(C);
        }
    }

    String Run()
    {
        // The text is appended to FOut, so a writer serves for one Run.
        Object(FRoot, 0);
        return FOut;
    }

private:
    void Line(int Indent, const String& Text) { FOut += String(2 * Indent, ' ') + Text + "\n"; }

    void Object(TComponent* C, int Indent)
    {
        const String Class = ClassNameOf(*C->metaObject());
        Line(Indent, "object " + (C->Name().empty() ? Class : C->Name() + ": " + Class));
        Properties(C, "", Indent + 1, 0);
        // The lookup adds an empty entry for a childless component. The recursion adds entries
        // while this loop runs, which std::map allows: its references survive insertion.
        for (TComponent* Child : FNested[C]) Object(Child, Indent + 1);
        Line(Indent, "end");
    }

    void Properties(QObject* Obj, const String& Prefix, int Indent, int Depth)
    {
        const QMetaObject* Meta = Obj->metaObject();
        // A property that sets others (a button's Kind) goes first, so that the lines after it,
        // as the reader applies them, override what it set.
        const int FirstInfo = Meta->indexOfClassInfo("WrittenFirst");
        // Also -1 when the class info names no property; then nothing is written ahead and the
        // loop below skips nothing.
        const int First = FirstInfo < 0 ? -1 : Meta->indexOfProperty(Meta->classInfo(FirstInfo).value());
        if (First >= 0) StoredProperty(Obj, Meta->property(First), Prefix, Indent, Depth);
        // Starts after QObject's own objectName, since the name already stands in the object's
        // header line.
        for (int i = QObject::staticMetaObject.propertyCount(); i < Meta->propertyCount(); ++i)
            if (i != First) StoredProperty(Obj, Meta->property(i), Prefix, Indent, Depth);
    }

    // A property whose "Is<Property>Explicit" says true is written even at its declared default:
    // a value that another property sets otherwise (a kind's caption) must be said to hold.
    void StoredProperty(QObject* Obj, const QMetaProperty& Prop, const String& Prefix, int Indent, int Depth)
    {
        if (!Prop.isStored() || !Prop.isReadable()) return;
        const String Name = Prop.name();
        if (InvokeBoolMethod(Obj, "Is" + Name + "Stored") == false) return;
        Property(Obj, Prop, Prefix, Indent, Depth, InvokeBoolMethod(Obj, "Is" + Name + "Explicit") == true);
    }

    // The declared default, as the reader would read it; nullopt when none is declared.
    static std::optional<QVariant> DeclaredDefault(QObject* Obj, const QMetaProperty& Prop, const String& Name)
    {
        const QMetaObject* Meta = Obj->metaObject();
        // The lookup includes inherited class infos, and a derived class's entry is found before
        // its base's.
        const int Index = Meta->indexOfClassInfo(("Default." + String(Prop.name())).c_str());
        if (Index < 0) return std::nullopt;
        const String Text = Meta->classInfo(Index).value();
        try {
            return VariantFromValue(Prop, Name, ParseValue(Text));
        } catch (const EReadError& E) {
            throw Exception("Bad default '" + Text + "' for " + Name + " in " + ClassNameOf(*Meta) + ": " +
                            E.Message());
        }
    }

    void Property(QObject* Obj, const QMetaProperty& Prop, const String& Prefix, int Indent, int Depth, bool Always)
    {
        const QMetaType T = Prop.metaType();
        const String Name = Prefix + Prop.name();
        const QVariant Value = ReadProperty(Obj, Prop);
        if (IsComponentPointer(T)) {
            QObject* Target = PointerValue(Value);
            // A component without a name cannot be referred to.
            if (Target && !Target->objectName().isEmpty() && Prop.isWritable())
                Line(Indent, Name + " = " + Target->objectName().toStdString());
            return;
        }
        // The lines keep their indent because the prefix carries the nesting, as in Font.Size. The
        // depth limit ends the descent when sub-objects lead back to each other.
        if (IsObjectPointer(T)) {
            // A sub-object: its properties by the same rules, as Name.Property.
            if (QObject* Sub = PointerValue(Value); Sub && Depth < 8) Properties(Sub, Name + ".", Indent, Depth + 1);
            return;
        }
        // Tested only after sub-objects, which are written through their own properties even when
        // the pointer itself is read-only.
        if (!Prop.isWritable()) return;
        // With Always there is no default to compare with, so the tests below cannot leave the
        // value out on that account.
        const auto Default = Always ? std::nullopt : DeclaredDefault(Obj, Prop, Name);
        String Text;
        if (IsOrdinal(Prop)) {
            const int64_t N = LoadOrdinal(T, Value.constData());
            if (Default && N == LoadOrdinal(T, Default->constData())) return;
            if (Prop.isEnumType() && Prop.enumerator().isFlag()) {
                const QMetaEnum E = Prop.enumerator();
                // Each key whose bits are all set is listed, combined keys too: with A=1, B=2 and
                // AB=3, a value of 3 gives [A, B, AB]. A key of zero is skipped, so 0 gives [].
                String Set;
                for (int k = 0; k < E.keyCount(); ++k)
                    if (E.value(k) != 0 && (N & E.value(k)) == E.value(k))
                        Set += (Set.empty() ? "" : ", ") + String(E.key(k));
                Text = "[" + Set + "]";
            } else if (Prop.isEnumType()) {
                // A value without a key is written as its number.
                const char* Key = Prop.enumerator().valueToKey(int(N));
                Text = Key ? Key : IntToStr(N);
            } else if (T.id() == QMetaType::Bool) {
                Text = N ? "True" : "False";
            } else {
                Text = IntToStr(N);
            }
        } else if (T.id() == QMetaType::Double || T.id() == QMetaType::Float) {
            const double D = Value.toDouble();
            if (Default && D == Default->toDouble()) return;
            Text = FloatText(D);
        } else if (T == QMetaType::fromType<std::string>() || T == QMetaType::fromType<TDateText>()) {
            const String S = Value.value<std::string>();
            // Without a declared default, empty text counts as the default. With one, say OK, an
            // empty text differs and is written.
            if (!Always && (Default ? S == Default->value<std::string>() : S.empty())) return;
            Text = QuotedString(S);
        } else if (T == QMetaType::fromType<TNotifyEvent>()) {
            const auto Event = Value.value<TNotifyEvent>();
            if (!Event) return;
            Text = Event.MethodName();
        } else if (T == QMetaType::fromType<std::vector<String>>() || T == QMetaType::fromType<TDateEntries>()) {
            const auto Lines = Value.value<std::vector<String>>();
            if (Lines.empty()) return;
            Text = "(";
            for (const String& L : Lines) Text += "\n" + String(2 * (Indent + 1), ' ') + QuotedString(L);
            Text += ")";
        } else {
            // Reached even when the value equals its default; the exception abandons the whole
            // text.
            throw Exception("Cannot store " + Name + " of " + ClassNameOf(*Obj->metaObject()) + ": type " + T.name());
        }
        Line(Indent, Name + " = " + Text);
    }

    TComponent* FRoot;
    std::map<TComponent*, std::vector<TComponent*>> FNested;
    String FOut;
};

}  // namespace

String WriteComponent(TComponent* Root)
{
    CheckApplicationThread();
    return TWriter(Root).Run();
}

}  // namespace Sorvel
