// The writer's storing rule, and reading back what it wrote.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "tests/core/TestComponents.h"

using namespace Sorvel;

namespace {

// A property is left out when it equals its declared default, and also when it is an empty string,
// a null reference, an unassigned event or an empty list. Numbers and Booleans without a declared
// default are written even at zero or False.
TEST(WriteComponent, FreshComponentWritesOnlyWhatHasNoDefault)
{
    TTestItem Item(nullptr);
    Item.SetName("Item");
    // The whole text is compared, so the order counts too: properties come in the order they are
    // declared. Font.Name appears although it is unchanged, because TTestFont declares defaults
    // for Height, Color and Style but none for Name.
    EXPECT_EQ(WriteComponent(&Item), "object Item: TTestItem\n"
                                     "  Count = 0\n"
                                     "  Color = 0\n"
                                     "  Result = 0\n"
                                     "  Small = 0\n"
                                     "  Flag = False\n"
                                     "  Ratio = 0\n"
                                     "  Font.Name = 'MS Sans Serif'\n"
                                     "end\n");
}

// One change to a fresh panel, and whether a given line must then be in the output.
struct TStoreCase {
    const char* Title;
    // Takes the base class, but the object passed in is a TTestPanel, so the panel's own defaults
    // apply.
    std::function<void(TTestItem&)> Change;
    const char* Line;  // a line of the output, indent and line break left out
    bool Written;
};

void PrintTo(const TStoreCase& C, std::ostream* Out) { *Out << C.Title; }

class StoringRule : public testing::TestWithParam<TStoreCase> {};

// Writes a root with one panel and looks for a single line in the result. Each case gets new
// objects, so its own change is the only one made to them.
TEST_P(StoringRule, OnAFreshPanel)
{
    const TStoreCase& C = GetParam();
    TTestRoot Root;
    Root.SetName("Root1");
    // The root deletes the panel when it goes out of scope. Being the owner, it is also what the
    // event and reference cases reach through Owner().
    auto* Panel = new TTestPanel(&Root);
    Panel->SetName("Panel1");
    C.Change(*Panel);
    const String Out = WriteComponent(&Root);
    // The panel is nested one level down, so its properties are indented by four spaces. The
    // root's own lines have only two, so "Count = 0" on the root cannot stand in for the panel's.
    // The line break at the end makes the value match in full.
    EXPECT_EQ(Out.find("    " + String(C.Line) + "\n") != String::npos, C.Written) << Out;
}

// The cases come mostly in pairs, one at the default and one away from it. The default nearest to
// the object's class wins: a panel leaves out bsDialog and writes bsSizeable, although bsSizeable
// is the default of its base class. In text a quote is doubled and control characters become
// numbers, so a'b with CR and LF gives 'a''b'#13#10.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoringRule,
    testing::Values(
        TStoreCase{"ordinal at its inherited default", [](TTestItem& I) { I.SetLeft(0); }, "Left = 0", false},
        TStoreCase{"ordinal away from its default", [](TTestItem& I) { I.SetLeft(-4); }, "Left = -4", true},
        TStoreCase{"ordinal without a default", [](TTestItem& I) { I.Count = 0; }, "Count = 0", true},
        TStoreCase{"Boolean at its default True", [](TTestItem& I) { I.Visible = true; }, "Visible = True", false},
        TStoreCase{"Boolean away from it", [](TTestItem& I) { I.Visible = false; }, "Visible = False", true},
        TStoreCase{"16-bit value widened with its sign", [](TTestItem& I) { I.Small = -32768; }, "Small = -32768",
                   true},
        TStoreCase{"enumeration at the default the panel overrides", [](TTestItem& I) { I.Border = bsDialog; },
                   "Border = bsDialog", false},
        TStoreCase{"enumeration at its base class's default", [](TTestItem& I) { I.Border = bsSizeable; },
                   "Border = bsSizeable", true},
        TStoreCase{"set at its default", [](TTestItem& I) { I.Icons = TBorderIcons(biSystemMenu | biMinimize); },
                   "Icons = [biSystemMenu, biMinimize]", false},
        TStoreCase{"empty set away from its default", [](TTestItem& I) { I.Icons = {}; }, "Icons = []", true},
        TStoreCase{"empty text", [](TTestItem& I) { I.Text.clear(); }, "Text = ''", false},
        TStoreCase{"text with quotes and control characters", [](TTestItem& I) { I.Text = "a'b\r\n"; },
                   "Text = 'a''b'#13#10", true},
        TStoreCase{"text through a setter", [](TTestItem& I) { I.SetHint("Hi"); }, "Hint = 'Hi'", true},
        TStoreCase{"property that is not stored", [](TTestItem& I) { I.Hidden = "x"; }, "Hidden = 'x'", false},
        TStoreCase{"sub-object at its defaults", [](TTestItem& I) { I.Font()->Height = -11; }, "Font.Height = -11",
                   false},
        TStoreCase{"sub-object away from them", [](TTestItem& I) { I.Font()->Style = fsBold; }, "Font.Style = [fsBold]",
                   true},
        TStoreCase{"colour default given by name", [](TTestItem& I) { I.Font()->Color = clWindowText; },
                   "Font.Color = -2147483640", false},
        TStoreCase{"unassigned event", [](TTestItem& I) { I.OnClick = {}; }, "OnClick = ", false},
        TStoreCase{"assigned event", [](TTestItem& I) { I.OnClick = TNotifyEvent(I.Owner(), "RootClick"); },
                   "OnClick = RootClick", true},
        TStoreCase{"reference", [](TTestItem& I) { I.Buddy = static_cast<TTestItem*>(I.Owner()); }, "Buddy = Root1",
                   true},
        TStoreCase{"empty string list", [](TTestItem& I) { I.Lines.clear(); }, "Lines = (", false},
        TStoreCase{"string list",
                   [](TTestItem& I) {
                       // Only the opening line is looked for, since each item of a list goes on a
                       // line of its own below it.
                       I.Lines = {"a", "b"};
                   },
                   "Lines = (", true}));

