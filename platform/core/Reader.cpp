/*
 * Fills an existing root component from a layout tree: it creates the children, sets properties,
 * binds references between components and then calls Loaded, undoing its work if a step throws.
 * TReader does one such read and walks the tree depth first. For a compiled-in resource the tree
 * is kept together with plans, which hold the classes, properties and values found earlier; two
 * cursors step through them in the same order as the walk. Reads may nest, and work handed to
 * AfterRead waits until the outermost one has ended.
 */
#include "sorvel/core/Streaming.h"

#include <QFile>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sorvel/core/MetaCall.h"
#include "sorvel/core/PropertyValues.h"
#include "sorvel/core/ReadPlans.h"
#include "sorvel/core/Restore.h"
#include "sorvel/core/Setters.h"

namespace Sorvel {

namespace {

// The reads running, one inside another's Loaded perhaps, and what waits for them to end.
int ReadsRunning = 0;
std::vector<std::function<void()>> WorkAfterRead;

// Good for one read: the cursors, the known names and the lists of what was made start fresh with
// the object and are not reset by Read.
class TReader {
public:
    explicit TReader(TComponent* Root, TLayoutPlans* Plans = nullptr) : FRoot(Root), FPlans(Plans) {}

    void Read(const TLayoutObject& Tree)
    {
        ++ReadsRunning;
        try {
            ReadTree(Tree);
        } catch (...) {
            // A failed read also lowers the count and runs the waiting work; otherwise later work
            // would wait for a read that is long over.
            ReadEnded();
            throw;
        }
        // Stands outside the try, so that an exception from the waiting work does not reach the
        // handler above and lower the count twice.
        ReadEnded();
    }

private:
    static void ReadEnded()
    {
        if (--ReadsRunning > 0) return;
        // Work may ask for more, to run after it.
        while (!WorkAfterRead.empty()) {
            std::vector<std::function<void()>> Work;
            // The shared list is emptied before the work runs, because that work may start a read
            // which adds to it, and adding to a vector while looping over it would break the loop.
            Work.swap(WorkAfterRead);
            for (const auto& W : Work) W();
        }
    }

