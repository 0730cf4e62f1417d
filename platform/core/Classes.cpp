#include "sorvel/core/Classes.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDate>
#include <QMetaMethod>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <map>
#include <unistd.h>

#include "sorvel/runtime/DateText.h"
#include <utility>

#include "sorvel/core/MetaCall.h"
#include "sorvel/core/Restore.h"
#include "sorvel/core/Setters.h"

namespace Sorvel {

// Data must not be null. The parameter is part of the signature sought: "OkClick" is looked up as
// "OkClick(TObject*)", so a method without it is not found.
TNotifyEvent::TNotifyEvent(TObject* Data, const String& MethodName) : FData(Data)
{
    CheckApplicationThread();
    static TNameCache<int> Methods;
    const QMetaObject* Meta = Data->metaObject();
    const std::optional<int> Index = Methods.Find(Meta, MethodName, [&]() -> std::optional<int> {
        const int I = Meta->indexOfMethod((MethodName + "(TObject*)").c_str());
        return I < 0 ? std::nullopt : std::optional<int>(I);
    });
    if (!Index) throw Exception("Method '" + MethodName + "' not found in " + ClassNameOf(*Meta));
    FIndex = *Index;
}

String TNotifyEvent::MethodName() const
{
    // FData is a QPointer and turns null when its object is destroyed, so an event that outlives
    // its target has no name and calls nothing.
    if (!*this) return {};
    return FData->metaObject()->method(FIndex).name().toStdString();
}

void TNotifyEvent::operator()(TObject* Sender) const
{
    if (!*this) return;
    InvokeMethod(FData, FIndex, &Sender);
}

uint64_t WorkDone[int(TWork::Count_)] = {};

uint64_t NewListVersion()
{
    static uint64_t Last = 0;  // lists belong to the application's thread
    return ++Last;
}

TComponent::TComponent(TComponent* AOwner) : QObject(AOwner)
{
    // QObject's own notice of the new child came while it was no component yet.
    if (AOwner) AOwner->FComponents.Append(this);
    if (AOwner && AOwner->ComponentState().Contains(csDesigning)) FComponentState.Include(csDesigning);
    // Made by the reader for a root it is reading: the component's constructor then leaves
    // its font and hint to Loaded, like the values read after it.
    if (AOwner && AOwner->ComponentState().Contains(csLoading)) FComponentState.Include(csLoading);
}

TComponent::~TComponent()
{
    // An owner already past its own destructor has no list left, and is no TComponent any more.
    TComponent* AOwner = Owner();
    if (AOwner) AOwner->FComponents.Remove(this);
    // As in the class library, the owner's published field of this name is cleared, so that no
    // form field points to a freed control; not while the owner frees all it owns.
    if (!AOwner || AOwner->ComponentState().Contains(csDestroying) || objectName().isEmpty()) return;
    const QMetaObject* Meta = AOwner->metaObject();
    const int Index = Meta->indexOfProperty(objectName().toUtf8().constData());
    if (Index < 0) return;
    const QMetaProperty Field = Meta->property(Index);
    if (!IsObjectPointer(Field.metaType()) || !Field.isWritable()) return;
    if (PointerValue(ReadProperty(AOwner, Field)) != this) return;
    WriteProperty(AOwner, Field, QVariant(Field.metaType()));
}

TComponent* TComponent::Owner() const { return qobject_cast<TComponent*>(parent()); }

String TComponent::Name() const { return objectName().toStdString(); }

void TComponent::SetName(const String& Value)
{
    SetterBoundary([&] {
        if (!Value.empty() && !IsValidIdent(Value))
            throw Exception("Component name '" + Value + "' is not a valid identifier");
        setObjectName(QString::fromStdString(Value));
    });
}

void TComponent::SetDesigning(bool Value)
{
    if (Value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    // Owned components follow, each passing the value on to its own; SetLoading changes this
    // component alone.
    for (int i = 0; i < ComponentCount(); ++i) Components(i)->SetDesigning(Value);
}

void TComponent::SetLoading(bool Value)
{
    if (Value)
        FComponentState.Include(csLoading);
    else
        FComponentState.Exclude(csLoading);
}

void TComponent::childEvent(QChildEvent* Event)
{
    QObject::childEvent(Event);
    // A child being made or freed is no component at this point: those take care of the list
    // in TComponent's constructor and destructor.
    auto* C = qobject_cast<TComponent*>(Event->child());
    if (!C) return;
    if (Event->removed())
        FComponents.Remove(C);
    else if (Event->added() && FComponents.IndexOf(C) < 0)
        FComponents.Append(C);
}

TComponent* TComponent::FindComponent(const String& AName) const
{
    const QString Wanted = QString::fromStdString(AName);
    for (TComponent* C : FComponents)
        if (C->objectName().compare(Wanted, Qt::CaseInsensitive) == 0) return C;
    return nullptr;
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded() {}

namespace {
// A plain pointer, so that it is set before any constructor of a static object runs.
TExceptionHandler ExceptionHandler = nullptr;

// Runs inside SafeCall's catch clauses, so a handler that throws would send its exception out of
// the boundary.
void Report(const std::exception& E)
{
    if (ExceptionHandler)
        ExceptionHandler(E);
    else
        std::fprintf(stderr, "%s\n", E.what());
}
}  // namespace

void SetExceptionHandler(TExceptionHandler Handler) { ExceptionHandler = Handler; }

void SafeCall(TCallRef Fn)
{
    try {
        Fn();
    } catch (const std::exception& E) {
        Report(E);
    } catch (...) {
        Report(Exception("Unknown exception"));
    }
}

void CallEvent(const TNotifyEvent& Event, TObject* Sender)
{
    if (Event) SafeCall([&] { Event(Sender); });
}

void PostCall(TObject* Context, std::function<void()> Call)
{
    QMetaObject::invokeMethod(
        Context, [Call = std::move(Call)] { SafeCall(Call); }, Qt::QueuedConnection);
}

void CheckApplicationThread()
{
    // Qt makes the application on the main thread; before it exists, that is the thread.
    thread_local const bool OnMainThread = gettid() == getpid();
    const QCoreApplication* App = QCoreApplication::instance();
    if (App ? QThread::currentThread() != App->thread() : !OnMainThread)
        throw EThreadError("Forms and dialogs can only be used from the thread that runs the application");
}

namespace {
std::map<String, const QMetaObject*>& ClassTable()
{
    CheckApplicationThread();
    static std::map<String, const QMetaObject*> Table;
    return Table;
}
}  // namespace

// Cuts after the last "::": in "Sorvel::TEdit" it stands at 6, so the name starts at 8.
String ClassNameOf(const QMetaObject& Meta)
{
    const String Name = Meta.className();
    const size_t Scope = Name.rfind("::");
    return Scope == String::npos ? Name : Name.substr(Scope + 2);
}

namespace {
// What a checked text converts from: each conversion fails for a value the property refuses.
bool CheckedDate(const String& Text, TDateText& Out)
{
    TDateTime Date = 0;
    if (!Text.empty() && !TryIsoDate(Text, Date)) return false;
    Out = TDateText(Text);
    return true;
}

bool CheckedEntries(const std::vector<String>& Entries, TDateEntries& Out)
{
    TDateTime Date = 0;
    String Note;
    for (const String& Entry : Entries)
        if (!TryDateEntry(Entry, Date, Note)) return false;
    Out = TDateEntries(Entries);
    return true;
}

void RegisterCheckedConversions()
{
    using Check = std::function<bool(const void*, void*)>;
    auto Register = [](QMetaType From, QMetaType To, Check Convert) {
        QMetaType::registerConverterFunction(Convert, From, To);
    };
    const QMetaType Text = QMetaType::fromType<String>(), Date = QMetaType::fromType<TDateText>(),
                    Lines = QMetaType::fromType<std::vector<String>>(), Entries = QMetaType::fromType<TDateEntries>();
    // Out: plain text and Qt's types, always.
    Register(Date, Text, [](const void* F, void* T) {
        *static_cast<String*>(T) = *static_cast<const TDateText*>(F);
        return true;
    });
    Register(Date, QMetaType::fromType<QString>(), [](const void* F, void* T) {
        *static_cast<QString*>(T) = QString::fromStdString(*static_cast<const TDateText*>(F));
        return true;
    });
    Register(Date, QMetaType::fromType<QDate>(), [Text](const void* F, void* T) {
        return QMetaType::convert(Text, static_cast<const String*>(static_cast<const TDateText*>(F)),
                                  QMetaType::fromType<QDate>(), T);
    });
    Register(Entries, Lines, [](const void* F, void* T) {
        *static_cast<std::vector<String>*>(T) = *static_cast<const TDateEntries*>(F);
        return true;
    });
    Register(Entries, QMetaType::fromType<QStringList>(), [](const void* F, void* T) {
        QStringList List;
        for (const String& S : *static_cast<const TDateEntries*>(F)) List.append(QString::fromStdString(S));
        *static_cast<QStringList*>(T) = List;
        return true;
    });
    // In: only what the property takes.
    Register(Text, Date, [](const void* F, void* T) {
        return CheckedDate(*static_cast<const String*>(F), *static_cast<TDateText*>(T));
    });
    Register(QMetaType::fromType<QString>(), Date, [](const void* F, void* T) {
        return CheckedDate(static_cast<const QString*>(F)->toStdString(), *static_cast<TDateText*>(T));
    });
    Register(QMetaType::fromType<QDate>(), Date, [Text](const void* F, void* T) {
        String S;
        return QMetaType::convert(QMetaType::fromType<QDate>(), F, Text, &S) &&
               CheckedDate(S, *static_cast<TDateText*>(T));
    });
    Register(Lines, Entries, [](const void* F, void* T) {
        return CheckedEntries(*static_cast<const std::vector<String>*>(F), *static_cast<TDateEntries*>(T));
    });
    Register(QMetaType::fromType<QStringList>(), Entries, [](const void* F, void* T) {
        std::vector<String> V;
        for (const QString& S : *static_cast<const QStringList*>(F)) V.push_back(S.toStdString());
        return CheckedEntries(V, *static_cast<TDateEntries*>(T));
    });
}

// So that QObject::setProperty and property() take and give Qt's own types for ours: text as
// QString, lists of text as QStringList, and an ISO date text as QDate (a date property is text).
// A date outside years 1 to 9999 has no such text: converting it fails, so setProperty refuses it.
void RegisterQtConversions()
{
    QMetaType::registerConverter<String, QString>([](const String& S) { return QString::fromStdString(S); });
    QMetaType::registerConverter<QString, String>([](const QString& S) { return S.toStdString(); });
    QMetaType::registerConverter<std::vector<String>, QStringList>([](const std::vector<String>& V) {
        QStringList List;
        List.reserve(qsizetype(V.size()));
        for (const String& S : V) List.append(QString::fromStdString(S));
        return List;
    });
    QMetaType::registerConverter<QStringList, std::vector<String>>([](const QStringList& List) {
        std::vector<String> V;
        V.reserve(size_t(List.size()));
        for (const QString& S : List) V.push_back(S.toStdString());
        return V;
    });
    QMetaType::registerConverterFunction(
        [](const void* From, void* To) {
            const QDate& D = *static_cast<const QDate*>(From);
            if (!D.isValid() || D.year() < 1 || D.year() > 9999) return false;
            *static_cast<String*>(To) = D.toString(Qt::ISODate).toStdString();
            return true;
        },
        QMetaType::fromType<QDate>(), QMetaType::fromType<String>());
    // Empty text is no date (a limit not set); any other text must be exactly YYYY-MM-DD.
    QMetaType::registerConverterFunction(
        [](const void* From, void* To) {
            const String& S = *static_cast<const String*>(From);
            if (S.empty()) return true;
            const QDate D = QDate::fromString(QString::fromStdString(S), Qt::ISODate);
            if (S.size() != 10 || !D.isValid()) return false;
            *static_cast<QDate*>(To) = D;
            return true;
        },
        QMetaType::fromType<String>(), QMetaType::fromType<QDate>());
    RegisterCheckedConversions();
}
}  // namespace

void RegisterClass(const QMetaObject& Meta)
{
    static const bool Converters = (RegisterQtConversions(), true);
    (void)Converters;
    ClassTable()[ClassNameOf(Meta)] = &Meta;
}

const QMetaObject* FindClass(const String& ClassName)
{
    auto It = ClassTable().find(ClassName);
    return It == ClassTable().end() ? nullptr : It->second;
}

namespace {
// Set while CreateComponent runs a constructor (on the application's thread, as it checks).
TComponent* ParentOfNew = nullptr;
}  // namespace

// Emptied on the first call, so components that the constructor itself makes later do not take the
// parent for theirs.
TComponent* TakeCreationParent() { return std::exchange(ParentOfNew, nullptr); }

TComponent* CreateComponent(const String& ClassName, TComponent* AOwner, TComponent* Parent)
{
    const QMetaObject* Meta = FindClass(ClassName);
    if (!Meta) throw Exception("Class " + ClassName + " not found");
    return CreateComponent(*Meta, AOwner, Parent);
}

TComponent* CreateComponent(const QMetaObject& Meta, TComponent* AOwner, TComponent* Parent)
{
    QObject* Made = nullptr;
    {
        const TRestore<TComponent*> Scope(ParentOfNew, Parent);
        Made = Construct(Meta, AOwner);
    }
    auto* Component = qobject_cast<TComponent*>(Made);
    // Made is null when the class has no matching constructor, which delete accepts; an object of
    // another kind is freed before the throw.
    if (!Component) {
        delete Made;
        throw Exception("Class " + ClassNameOf(Meta) + " cannot be created");
    }
    return Component;
}

}  // namespace Sorvel
