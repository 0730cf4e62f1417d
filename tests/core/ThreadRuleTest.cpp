// The thread rule: the reader, the writer and the registrations work on the application's
// thread only; on another they throw before they touch anything, while that thread goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaEnum>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "sorvel/core/IntegerConsts.h"
#include "tests/core/TestComponents.h"

using namespace Sorvel;

// A class and names registered only by the test, on the wrong thread.
namespace Elsewhere {
Q_NAMESPACE

class TElsewhere : public TComponent {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TElsewhere(TComponent* AOwner) : TComponent(AOwner) {}
};

enum TElsewhereIdent { clElsewhere = 7 };
Q_ENUM_NS(TElsewhereIdent)
}  // namespace Elsewhere

using namespace Elsewhere;

namespace {

const char* const ThreadError = "Forms and dialogs can only be used from the thread that runs the application";

struct TEntry {
    const char* Title;
    std::function<void(TTestRoot&)> Call;
};

const TEntry Entries[] = {
    {"ReadComponent",
     [](TTestRoot& R) { ReadComponent(&R, "object Root1: TTestRoot\n  object Item1: TTestItem\n  end\nend\n"); }},
    {"ReadComponentResource", [](TTestRoot& R) { ReadComponentResource(&R, ":/fixtures/form.lyt"); }},
    {"WriteComponent", [](TTestRoot& R) { WriteComponent(&R); }},
    {"RegisterClass", [](TTestRoot&) { RegisterClasses<TElsewhere>(); }},
    {"FindClass", [](TTestRoot&) { FindClass("TTestItem"); }},
    {"CreateComponent", [](TTestRoot& R) { CreateComponent("TTestItem", &R); }},
    {"RegisterIntegerConsts", [](TTestRoot&) { RegisterIntegerConsts(QMetaEnum::fromType<TElsewhereIdent>()); }},
    {"IdentToInt", [](TTestRoot&) { IdentToInt("clRed"); }},
    {"TNotifyEvent", [](TTestRoot& R) { TNotifyEvent(&R, "RootClick"); }},
};

// What each entry throws on another thread, tried while the owning thread reads and writes
// layouts itself (so that a sanitizer build sees any table both threads touch); empty when it
// throws the thread rule's error.
std::vector<String> ErrorsOnAnotherThread(TTestRoot& Root)
{
    std::vector<String> Errors;
    std::atomic<bool> Done = false;
    std::thread Other([&] {
        for (const TEntry& E : Entries) {
            try {
                E.Call(Root);
                Errors.push_back(String(E.Title) + ": no error");
            } catch (const Exception& X) {
                const bool Rule = X.Message() == ThreadError && dynamic_cast<const EThreadError*>(&X);
                Errors.push_back(Rule ? String() : E.Title + String(": ") + X.ClassName() + " " + X.Message());
            }
        }
        Done = true;
    });
    do {
        TTestRoot Busy;
        ReadComponent(&Busy, Fixture("form.lyt"));
        WriteComponent(&Busy);
    } while (!Done);
    Other.join();
    return Errors;
}

void CheckRefusedAndUntouched()
{
    RegisterTestClasses();
    TTestRoot Root;
    Root.SetName("Before");
    for (const String& Error : ErrorsOnAnotherThread(Root)) EXPECT_EQ(Error, "");
    EXPECT_EQ(Root.Name(), "Before");
    EXPECT_EQ(Root.ComponentCount(), 0);
    EXPECT_EQ(FindClass("TElsewhere"), nullptr);
    EXPECT_EQ(IdentToInt("clElsewhere"), std::nullopt);
}

TEST(ThreadRule, BeforeAnApplicationOnlyTheMainThreadMayRead) { CheckRefusedAndUntouched(); }

TEST(ThreadRule, WithAnApplicationOnlyItsThreadMayRead)
{
    int Argc = 1;
    char Name[] = "test_core";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);
    CheckRefusedAndUntouched();
}

}  // namespace

#include "ThreadRuleTest.moc"
