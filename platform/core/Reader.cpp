#include "sorvel/core/Streaming.h"

#include <QFile>
#include <QPointer>
#include <map>
#include <unordered_set>

#include "sorvel/core/MetaCall.h"
#include "sorvel/core/PropertyValues.h"
#include "sorvel/core/Setters.h"

namespace Sorvel {

namespace {

class TReader {
public:
    explicit TReader(TComponent* Root) : FRoot(Root) {}

    void Read(const TLayoutObject& Tree)
    {
        CheckRootClass(Tree);
        FRoot->SetLoading(true);
        FOldName = FRoot->Name();
        try {
            FLine = Tree.Line;
            if (!Tree.Name.empty()) FRoot->SetName(Tree.Name);
            ApplyProperties(FRoot, Tree);
            for (const TLayoutObject& Child : Tree.Children) CreateChild(FRoot, Child);
            ResolveReferences();
            FLine = Tree.Line;
            FRoot->Loaded();
            for (const TCreated& C : FCreated) {
                FLine = C.Line;
                C.Component->Loaded();
            }
        } catch (const EReadError&) {
            Undo();
            throw;
        } catch (const std::exception& E) {
            Undo();
            throw EReadError(FLine, E.what());
        }
        FRoot->SetLoading(false);
        for (const TCreated& C : FCreated) C.Component->SetLoading(false);
    }

private:
    struct TCreated {
        QPointer<TComponent> Component;
        int Line;
    };
    struct TPointerWrite {
        QPointer<QObject> Target;
        QMetaProperty Prop;
    };
    struct TReference {
        QPointer<QObject> Target;
        QMetaProperty Prop;
        String PropName, ComponentName;
        int Line;
    };

    String RootClass() const { return ClassNameOf(*FRoot->metaObject()); }

    void CheckRootClass(const TLayoutObject& Tree) const
    {
        for (const QMetaObject* Meta = FRoot->metaObject(); Meta; Meta = Meta->superClass())
            if (Tree.ClassName == ClassNameOf(*Meta)) return;
        throw EReadError(Tree.Line,
                         "the layout's root is a " + Tree.ClassName + ", which cannot be read into a " + RootClass());
    }

    void CreateChild(TComponent* Enclosing, const TLayoutObject& Node)
    {
        FLine = Node.Line;
        if (!FindClass(Node.ClassName)) throw EReadError(Node.Line, "unknown class " + Node.ClassName);
        if (!Node.Name.empty() && !NewName(Node.Name))
            throw EReadError(Node.Line, "a component named " + Node.Name + " already exists");
        TComponent* C = CreateComponent(Node.ClassName, FRoot, Enclosing);
        FCreated.push_back({C, Node.Line});
        C->SetLoading(true);
        C->SetName(Node.Name);
        SetField(Node, C);
        C->SetParentComponent(Enclosing);
        ApplyProperties(C, Node);
        for (const TLayoutObject& Child : Node.Children) CreateChild(C, Child);
    }

    // True when no component of the root has the name yet, in any case; it has from now on.
    // The names are known from the root's components when the read began and from those it made.
    bool NewName(const String& Name)
    {
        if (!FNamesKnown) {
            for (QObject* Child : FRoot->children())
                if (auto* C = qobject_cast<TComponent*>(Child); C && !C->objectName().isEmpty())
                    FNames.insert(LowerCase(C->Name()));
            FNamesKnown = true;
        }
        return FNames.insert(LowerCase(Name)).second;
    }

    // The root's published field of the object's name points to it.
    void SetField(const TLayoutObject& Node, TComponent* C)
    {
        if (Node.Name.empty()) return;
        const int Index = FRoot->metaObject()->indexOfProperty(Node.Name.c_str());
        if (Index < 0) return;
        const QMetaProperty Field = FRoot->metaObject()->property(Index);
        if (!IsObjectPointer(Field.metaType()) || !Field.isWritable()) return;
        const QMetaObject* FieldClass = Field.metaType().metaObject();
        if (FieldClass && !C->metaObject()->inherits(FieldClass))
            throw EReadError(Node.Line, "field " + Node.Name + " of " + RootClass() + " is a " +
                                            ClassNameOf(*FieldClass) + ", not a " + Node.ClassName);
        WritePointer(FRoot, Field, C);
    }

    void WritePointer(QObject* Target, const QMetaProperty& Prop, QObject* Value)
    {
        WriteProperty(Target, Prop, QVariant(Prop.metaType(), &Value));
        FPointerWrites.push_back({Target, Prop});
    }

    void ApplyProperties(QObject* Instance, const TLayoutObject& Node)
    {
        for (const TLayoutProperty& P : Node.Properties) {
            FLine = P.Line;
            try {
                ApplyProperty(Instance, P);
            } catch (const EReadError&) {
                throw;
            } catch (const std::exception& E) {
                // A setter refused the value.
                throw EReadError(P.Line, P.Name + ": " + E.what());
            }
        }
    }

