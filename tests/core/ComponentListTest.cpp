// An owner's list of components: its order through every way of leaving it, and the work of
// freeing, which must grow no faster than the number of components.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "sorvel/core/WorkCount.h"
#include "tests/core/TestComponents.h"

using namespace Sorvel;

namespace {

String Names(const TComponent& Owner)
{
    String S;
    for (int i = 0; i < Owner.ComponentCount(); ++i) S += Owner.Components(i)->Name();
    return S;
}

std::unique_ptr<TTestRoot> RootOf(const String& Names)
{
    auto Root = std::make_unique<TTestRoot>();
    for (char Name : Names) (new TTestItem(Root.get()))->SetName(String(1, Name));
    return Root;
}

TEST(ComponentList, KeepsItsOrderAsComponentsLeave)
{
    const struct {
        const char* Freed;
        const char* Left;
    } Cases[] = {{"A", "BCDE"}, {"E", "ABCD"}, {"C", "ABDE"}, {"AB", "CDE"}, {"EDCBA", ""}, {"ABCDE", ""}};
    for (const auto& C : Cases) {
        auto Root = RootOf("ABCDE");
        for (const char* Name = C.Freed; *Name; ++Name) delete Root->FindComponent(String(1, *Name));
        EXPECT_EQ(Names(*Root), C.Left) << "freed " << C.Freed;
        EXPECT_EQ(Root->Components(Root->ComponentCount()), nullptr);
    }
    // Made again after the first ones left, they go at the end.
    auto Root = RootOf("ABC");
    delete Root->Components(0);
    (new TTestItem(Root.get()))->SetName("D");
    EXPECT_EQ(Names(*Root), "BCD");
}

TEST(ComponentList, FollowsAComponentHandedToAnotherOwner)
{
    // Qt tells an owner of a child that comes or goes only while an application runs.
    int Argc = 1;
    char Program[] = "test_core";
    char* Argv[] = {Program, nullptr};
    QCoreApplication App(Argc, Argv);
    auto From = RootOf("ABC"), To = RootOf("X");
    TComponent* B = From->FindComponent("B");
    B->setParent(To.get());
    EXPECT_EQ(Names(*From), "AC");
    EXPECT_EQ(Names(*To), "XB");
    EXPECT_EQ(B->Owner(), To.get());
    // A child that is no component is left out.
    new QObject(To.get());
    EXPECT_EQ(To->ComponentCount(), 2);
}

uint64_t Steps() { return WorkDone[int(TWork::ListSteps)]; }

// List steps per component to free N components first-made first, last-made first, and with
// their owner.
std::vector<double> FreeingWork(int N)
{
    std::vector<double> Work;
    auto Root = std::make_unique<TTestRoot>();
    const auto Measure = [&](auto Free) {
        for (int i = 0; i < N; ++i) new TTestItem(Root.get());
        const uint64_t Before = Steps();
        Free();
        Work.push_back(double(Steps() - Before) / N);
    };
    Measure([&] {
        while (TComponent* C = Root->Components(0)) delete C;
    });
    Measure([&] {
        while (Root->ComponentCount() > 0) delete Root->Components(Root->ComponentCount() - 1);
    });
    Measure([&] { Root.reset(); });
    return Work;
}

TEST(ComponentList, FreeingTakesStepsLinearInTheComponents)
{
    for (const int N : {500, 4000})
        for (const double PerComponent : FreeingWork(N)) EXPECT_LE(PerComponent, 1.0) << N;
}

}  // namespace
