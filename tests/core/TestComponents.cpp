/*
 * Gives the test components setters and hooks that record whether csLoading was set as they ran,
 * and that throw on demand, so tests can check the reader's order and clean-up.
 * RegisterTestClasses must run before a layout is read. The global environment calls it once
 * before the tests and some tests call it again, so repeating it has to be harmless.
 */
#include "tests/core/TestComponents.h"

#include <QFile>
#include <QMetaEnum>
#include <gtest/gtest.h>

#include "sorvel/core/IntegerConsts.h"
#include "sorvel/core/Setters.h"

using namespace Sorvel;

TTestItem::TTestItem(TComponent* AOwner) : TComponent(AOwner) {}

void TTestItem::SetLeft(int Value)
{
    FLeft = Value;
    LoadingWhenLeftSet = ComponentState().Contains(csLoading);
}

void TTestItem::SetHint(const String& Value)
{
    SetterBoundary([&] {
        if (Value == "refuse") throw Exception("Hint refused");
        FHint = Value;
    });
}

void TTestItem::SetFallback(const String& Value)
{
    SetterBoundary([&] {
        try {
            SetHint(Value);
        } catch (const Exception&) {
            // Still inside the outer boundary. The refusal was caught here, so none is left to
            // pass on.
            SetHint("fallback");
        }
    });
}

void TTestItem::SetParentComponent(TComponent* Value)
{
    FParentComponent = Value;
    LoadingWhenParented = ComponentState().Contains(csLoading);
}

void TTestItem::Loaded()
{
    ++LoadedCalls;
    LoadingInLoaded = ComponentState().Contains(csLoading);
    if (FailInLoaded) throw Exception("Loaded refused");
}

void RegisterTestClasses()
{
    RegisterClasses<TTestItem, TTestPanel, TTestRoot>();
    RegisterIntegerConsts(QMetaEnum::fromType<TColorIdent>());
    RegisterIntegerConsts(QMetaEnum::fromType<TModalResultIdent>());
}

String Fixture(const String& Name)
{
    QFile File(QString::fromStdString(":/fixtures/" + Name));
    if (!File.open(QIODevice::ReadOnly)) throw Exception("Missing fixture " + Name);
    return File.readAll().toStdString();
}

namespace {
// Declared defaults name registered integers, so even a test that only writes needs them.
class TRegistered : public testing::Environment {
public:
    void SetUp() override { RegisterTestClasses(); }
};
// Initialised before main, so the environment is in place when the tests start. googletest owns
// and deletes it.
const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new TRegistered);
}  // namespace