    void ApplyProperty(QObject* Instance, const TLayoutProperty& P)
    {
        // Font.Name: read the sub-object Font, then set its Name.
        QObject* Target = Instance;
        size_t Start = 0;
        for (;;) {
            const size_t Dot = P.Name.find('.', Start);
            const String Part = P.Name.substr(Start, Dot == String::npos ? String::npos : Dot - Start);
            const auto Prop = FindProperty(Target, Part);
            if (!Prop) {
                String What = "unknown property " + P.Name + " of " + ClassNameOf(*Instance->metaObject());
                if (Target != Instance) What += " (" + ClassNameOf(*Target->metaObject()) + " has no " + Part + ")";
                throw EReadError(P.Line, What);
            }
            if (Dot == String::npos) return Assign(Target, *Prop, P);
            const String Path = P.Name.substr(0, Dot);
            if (!IsObjectPointer(Prop->metaType()) || IsComponentPointer(Prop->metaType()))
                throw EReadError(P.Line, Path + " is not a sub-object of " + ClassNameOf(*Instance->metaObject()));
            Target = ReadPointer(Target, *Prop);
            if (!Target) throw EReadError(P.Line, Path + " is not assigned");
            Start = Dot + 1;
        }
    }

    void Assign(QObject* Target, const QMetaProperty& Prop, const TLayoutProperty& P)
    {
        const QMetaType T = Prop.metaType();
        const TLayoutValue& V = P.Value;
        if (!Prop.isWritable()) {
            if (IsObjectPointer(T) && !IsComponentPointer(T))
                throw EReadError(P.Line, P.Name + " is an object: set its properties as " + P.Name + ".<Name>");
            throw EReadError(P.Line, "property " + P.Name + " is read-only");
        }
        if (T == QMetaType::fromType<TNotifyEvent>()) {
            if (V.Kind != TLayoutValue::vkIdent) WrongKind(P.Name, V, "a method name");
            TNotifyEvent Event;
            if (!SameText(V.Text, "nil")) {
                try {
                    Event = TNotifyEvent(FRoot, V.Text);
                } catch (const Exception&) {
                    throw EReadError(V.Line, "unknown method " + V.Text + " of " + RootClass() + " for " + P.Name);
                }
            }
            WriteProperty(Target, Prop, QVariant::fromValue(Event));
            return;
        }
        if (IsComponentPointer(T)) {
            if (V.Kind != TLayoutValue::vkIdent) WrongKind(P.Name, V, "a component name");
            if (SameText(V.Text, "nil"))
                WritePointer(Target, Prop, nullptr);
            else
                FReferences.push_back({Target, Prop, P.Name, V.Text, V.Line});
            return;
        }
        AssignValue(Target, Prop, P.Name, V);
    }

    // References are bound once every object exists, so they may point forward.
    void ResolveReferences()
    {
        for (const TReference& R : FReferences) {
            FLine = R.Line;
            TComponent* Found =
                SameText(R.ComponentName, FRoot->Name()) ? FRoot : FRoot->FindComponent(R.ComponentName);
            if (!Found) throw EReadError(R.Line, "unknown component " + R.ComponentName + " for " + R.PropName);
            const QMetaObject* Wanted = R.Prop.metaType().metaObject();
            if (!Found->metaObject()->inherits(Wanted))
                throw EReadError(R.Line, R.ComponentName + " is a " + ClassNameOf(*Found->metaObject()) + ", but " +
                                             R.PropName + " takes a " + ClassNameOf(*Wanted));
            if (R.Target) WritePointer(R.Target, R.Prop, Found);
        }
    }

    // Clears every pointer written, then frees what was created, newest first.
    void Undo()
    {
        for (auto It = FPointerWrites.rbegin(); It != FPointerWrites.rend(); ++It) {
            if (!It->Target) continue;
            try {
                WriteProperty(It->Target, It->Prop, QVariant(It->Prop.metaType()));
            } catch (...) {
                // Nothing more can be done for a setter that refuses nil while unwinding.
            }
        }
        for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete It->Component.data();
        FCreated.clear();
        FRoot->SetName(FOldName);
        FRoot->SetLoading(false);
    }

    TComponent* FRoot;
    String FOldName;
    int FLine = 1;
    std::vector<TCreated> FCreated;
    std::vector<TPointerWrite> FPointerWrites;
    std::vector<TReference> FReferences;
    std::unordered_set<String> FNames;  // in LowerCase, as SameText compares
    bool FNamesKnown = false;
};
}  // namespace

void ReadComponent(TComponent* Root, const TLayoutObject& Tree)
{
    CheckApplicationThread();
    TReader(Root).Read(Tree);
}

void ReadComponent(TComponent* Root, const String& Text) { ReadComponent(Root, ParseLayout(Text)); }

void ReadComponentResource(TComponent* Root, const String& ResourceName)
{
    // A compiled-in layout never changes: it is parsed once, and every form made from it
    // afterwards is built from the same tree.
    CheckApplicationThread();
    static std::map<String, TLayoutObject> Parsed;
    auto Found = Parsed.find(ResourceName);
    if (Found == Parsed.end()) {
        QFile File(QString::fromStdString(ResourceName));
        if (!ResourceName.starts_with(":/") || !File.open(QIODevice::ReadOnly))
            throw Exception("Layout resource " + ResourceName + " not found");
        Found = Parsed.emplace(ResourceName, ParseLayout(File.readAll().toStdString())).first;
    }
    ReadComponent(Root, Found->second);
}

}  // namespace Sorvel