// Writes a small tree, reads it into a second root and compares both the text and the values. The
// source owns all three components; where each one is nested follows from its parent component.
TEST(WriteComponent, NestsByParentAndReadsBackTheSame)
{
    TTestRoot Source;
    Source.SetName("Form1");
    Source.SetLeft(3);
    Source.Small = -5;
    // Mixes letters outside ASCII, quotes, a line break and a tab, so that both the quoted and the
    // numbered parts of a string are used.
    Source.Text = "Grüße 'x'\r\n\t€";
    // 0.1 has no exact binary form, so the writer has to give enough digits for the same double to
    // come back.
    Source.Ratio = 0.1;
    Source.Border = bsToolWindow;
    Source.Icons = biHelp;
    Source.Font()->Height = -13;
    Source.Font()->Style = TFontStyles(fsUnderline | fsStrikeOut);
    Source.Lines = {"a", "", "it's"};
    Source.OnClick = TNotifyEvent(&Source, "RootClick");
    auto* Panel = new TTestPanel(&Source);
    Panel->SetName("Panel1");
    Panel->SetParentComponent(&Source);
    Panel->Border = bsSizeable;
    Panel->Ratio = -2.5e-7;
    auto* Item = new TTestItem(&Source);
    Item->SetName("Item1");
    Item->SetParentComponent(Panel);
    Item->Buddy = &Source;
    Item->Dock = Panel;
    Item->OnClick = TNotifyEvent(&Source, "ItemClick");
    Item->Small = std::numeric_limits<int16_t>::min();
    // The digits alone, 2147483648, do not fit in an int32_t; the value is in range only together
    // with its sign.
    Item->Count = std::numeric_limits<int32_t>::min();
    Item->Color = clBtnFace;
    auto* Loose = new TTestItem(&Source);  // no parent component: nested in the root
    Loose->SetName("Item2");
    Loose->Ratio = 1e300;
    // A forward reference: the root's properties are read before the object Item2 that this one
    // names.
    Source.Buddy = Loose;

    const String Text = WriteComponent(&Source);
    EXPECT_NE(Text.find("\n  object Panel1: TTestPanel\n"), String::npos) << Text;
    EXPECT_NE(Text.find("\n    object Item1: TTestItem\n"), String::npos) << Text;
    EXPECT_NE(Text.find("\n  object Item2: TTestItem\n"), String::npos) << Text;
    // The empty item is written as '' and so keeps its place in the list. The closing bracket
    // follows the last item on the same line.
    EXPECT_NE(Text.find("  Lines = (\n    'a'\n    ''\n    'it''s')\n"), String::npos) << Text;

    // Reading creates the nested objects from their class names, so the classes must be registered
    // before it.
    RegisterTestClasses();
    TTestRoot Copy;
    ReadComponent(&Copy, Text);
    // Equal texts show that nothing written was lost in reading. A value the writer itself dropped
    // would be missing from both, so the values are also compared one by one below.
    EXPECT_EQ(WriteComponent(&Copy), Text);

    EXPECT_EQ(Copy.Name(), "Form1");
    EXPECT_EQ(Copy.Text, Source.Text);
    // Compared exactly and not with a tolerance, as a written number must come back as the same
    // double.
    EXPECT_EQ(Copy.Ratio, 0.1);
    EXPECT_EQ(Copy.Lines, Source.Lines);
    EXPECT_EQ(Copy.Font()->Style, Source.Font()->Style);
    ASSERT_NE(Copy.Panel1, nullptr);
    ASSERT_NE(Copy.Item1, nullptr);
    ASSERT_NE(Copy.Item2, nullptr);
    EXPECT_EQ(Copy.Panel1->Ratio, -2.5e-7);
    EXPECT_EQ(Copy.Panel1->Border, bsSizeable);
    EXPECT_EQ(Copy.Item1->GetParentComponent(), Copy.Panel1);
    // The reference is stored as a name, so in the copy it leads to the copy and not to the
    // source.
    EXPECT_EQ(Copy.Item1->Buddy, &Copy);
    EXPECT_EQ(Copy.Item1->Dock, Copy.Panel1);
    EXPECT_EQ(Copy.Item1->Small, std::numeric_limits<int16_t>::min());
    EXPECT_EQ(Copy.Item1->Count, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Copy.Item1->Color, clBtnFace);
    EXPECT_EQ(Copy.Item1->OnClick.MethodName(), "ItemClick");
    EXPECT_EQ(Copy.Item2->Ratio, 1e300);
    EXPECT_EQ(Copy.Buddy, Copy.Item2);
}

// A declared default is text that is parsed like a value in a layout, so a faulty one comes to
// light when the component is written. The error names the text, the property and the class,
// followed by the parser's own message.
TEST(WriteComponent, MalformedDeclaredDefaultIsNamed)
{
    TTestWrongDefault Wrong(nullptr);
    TTestTwoDefaults Two(nullptr);
    // The first default is of the wrong kind, and its own quotes stand inside those of the
    // message, hence the doubled ones. The second holds a valid Boolean with another value after
    // it.
    const std::pair<TComponent*, const char*> Cases[] = {
        {&Wrong, "Bad default ''three'' for Count in TTestWrongDefault: Line 1: wrong value for Count: expected an "
                 "integer, found a string"},
        {&Two, "Bad default 'True False' for Flag in TTestTwoDefaults: Line 1: one value expected"},
    };
    for (const auto& [Component, Message] : Cases) {
        try {
            WriteComponent(Component);
            // Does not end the test, so the second case is still tried when the first one fails to
            // throw.
            ADD_FAILURE() << Message;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Message);
        }
    }
}

}  // namespace
