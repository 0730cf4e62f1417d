// The work of a form as it grows, counted rather than timed: reading, writing and freeing a
// layout, and making its controls in code, take a number of steps per control that does not
// depend on how many controls the form holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <array>
#include <memory>

#include "sorvel/core/Streaming.h"
#include "sorvel/core/WorkCount.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using TCounts = std::array<double, int(TWork::Count_)>;

// The steps Run takes per control, with what it leaves for the event loop.
template <class F> TCounts PerControl(int Controls, F&& Run)
{
    uint64_t Before[int(TWork::Count_)];
    std::copy(std::begin(WorkDone), std::end(WorkDone), Before);
    Run();
    QCoreApplication::sendPostedEvents();
    TCounts Counts{};
    for (int i = 0; i < int(TWork::Count_); ++i) Counts[size_t(i)] = double(WorkDone[i] - Before[i]) / Controls;
    return Counts;
}

double Of(const TCounts& C, TWork Kind) { return C[size_t(Kind)]; }

const char* const WorkNames[] = {"list steps", "tab orders worked out", "focus chain links", "labels weighed"};

// Rows of a label over an edit box beside a button, as a settings form holds them; the edit
// boxes and buttons in tab order.
String Rows(int Count)
{
    String S = "object Form1: TForm\n";
    for (int i = 0; i < Count; ++i) {
        const String N = IntToStr(i), Top = IntToStr(8 + 48 * i);
        S += "  object Label" + N + ": TLabel\n    Left = 8\n    Top = " + Top + "\n    Caption = 'Label " + N +
             "'\n  end\n";
        S += "  object Edit" + N + ": TEdit\n    Left = 8\n    Top = " + IntToStr(24 + 48 * i) +
             "\n    Width = 120\n    Height = 22\n    TabOrder = " + IntToStr(2 * i) + "\n  end\n";
        S += "  object Button" + N + ": TButton\n    Left = 136\n    Top = " + IntToStr(24 + 48 * i) +
             "\n    Width = 75\n    Height = 25\n    TabOrder = " + IntToStr(2 * i + 1) + "\n  end\n";
    }
    return S + "end\n";
}

struct TFormWork {
    TCounts Read, Write, Free;
};

TFormWork LayoutWork(int RowCount)
{
    TFormWork W;
    const String Text = Rows(RowCount);
    auto Form = std::make_unique<TForm>(Application);
    W.Read = PerControl(3 * RowCount, [&] { ReadComponent(Form.get(), Text); });
    // Named as a person reads them: each box by the label above it.
    const String Last = IntToStr(RowCount - 1);
    const auto Handle = [&](const String& Name) { return static_cast<TControl*>(Form->FindComponent(Name))->Handle(); };
    EXPECT_EQ(static_cast<QLabel*>(Handle("Label" + Last))->buddy(), Handle("Edit" + Last));
    W.Write = PerControl(3 * RowCount, [&] { (void)WriteComponent(Form.get()); });
    W.Free = PerControl(3 * RowCount, [&] { Form.reset(); });
    return W;
}

TEST(LayoutWork, ReadingWritingAndFreeingStayLinear)
{
    const TFormWork Small = LayoutWork(100), Large = LayoutWork(800);
    for (const auto& [Step, S, L] :
         {std::tuple{"read", Small.Read, Large.Read}, std::tuple{"write", Small.Write, Large.Write},
          std::tuple{"free", Small.Free, Large.Free}})
        for (int i = 0; i < int(TWork::Count_); ++i)
            EXPECT_LE(L[size_t(i)], S[size_t(i)] * 1.1 + 0.01)
                << Step << ", " << WorkNames[i] << ": " << S[size_t(i)] << " a control with 300, " << L[size_t(i)]
                << " with 2,400";
    // One focus chain built for the whole form, each tab order worked out once for the writer,
    // a few labels weighed for each edit box, and each control found at once in its lists.
    EXPECT_LE(Of(Large.Read, TWork::TabLinks), 1.0);
    EXPECT_LE(Of(Large.Write, TWork::TabRenumber), 1.0);
    EXPECT_LE(Of(Large.Read, TWork::LabelChecks), 4.0);
    EXPECT_LE(Of(Large.Free, TWork::ListSteps), 3.0);
}

TEST(LayoutWork, ControlsMadeInCodeLinkTheFocusChainOnce)
{
    for (const int Count : {100, 800}) {
        auto Form = std::make_unique<TForm>(Application);
        const TCounts Work = PerControl(Count, [&] {
            for (int i = 0; i < Count; ++i) {
                auto* Edit = new TEdit(Form.get());
                Edit->SetParent(Form.get());
                Edit->SetTabOrder(i);
                (void)Edit->TabOrder();
            }
        });
        EXPECT_LE(Of(Work, TWork::TabLinks), 1.0) << Count;
        EXPECT_LE(Of(Work, TWork::TabRenumber), 1.0) << Count;
        EXPECT_LE(Of(Work, TWork::ListSteps), 2.0) << Count;
        EXPECT_EQ(static_cast<TWinControl*>(Form->Controls(Count - 1))->TabOrder(), Count - 1);
    }
}

TEST(LayoutWork, MenuItemsAreFreedInConstantSteps)
{
    // With their menu, last first, and with the form that owns them, first first.
    for (const bool WithForm : {false, true}) {
        auto Form = std::make_unique<TForm>(Application);
        auto* Menu = new TMainMenu(Form.get());
        auto* File = new TMenuItem(Form.get());
        Menu->Add(File);
        for (int i = 0; i < 2000; ++i) File->Add(new TMenuItem(Form.get()));
        const TCounts Work = PerControl(2000, [&] {
            if (WithForm)
                Form.reset();
            else
                delete Menu;
        });
        EXPECT_LE(Of(Work, TWork::ListSteps), 3.0) << (WithForm ? "with the form" : "with the menu");
    }
}

}  // namespace