    void ReadTree(const TLayoutObject& Tree)
    {
        // Checked before anything is changed, so a wrong root class needs no Undo.
        CheckRootClass(Tree);
        // A tree read before makes as many objects again, each with its field written.
        if (FPlans) {
            FCreated.reserve(FPlans->Nodes.size());
            FPointerWrites.reserve(FPlans->Nodes.size());
        }
        FRoot->SetLoading(true);
        FOldName = FRoot->Name();
        try {
            // FLine follows the node or property being worked on, so that an exception that
            // carries no line can still be reported with one.
            FLine = Tree.Line;
            if (!Tree.Name.empty()) FRoot->SetName(Tree.Name);
            ApplyProperties(FRoot, Tree);
            for (const TLayoutObject& Child : Tree.Children) CreateChild(FRoot, Child);
            ResolveReferences();
            FLine = Tree.Line;
            // Loaded comes after the references are bound, first for the root and then in order of
            // creation, so an enclosing component hears it before those inside it. The loading
            // marks are taken off only when every Loaded has returned.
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
        // Set only here, where each name in the tree has passed NewName; a read that threw proves
        // nothing about the names after the fault.
        if (FPlans) FPlans->NamesDistinct = true;
    }

    struct TCreated {
        // Becomes null when something else frees the component first, so Undo does not delete it
        // twice.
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
        // The walk up the base classes lets a layout written for a base class be read into a root
        // derived from it. Names are compared exactly, with case.
        for (const QMetaObject* Meta = FRoot->metaObject(); Meta; Meta = Meta->superClass())
            if (Tree.ClassName == ClassNameOf(*Meta)) return;
        throw EReadError(Tree.Line,
                         "the layout's root is a " + Tree.ClassName + ", which cannot be read into a " + RootClass());
    }

    // The order matters. The name is checked before anything is made, and the new component is
    // recorded at once so that Undo finds it if a later step throws. It is marked as loading
    // before it gets its name, and its parent is set before its properties. Its children come
    // last.
    void CreateChild(TComponent* Enclosing, const TLayoutObject& Node)
    {
        FLine = Node.Line;
        const TNodePlan Plan = NodePlan(Node);
        if (!Node.Name.empty() && !NewName(Node.Name))
            throw EReadError(Node.Line, "a component named " + Node.Name + " already exists");
        TComponent* C = CreateComponent(*Plan.Class, FRoot, Enclosing);
        FCreated.push_back({C, Node.Line});
        C->SetLoading(true);
        C->SetName(Node.Name);
        SetField(Node, Plan, C);
        C->SetParentComponent(Enclosing);
        ApplyProperties(C, Node);
        for (const TLayoutObject& Child : Node.Children) CreateChild(C, Child);
    }

    TNodePlan NodePlan(const TLayoutObject& Node)
    {
        const QMetaObject* Root = FRoot->metaObject();
        if (FPlans && FNodeIndex < FPlans->Nodes.size()) {
            const TNodePlan& Kept = FPlans->Nodes[FNodeIndex];
            // A kept plan counts only for the same node, by address, and the same root class. If a
            // first read failed after three nodes, the next one reuses those three and appends the
            // fourth; a plan that does not match is overwritten in its place.
            if (Kept.Node == &Node && Kept.Root == Root) {
                ++FNodeIndex;
                return Kept;
            }
        }
        TNodePlan Plan{&Node, Root, FindClass(Node.ClassName), std::nullopt};
        if (!Plan.Class) throw EReadError(Node.Line, "unknown class " + Node.ClassName);
        // The field is looked up with exact case. A property of that name which is no object
        // pointer or cannot be written is passed over without an error, and the component is
        // simply made without a field.
        if (const int Index = Node.Name.empty() ? -1 : Root->indexOfProperty(Node.Name.c_str()); Index >= 0) {
            const QMetaProperty Field = Root->property(Index);
            if (IsObjectPointer(Field.metaType()) && Field.isWritable()) Plan.Field = Field;
        }
        if (!FPlans) return Plan;
        auto& Nodes = FPlans->Nodes;
        if (FNodeIndex < Nodes.size())
            Nodes[FNodeIndex] = Plan;
        else
            Nodes.push_back(Plan);
        ++FNodeIndex;
        return Plan;
    }

    // True when no component of the root has the name yet, in any case; it has from now on.
    // The names are known from the root's components when the read began and from those it made.
    // A kept tree read before has no name twice: only the root's own components are asked.
    bool NewName(const String& Name)
    {
        if (!FNamesKnown) {
            for (QObject* Child : FRoot->children())
                if (auto* C = qobject_cast<TComponent*>(Child); C && !C->objectName().isEmpty())
                    FNames.insert(LowerCase(C->Name()));
            FNamesKnown = true;
        }
        // Nothing is inserted on this path, so FNames holds just the components the root already
        // had. For a root without any, the empty test spares lowering the case of each name.
        if (FPlans && FPlans->NamesDistinct) return FNames.empty() || !FNames.contains(LowerCase(Name));
        return FNames.insert(LowerCase(Name)).second;
    }

    // The root's published field of the object's name points to it.
    void SetField(const TLayoutObject& Node, const TNodePlan& Plan, TComponent* C)
    {
        if (!Plan.Field) return;
        const QMetaProperty& Field = *Plan.Field;
        const QMetaObject* FieldClass = Field.metaType().metaObject();
        // The setter is given a bare address and cannot tell the class, so a component of the
        // wrong class has to be stopped here.
        if (FieldClass && !C->metaObject()->inherits(FieldClass))
            throw EReadError(Node.Line, "field " + Node.Name + " of " + RootClass() + " is a " +
                                            ClassNameOf(*FieldClass) + ", not a " + Node.ClassName);
        WritePointer(FRoot, Field, C);
    }

    // Through the setter, without a variant: a pointer to any class of ours is the same pointer
    // as to its QObject.
    void WritePointer(QObject* Target, const QMetaProperty& Prop, QObject* Value)
    {
        // The setter takes the address of the pointer, not the pointer. The write is recorded only
        // after the setter has returned, so one that threw is not cleared by Undo.
        CallSetter(Target, Prop, &Value);
        FPointerWrites.push_back({Target, Prop});
    }

    void ApplyProperties(QObject* Instance, const TLayoutObject& Node)
    {
        for (const TLayoutProperty& P : Node.Properties) {
            FLine = P.Line;
            try {
                ApplyProperty(Instance, P);
            } catch (const EReadError&) {
                // These already carry their line; other exceptions get the line and the property's
                // name added below.
                throw;
            } catch (const std::exception& E) {
                // A setter refused the value.
                throw EPropertyError(P.Line, P.Name + ": " + E.what());
            }
        }
    }

    void ApplyProperty(QObject* Instance, const TLayoutProperty& P)
    {
        if (!FPlans) return (void)Apply(Instance, Resolve(Instance, P), P);
        auto& Plans = FPlans->Properties;
        // The cursor moves on for every property, whether or not its plan fits, so one stale plan
        // does not shift those after it.
        const size_t I = FPropertyIndex++;
        if (I < Plans.size() && Plans[I].Property == &P && Apply(Instance, Plans[I], P)) return;
        TPropertyPlan Plan = Resolve(Instance, P);
        if (I < Plans.size())
            Plans[I] = std::move(Plan);
        else
            Plans.push_back(std::move(Plan));
        // The result is not looked at: the plan was made a moment ago from the objects on this
        // very path.
        Apply(Instance, Plans[I], P);
    }

    // Finds the property a name stands for (Font.Name: the sub-object Font, then its Name) and
    // makes its value, or throws what is wrong with them.
    TPropertyPlan Resolve(QObject* Instance, const TLayoutProperty& P)
    {
        TPropertyPlan Plan;
        Plan.Property = &P;
        QObject* Target = Instance;
        size_t Start = 0;
        // For Font.Name the first round finds the dot at 4, looks up Font and steps into the
        // object it holds; the second starts at 5, finds no further dot and ends with Name.
        for (;;) {
            const size_t Dot = P.Name.find('.', Start);
            const String Part = P.Name.substr(Start, Dot == String::npos ? String::npos : Dot - Start);
            const auto Prop = FindProperty(Target, Part);
            if (!Prop) {
                String What = "unknown property " + P.Name + " of " + ClassNameOf(*Instance->metaObject());
                if (Target != Instance) What += " (" + ClassNameOf(*Target->metaObject()) + " has no " + Part + ")";
                throw EReadError(P.Line, What);
            }
            if (Dot == String::npos) {
                Plan.Class = Target->metaObject();
                Plan.Prop = *Prop;
                break;
            }
            const String Path = P.Name.substr(0, Dot);
            // A property that points to a component is a reference to something with a layout
            // entry of its own, so a path may not lead through it.
            if (!IsObjectPointer(Prop->metaType()) || IsComponentPointer(Prop->metaType()))
                throw EReadError(P.Line, Path + " is not a sub-object of " + ClassNameOf(*Instance->metaObject()));
            Plan.Path.push_back({Target->metaObject(), *Prop});
            Target = ReadPointer(Target, *Prop);
            if (!Target) throw EReadError(P.Line, Path + " is not assigned");
            Start = Dot + 1;
        }
        const QMetaType T = Plan.Prop.metaType();
        // Events and component references depend on the root being read and are worked out by
        // Assign each time. A read-only property is left to Assign too, which throws the fitting
        // message.
        if (Plan.Prop.isWritable() && T != QMetaType::fromType<TNotifyEvent>() && !IsComponentPointer(T))
            Plan.Prepared = PrepareValue(Plan.Prop, P.Name, P.Value, Plan.Value);
        return Plan;
    }

    // Writes the property by its plan; false when the objects on the way are not of the classes
    // it was made for.
    bool Apply(QObject* Instance, const TPropertyPlan& Plan, const TLayoutProperty& P)
    {
        QObject* Target = Instance;
        // Dot serves the message only: it moves on one dot per step, so that for Font.Name a
        // missing object is reported as Font.
        size_t Dot = 0;
        for (const TPathStep& Step : Plan.Path) {
            if (Target->metaObject() != Step.Class) return false;
            Target = ReadPointer(Target, Step.Prop);
            Dot = P.Name.find('.', Dot + 1);
            if (!Target) throw EReadError(P.Line, P.Name.substr(0, Dot) + " is not assigned");
        }
        // The class must be exactly the one planned for. Both such tests come before the write, so
        // false means that nothing was changed and the caller may resolve the property anew.
        if (Target->metaObject() != Plan.Class) return false;
        if (Plan.Prepared)
            CallSetter(Target, Plan.Prop, Plan.Value.Argument(P.Value));
        else
            Assign(Target, Plan.Prop, P);
        return true;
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
                    // The handler is looked up in the root, whichever object has the event. The
                    // exception for a missing method is replaced by one with the line and the
                    // property's name.
                    Event = TNotifyEvent(FRoot, V.Text);
                } catch (const Exception&) {
                    throw EReadError(V.Line, "unknown method " + V.Text + " of " + RootClass() + " for " + P.Name);
                }
            }
            CallSetter(Target, Prop, &Event);
            return;
        }
        if (IsComponentPointer(T)) {
            if (V.Kind != TLayoutValue::vkIdent) WrongKind(P.Name, V, "a component name");
            // Nil needs no lookup and is written at once; a name waits in FReferences, since its
            // component may come later in the layout.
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
        // Many references are looked up in a table of the root's components, made once:
        // FindComponent's walk for each would make a layout of many references quadratic.
        std::unordered_map<String, TComponent*> ByName;
        // With up to four references the table stays empty and each name goes to FindComponent.
        // From five on it is filled, and FindComponent is asked only for names it lacks.
        if (FReferences.size() > 4)
            for (int i = 0; i < FRoot->ComponentCount(); ++i)
                ByName.emplace(LowerCase(FRoot->Components(i)->Name()), FRoot->Components(i));
        const auto Find = [&](const String& Name) {
            // The root is not among its own components, so its name is compared separately, and
            // first.
            if (SameText(Name, FRoot->Name())) return static_cast<TComponent*>(FRoot);
            const auto Named = ByName.find(LowerCase(Name));
            return Named != ByName.end() ? Named->second : FRoot->FindComponent(Name);
        };
        for (const TReference& R : FReferences) {
            FLine = R.Line;
            TComponent* Found = Find(R.ComponentName);
            if (!Found) throw EReadError(R.Line, "unknown component " + R.ComponentName + " for " + R.PropName);
            const QMetaObject* Wanted = R.Prop.metaType().metaObject();
            // As with fields, the setter cannot check the class of what it is given.
            if (!Found->metaObject()->inherits(Wanted))
                throw EReadError(R.Line, R.ComponentName + " is a " + ClassNameOf(*Found->metaObject()) + ", but " +
                                             R.PropName + " takes a " + ClassNameOf(*Wanted));
            // The target may have been freed since the reference was noted; its name is still
            // checked, but nothing is written.
            if (R.Target) WritePointer(R.Target, R.Prop, Found);
        }
    }

