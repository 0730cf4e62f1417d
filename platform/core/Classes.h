#pragma once
// Components, events, class registration and the error boundary.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "sorvel/core/PointerList.h"
#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

using TObject = QObject;
class TComponent;

// csDestroying: the component is freeing what it owns.
enum TComponentStateItem { csLoading = 1, csDesigning = 2, csDestroying = 4 };

class SORVEL_EXPORT TComponentState {
public:
    bool Contains(TComponentStateItem Item) const { return (FBits & unsigned(Item)) != 0; }
    void Include(TComponentStateItem Item) { FBits |= unsigned(Item); }
    void Exclude(TComponentStateItem Item) { FBits &= ~unsigned(Item); }

private:
    unsigned FBits = 0;
};

// A method pointer: a published method of Data, called with the sender.
// Held by name so that the writer can store it again.
class SORVEL_EXPORT TNotifyEvent {
public:
    TNotifyEvent() = default;
    // Throws Exception when Data has no published method of that name taking a TObject*.
    TNotifyEvent(TObject* Data, const String& MethodName);
    explicit operator bool() const { return FData && FIndex >= 0; }
    TObject* Data() const { return FData; }
    String MethodName() const;
    // Calls the method directly; exceptions pass to the caller.
    void operator()(TObject* Sender) const;
    bool operator==(const TNotifyEvent& O) const { return FData == O.FData && FIndex == O.FIndex; }

private:
    QPointer<TObject> FData;
    int FIndex = -1;
};

// A date as ISO text ("2026-12-22", empty for none) and a list of date-led entries
// ("2026-12-25:note"), for properties that refuse any other text. To C++ and to stored layouts
// they are String and a list of String; to Qt they are types of their own, whose conversions
// from text, QString, QDate and QStringList fail for what the property would refuse, so that
// QObject::setProperty returns false for it (it fails only for a value that does not convert).
class TDateText : public String {
public:
    TDateText() = default;
    TDateText(const String& Text) : String(Text) {}
};
class TDateEntries : public std::vector<String> {
public:
    TDateEntries() = default;
    TDateEntries(const std::vector<String>& Entries) : std::vector<String>(Entries) {}
};

class SORVEL_EXPORT TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(String Name READ Name WRITE SetName STORED false)

public:
    // The virtual constructor: every registered class declares one Q_INVOKABLE like it.
    Q_INVOKABLE explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const;
    String Name() const;
    // Empty or an identifier (a letter or '_', then letters, digits and '_'); anything else
    // throws Exception, since a layout could not name the component.
    void SetName(const String& Value);
    const TComponentState& ComponentState() const { return FComponentState; }
    // What the form designer would do: marks this component and those it owns as designed.
    void SetDesigning(bool Value);
    void SetLoading(bool Value);

    // In the order they were made; each in constant time, so that walking them all is linear.
    int ComponentCount() const { return FComponents.Count(); }
    // nullptr past the end.
    TComponent* Components(int Index) const
    {
        return Index >= 0 && Index < FComponents.Count() ? FComponents[Index] : nullptr;
    }
    TComponent* FindComponent(const String& AName) const;

    // The stored layout's nesting: a nested object is handed its enclosing object.
    virtual void SetParentComponent(TComponent* Value);
    virtual TComponent* GetParentComponent() const { return nullptr; }
    // Called on every component of a layout once all of it has been read.
    virtual void Loaded();

protected:
    // A component handed to another owner (QObject::setParent) changes lists.
    void childEvent(QChildEvent* Event) override;
    TComponentState FComponentState;

private:
    TPointerList<TComponent> FComponents;  // those this one owns: its QObject children of our kind
};

// What SafeCall calls: a reference to any callable, not a copy of it. Every event a platform
// widget gets passes through SafeCall, and a std::function would allocate for each.
class TCallRef {
public:
    // Implicit, so that a lambda is passed as it is; written for C++17 too, as every installed
    // header is.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, TCallRef>>>
    TCallRef(F&& Fn)
        : FObject(const_cast<void*>(static_cast<const void*>(std::addressof(Fn)))),
          FCall([](void* Object) { (*static_cast<std::remove_reference_t<F>*>(Object))(); })
    {
    }
    void operator()() const { FCall(FObject); }

private:
    void* FObject;
    void (*FCall)(void*);
};

// Calls Fn; an exception goes to the exception handler. Every entry point from Qt uses it.
SORVEL_EXPORT void SafeCall(TCallRef Fn);
// What SafeCall hands an exception to: the application installs its error box. With none
// installed the message goes to stderr.
using TExceptionHandler = void (*)(const std::exception& E);
SORVEL_EXPORT void SetExceptionHandler(TExceptionHandler Handler);
// Calls an event inside the error boundary when it is assigned.
SORVEL_EXPORT void CallEvent(const TNotifyEvent& Event, TObject* Sender);
// Calls Call from the event loop, inside the error boundary, unless Context is freed first.
SORVEL_EXPORT void PostCall(TObject* Context, std::function<void()> Call);

// The thread rule: forms, their components and the tables behind the layout reader (classes,
// names, parsed layouts) belong to the thread that runs the application; with no application
// yet, to the program's main thread. Throws Exception on any other thread. The reader, the
// writer and the registrations check it on entry.
SORVEL_EXPORT void CheckApplicationThread();

// A class's name as a layout writes it: without the namespaces around it.
SORVEL_EXPORT String ClassNameOf(const QMetaObject& Meta);

// Registration of classes by name for the layout reader. Each library has one function that
// registers its classes, run by the library itself on first use (the platform's when it starts).
SORVEL_EXPORT void RegisterClass(const QMetaObject& Meta);
template <class... T> void RegisterClasses() { (RegisterClass(T::staticMetaObject), ...); }
// nullptr when unknown.
SORVEL_EXPORT const QMetaObject* FindClass(const String& ClassName);
// Creates a registered class through its virtual constructor. Throws Exception when unknown.
// Parent is the component the new one is to be placed in (the reader's enclosing object): its
// constructor may take it (TakeCreationParent) to make its window-system parts inside the
// parent's from the start instead of moving them there when it is placed.
SORVEL_EXPORT TComponent* CreateComponent(const String& ClassName, TComponent* AOwner, TComponent* Parent = nullptr);
// The same for a class already found; Meta need not be registered.
SORVEL_EXPORT TComponent* CreateComponent(const QMetaObject& Meta, TComponent* AOwner, TComponent* Parent = nullptr);
// The Parent of the CreateComponent whose constructor is running, for the first part of it that
// asks; nullptr afterwards, and outside CreateComponent.
SORVEL_EXPORT TComponent* TakeCreationParent();

}  // namespace Sorvel

Q_DECLARE_METATYPE(Sorvel::TNotifyEvent)
