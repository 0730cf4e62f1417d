/*
 * Components that note in their setters and in Loaded whether csLoading is set at that moment, so
 * that a test can check the phases of loading afterwards; refusals can be provoked too.
 */
#include "tests/streaming/TestComponents.h"

#include <QFile>

TTestItem::TTestItem(TComponent* AOwner) : TComponent(AOwner) {}

void TTestItem::SetLeft(int Value)
{
    FLeft = Value;
    LoadingWhenLeftSet = ComponentState().Contains(csLoading);
}

void TTestItem::SetHint(const String& Value)
{
    if (Value == "refuse") throw Exception("Hint refused");
    FHint = Value;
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
    // Comes last, so the count and the flag are already recorded when the exception leaves.
    if (FailInLoaded) throw Exception("Loaded refused");
}

void RegisterTestClasses() { RegisterClasses<TTestItem, TTestPanel, TTestRoot>(); }

String Fixture(const String& Name)
{
    QFile File(QString::fromStdString(":/fixtures/" + Name));
    if (!File.open(QIODevice::ReadOnly)) throw Exception("Missing fixture " + Name);
    return File.readAll().toStdString();
}