    // Clears every pointer written, then frees what was created, newest first.
    void Undo()
    {
        // Pointers go first, while the components still exist, so that no field or reference is
        // left pointing to a freed one. They are set to null and not to what they held before, and
        // plain values already written to the root stay.
        for (auto It = FPointerWrites.rbegin(); It != FPointerWrites.rend(); ++It) {
            if (!It->Target) continue;
            try {
                WriteProperty(It->Target, It->Prop, QVariant(It->Prop.metaType()));
            } catch (...) {
                // Nothing more can be done for a setter that refuses nil while unwinding.
            }
        }
        // Newest first takes inner components before the ones that enclose them; deleting a
        // pointer that has become null does nothing.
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
    TLayoutPlans* FPlans;
    size_t FNodeIndex = 0, FPropertyIndex = 0;
};
}  // namespace

// Runs Work at once when no read is running, otherwise after the outermost one has ended, even if
// that read failed.
void AfterRead(std::function<void()> Work)
{
    CheckApplicationThread();
    if (ReadsRunning > 0)
        WorkAfterRead.push_back(std::move(Work));
    else
        Work();
}

void ReadComponent(TComponent* Root, const TLayoutObject& Tree)
{
    CheckApplicationThread();
    TReader(Root).Read(Tree);
}

void ReadComponent(TComponent* Root, const String& Text) { ReadComponent(Root, ParseLayout(Text)); }

void ReadComponentResource(TComponent* Root, const String& ResourceName)
{
    // A compiled-in layout never changes: it is parsed once, and every form made from it
    // afterwards is built from the same tree and the plans its first read made.
    CheckApplicationThread();
    // A read may start one of another resource, which adds an entry here. A std::map leaves its
    // other entries where they are, so Plans below and the node addresses held in the plans stay
    // good.
    static std::map<String, TKeptLayout> Kept;
    auto Found = Kept.find(ResourceName);
    if (Found == Kept.end()) {
        QFile File(QString::fromStdString(ResourceName));
        // Only paths into Qt's resources are taken, since a file on disk could change after its
        // tree was kept.
        if (!ResourceName.starts_with(":/") || !File.open(QIODevice::ReadOnly))
            throw Exception("Layout resource " + ResourceName + " not found");
        // Parsing comes before the entry is made, so a layout that fails to parse is not kept.
        Found = Kept.emplace(ResourceName, TKeptLayout{ParseLayout(File.readAll().toStdString()), {}}).first;
    }
    TLayoutPlans& Plans = Found->second.Plans;
    // A setter or a Loaded may ask for the same resource again. The inner read uses the tree
    // without the plans, because it would otherwise change the vectors the outer read is working
    // through.
    if (Plans.InUse) return ReadComponent(Root, Found->second.Tree);
    const TRestore<bool> InUse(Plans.InUse, true);
    TReader(Root, &Plans).Read(Found->second.Tree);
}

}  // namespace Sorvel
