// Applying a layout to a root: objects, fields, values of every kind, and the clean-up on errors.
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <memory>

#include "tests/core/TestComponents.h"
#include "tests/runtime/TurkishLocale.h"

using namespace Sorvel;

namespace {

// Base fixture for the tests in this file. The root is built by its member initializer, so it
// exists before SetUp runs; the registration then runs before the test body, because a read looks
// up each nested class by its name. gtest makes a new fixture for each test, so no test sees
// components, names or clicks left by another.
class ReadComponentTest : public testing::Test {
protected:
    void SetUp() override { RegisterTestClasses(); }
    // Owns the root, and through the root the components that a read creates: they have it as
    // their owner, so no test deletes them itself.
    std::unique_ptr<TTestRoot> Root = std::make_unique<TTestRoot>();
};

// Compares a whole read with what the fixture layout holds. Where it can, a check uses a value
// that differs from what the constructor sets, so that a property the reader skipped shows up as a
// failure.
TEST_F(ReadComponentTest, BuildsTheObjectsAndSetsEveryKindOfValue)
{
    ReadComponent(Root.get(), Fixture("form.lyt"));

    EXPECT_EQ(Root->Name(), "Root1");
    EXPECT_EQ(Root->Left(), 205);
    EXPECT_EQ(Root->Count, 3);
    // Small is an int16_t, and 70000 - 65536 = 4464. A number too wide for a 16-bit property is
    // cut down without an error, unlike one that does not fit in 32 bits, which is refused.
    EXPECT_EQ(Root->Small, 4464) << "70000 keeps its low 16 bits";
    EXPECT_TRUE(Root->Flag);
    // Visible starts as true, so false can only have come from the layout.
    EXPECT_FALSE(Root->Visible);
    EXPECT_EQ(Root->Text, "It's' here more");
    EXPECT_DOUBLE_EQ(Root->Ratio, 2.5);
    EXPECT_EQ(Root->Border, bsDialog);
    // A set is the OR of its members' bits: biSystemMenu is 1 and biMaximize is 4, which makes 5.
    // The constructor's set is 1 | 2 = 3, so the layout's set replaces the old one and is not
    // added to it.
    EXPECT_EQ(Root->Icons, TBorderIcons(biSystemMenu | biMaximize));
    EXPECT_EQ(Root->Color, clRed);
    EXPECT_EQ(Root->Result, mrOk);
    // Font has no setter. The reader takes the object from the getter and sets the properties on
    // it, so the font object itself stays the same.
    EXPECT_EQ(Root->Font()->Name, "System");
    EXPECT_EQ(Root->Font()->Height, -13);
    EXPECT_EQ(Root->Font()->Style, TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(Root->Lines, (std::vector<std::string>{"a", "b"}));

    // Every nested object is owned by the root and sits in the root's field of its name.
    ASSERT_EQ(Root->ComponentCount(), 3);
    // The ASSERT forms end the test at a null field, before the lines below go through these
    // pointers.
    ASSERT_NE(Root->Panel1, nullptr);
    ASSERT_NE(Root->Item1, nullptr);
    ASSERT_NE(Root->Item2, nullptr);
    EXPECT_EQ(Root->Panel1->Owner(), Root.get());
    EXPECT_EQ(Root->Item1->Owner(), Root.get());
    EXPECT_EQ(Root->Item1->Name(), "Item1");
    // The runtime class matters here: Panel1 has to be created as the class its header names, not
    // as the base class TTestItem.
    EXPECT_STREQ(Root->Panel1->metaObject()->className(), "TTestPanel");
    // ...and is handed its enclosing object.
    EXPECT_EQ(Root->Panel1->GetParentComponent(), Root.get());
    EXPECT_EQ(Root->Item1->GetParentComponent(), Root->Panel1);
    EXPECT_EQ(Root->Item2->GetParentComponent(), Root.get());

    // The panel's constructor sets bsDialog, which is 3. The ordinal in the layout is 1, which is
    // bsSingle.
    EXPECT_EQ(Root->Panel1->Border, bsSingle) << "an enumeration by its ordinal";
    // The lowest value an int16_t can hold, so the sign has to survive the narrowing.
    EXPECT_EQ(Root->Item1->Small, -32768);
    EXPECT_EQ(Root->Item2->Small, -1);
    // The constructor turns on two icons, so an empty set here proves that an empty set in the
    // layout is assigned and not taken as "no value".
    EXPECT_EQ(Root->Item2->Icons, TBorderIcons());

    // References, forward and backward, to the root too.
    EXPECT_EQ(Root->Buddy, Root->Item1);
    EXPECT_EQ(Root->Item1->Buddy, Root->Panel1);
    EXPECT_EQ(Root->Item1->Dock, Root->Panel1);
    EXPECT_EQ(Root->Item2->Buddy, Root.get());

    // Events are the root's methods, called with the sender.
    Root->OnClick(Root->Item2);
    // The event belongs to Item1 but calls a method of the root, so both clicks end up in the
    // root's lists. Clicks and Senders grow together: entry 0 is RootClick from Item2, entry 1 is
    // ItemClick from Item1.
    Root->Item1->OnClick(Root->Item1);
    EXPECT_EQ(Root->Clicks, (std::vector<String>{"RootClick", "ItemClick"}));
    EXPECT_EQ(Root->Senders, (std::vector<TObject*>{Root->Item2, Root->Item1}));
    EXPECT_EQ(Root->Item1->OnClick.MethodName(), "ItemClick");
}

// Pins the order of a read: csLoading is on while properties and parents are set, it is still on
// inside Loaded, and it is off once the read has returned. A setter can rely on it to tell a
// layout's value from a later change.
TEST_F(ReadComponentTest, LoadingWhileReadThenLoadedOnEach)
{
    ReadComponentResource(Root.get(), ":/fixtures/form.lyt");
    // The list needs a single element type. The root and the panel are of derived classes, so they
    // are cast to match the two TTestItem pointers.
    for (TTestItem* Item :
         {static_cast<TTestItem*>(Root.get()), static_cast<TTestItem*>(Root->Panel1), Root->Item1, Root->Item2}) {
        // The same checks run for four objects, and the trace tells which of them failed.
        SCOPED_TRACE(Item->Name());
        EXPECT_EQ(Item->LoadedCalls, 1);
        EXPECT_TRUE(Item->LoadingInLoaded);
        EXPECT_FALSE(Item->ComponentState().Contains(csLoading));
    }
    EXPECT_TRUE(Root->LoadingWhenLeftSet);
    EXPECT_TRUE(Root->Panel1->LoadingWhenLeftSet);
    // The parent is handed over while loading is still on, so SetParentComponent can see that the
    // object is not complete yet.
    EXPECT_TRUE(Root->Item1->LoadingWhenParented);
}

// A compiled-in layout is read again from what its first read found: a root of another class
// and the names a root already holds are still seen to.
TEST_F(ReadComponentTest, AKeptLayoutReadAgainSetsEverything)
{
    // Checks one freshly read root. The ASSERT inside only leaves the lambda, so after a null
    // Item1 the loop still goes on to the next root.
    const auto Check = [](TTestRoot& R) {
        EXPECT_EQ(R.Left(), 205);
        EXPECT_EQ(R.Small, 4464);
        EXPECT_EQ(R.Text, "It's' here more");
        EXPECT_DOUBLE_EQ(R.Ratio, 2.5);
        EXPECT_EQ(R.Icons, TBorderIcons(biSystemMenu | biMaximize));
        EXPECT_EQ(R.Font()->Name, "System");
        EXPECT_EQ(R.Font()->Style, TFontStyles(fsBold | fsItalic));
        EXPECT_EQ(R.Lines, (std::vector<std::string>{"a", "b"}));
        ASSERT_NE(R.Item1, nullptr);
        EXPECT_EQ(R.Item1->Small, -32768);
        EXPECT_EQ(R.Item1->Buddy, R.Panel1);
        EXPECT_EQ(R.Buddy, R.Item1);
        R.OnClick(R.Item2);
        // Exactly one entry is expected, which holds because each root passed in is new and has
        // not been clicked before.
        EXPECT_EQ(R.Clicks, std::vector<String>{"RootClick"});
    };
    // Each round reads the layout into two classes in turn, so anything kept from the read for one
    // class is followed by a read for the other. The second round repeats both once the layout is
    // known for each.
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        TTestRoot Plain;
        ReadComponentResource(&Plain, ":/fixtures/form.lyt");
        Check(Plain);
        TTestRootWithMore Derived;
        ReadComponentResource(&Derived, ":/fixtures/form.lyt");
        Check(Derived);
    }
    try {
        // The first read fills an empty root and has to succeed. The second meets the name Panel1,
        // which the root already holds, and has to throw.
        ReadComponentResource(Root.get(), ":/fixtures/form.lyt");
        ReadComponentResource(Root.get(), ":/fixtures/form.lyt");
        FAIL() << "read twice into one root";
    } catch (const EReadError& E) {
        EXPECT_NE(E.Message().find("Panel1 already exists"), String::npos) << E.Message();
    }
    // The count is three and not zero: undoing the failed read removes only what that read added,
    // and the components of the first read stay.
    EXPECT_EQ(Root->ComponentCount(), 3) << "the second read undone";
}

// The layout names TTestItem, a base class of TTestRoot, and that is accepted. Count is not
// mentioned in it, so the 9 set beforehand stays; reading does not first put properties back to
// their defaults.
TEST_F(ReadComponentTest, RootMayBeOfABaseClassAndKeepsUnsetValues)
{
    Root->Count = 9;
    ReadComponent(Root.get(), "object Base: TTestItem\n  Left = 1\nend\n");
    EXPECT_EQ(Root->Name(), "Base");
    EXPECT_EQ(Root->Left(), 1);
    EXPECT_EQ(Root->Count, 9);
}

TEST_F(ReadComponentTest, MissingResourceIsNamed)
{
    try {
        ReadComponentResource(Root.get(), ":/fixtures/nowhere.lyt");
        FAIL();
    } catch (const Exception& E) {
        // Only the path is looked for, since it is what tells a caller which layout is missing.
        EXPECT_NE(E.Message().find(":/fixtures/nowhere.lyt"), String::npos) << E.Message();
    }
}

TEST_F(ReadComponentTest, OnlyCompiledInLayoutsAreRead)
{
    // A file on disk that holds a good layout is still not a resource.
    QTemporaryFile File;
    ASSERT_TRUE(File.open());
    File.write("object Root1: TTestRoot\nend\n");
    // Closing writes the buffered text out, and the file stays on disk until File is destroyed.
    // The path therefore leads to a complete layout during the call, and the refusal cannot be
    // blamed on an empty file.
    File.close();
    const String Path = File.fileName().toStdString();
    try {
        ReadComponentResource(Root.get(), Path);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Layout resource " + Path + " not found");
    }
    // The name would be the first thing taken from the header, so an empty one shows that the root
    // was not touched.
    EXPECT_TRUE(Root->Name().empty());
}

// One faulty layout and the error it must give. The test puts Body between Prelude and the closing
// end, so a case holds only the lines that matter to it.
struct TErrorCase {
    const char* Title;
    const char* Body;  // between "object Root1: TTestRoot" on line 1 and the final "end"
    int Line;
    // Pieces that must each occur somewhere in the message, in no fixed order, so the wording
    // around them may change.
    std::vector<const char*> Words;
    bool BadValue = false;  // a value its property cannot take: EPropertyError
};

// gtest finds this overload by the argument's type and shows the title for a failed case in place
// of the raw bytes of the struct.
void PrintTo(const TErrorCase& C, std::ostream* Out) { *Out << C.Title; }

// Each case has a valid nested Panel1 and Item1 first, so that there is something to clean up.
const char* const Prelude = "object Root1: TTestRoot\n"
                            "  Buddy = Item1\n"
                            "  object Panel1: TTestPanel\n"
                            "    object Item1: TTestItem\n"
                            "    end\n"
                            "  end\n";  // the body starts on line 7

// ReadComponentTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReadErrors : public ReadComponentTest, public testing::WithParamInterface<TErrorCase> {};

// Runs each case through the same checks: the error's line, words and class first, then that the
// root is as it was before the call.
TEST_P(ReadErrors, NameTheLineAndLeaveNothingBehind)
{
    const TErrorCase& C = GetParam();
    // The layout calls the root Root1, so an earlier name that differs is needed to see whether a
    // failed read puts it back.
    Root->SetName("Before");
    try {
        // Prelude is turned into a String first, because two character pointers cannot be added.
        ReadComponent(Root.get(), String(Prelude) + C.Body + "end\n");
        FAIL() << "no error for " << C.Title;
    } catch (const EReadError& E) {
        const String Message = E.Message();
        EXPECT_EQ(Message.rfind("Line " + IntToStr(C.Line) + ": ", 0), 0u) << Message;
        for (const char* Word : C.Words) EXPECT_NE(Message.find(Word), String::npos) << Word << " in " << Message;
        // Checked both ways: a value that the property cannot take must give an EPropertyError,
        // and any other fault must give an EReadError that is not one.
        EXPECT_EQ(dynamic_cast<const EPropertyError*>(&E) != nullptr, C.BadValue) << E.ClassName();
    }
    EXPECT_EQ(Root->ComponentCount(), 0);
    EXPECT_EQ(Root->Panel1, nullptr);
    EXPECT_EQ(Root->Item1, nullptr);
    EXPECT_EQ(Root->Item2, nullptr);
    // Prelude points Buddy at Item1. Item1 is gone after the clean-up, so a Buddy left bound would
    // dangle.
    EXPECT_EQ(Root->Buddy, nullptr);
    EXPECT_FALSE(Root->ComponentState().Contains(csLoading));
    EXPECT_EQ(Root->Name(), "Before");
}

// Names that lead nowhere, clash or are malformed. A reference is looked up only at the end of the
// read, yet its error keeps the line it was written on: "Buddy = Nobody" is the second body line,
// so 8. A bad name set through the Name property counts as a bad value, while the same fault in an
// object's header is a plain read error.
INSTANTIATE_TEST_SUITE_P(
    Names, ReadErrors,
    testing::Values(
        TErrorCase{"unknown class", "  object Item2: TNoSuchThing\n  end\n", 7, {"unknown class", "TNoSuchThing"}},
        TErrorCase{"unknown property", "  Colour = 1\n", 7, {"unknown property", "Colour", "TTestRoot"}},
        TErrorCase{"unknown sub-property",
                   "  object Item2: TTestItem\n    Font.Nme = 'x'\n  end\n",
                   8,
                   {"unknown property Font.Nme", "TTestItem", "TTestFont"}},
        TErrorCase{"dotted through a plain value", "  Left.Top = 1\n", 7, {"Left is not a sub-object"}},
        TErrorCase{"unknown enumeration name",
                   "  Border = bsFoo\n",
                   7,
                   {"unknown enumeration name bsFoo", "Border", "TFormBorderStyle"},
                   true},
        TErrorCase{"unknown name in a set", "  Icons = [biSystemMenu, biFoo]\n", 7, {"biFoo", "Icons"}, true},
        TErrorCase{"ordinal outside the enumeration", "  Border = 42\n", 7, {"42", "Border"}, true},
        TErrorCase{"unknown name for an integer", "  Color = clNoSuch\n", 7, {"clNoSuch", "Color"}, true},
        TErrorCase{
            "unknown method", "  OnClick = NoSuchClick\n", 7, {"unknown method NoSuchClick", "TTestRoot", "OnClick"}},
        TErrorCase{"unknown component, found at the end",
                   "  object Item2: TTestItem\n    Buddy = Nobody\n  end\n",
                   8,
                   {"unknown component Nobody", "Buddy"}},
        TErrorCase{
            "reference to a component of the wrong class", "  Dock = Item1\n", 7, {"Item1", "TTestItem", "TTestPanel"}},
        TErrorCase{"duplicate name", "  object Item1: TTestItem\n  end\n", 7, {"Item1", "already exists"}},
        // The writer writes the name into the object's header, where only an identifier reads back.
        TErrorCase{"name of two words",
                   "  object Item2: TTestItem\n    Name = 'a b'\n  end\n",
                   8,
                   {"Name: Component name 'a b' is not a valid identifier"},
                   true},
        TErrorCase{"name starting with a digit",
                   "  object Item2: TTestItem\n    Left = 1\n    Name = '1x'\n  end\n",
                   9,
                   {"'1x' is not a valid identifier"},
                   true},
        TErrorCase{"dotted name in the header",
                   "  object Item2.Sub: TTestItem\n  end\n",
                   7,
                   {"'Item2.Sub' is not a valid identifier"}}));

INSTANTIATE_TEST_SUITE_P(
    Values, ReadErrors,
    testing::Values(TErrorCase{"string for an integer", "  Left = 'abc'\n", 7, {"Left", "integer", "string"}, true},
                    TErrorCase{"number for a Boolean", "  Flag = 1\n", 7, {"Flag", "True or False"}, true},
                    TErrorCase{"name for a string", "  Text = abc\n", 7, {"Text", "string", "'abc'"}, true},
                    TErrorCase{"string for a set", "  Icons = 'biHelp'\n", 7, {"Icons", "set"}, true},
                    TErrorCase{"string for an event", "  OnClick = 'RootClick'\n", 7, {"OnClick", "method name"}, true},
                    TErrorCase{"number for a reference", "  Buddy = 3\n", 7, {"Buddy", "component name"}, true},
                    TErrorCase{"value for a sub-object", "  Font = 'Arial'\n", 7, {"Font is an object", "Font.<Name>"}},
                    TErrorCase{"number out of 32 bits", "  Left = 4294967296\n", 7, {"out of range", "Left"}, true},
                    TErrorCase{"string in a string list", "  Lines = ('a' 5)\n", 7, {"Lines", "string"}, true},
                    TErrorCase{"malformed literal after objects exist",
                               "  object Item2: TTestItem\n    Text = 'open\n  end\n",
                               8,
                               {"unterminated string"}},
                    TErrorCase{"missing end", "  object Item2: TTestItem\n", 8, {"'end' missing for object Root1"}}));

INSTANTIATE_TEST_SUITE_P(
    Failures, ReadErrors,
    testing::Values(TErrorCase{"a setter throws",
                               "  object Item2: TTestItem\n    Hint = 'refuse'\n  end\n",
                               8,
                               {"Hint: Hint refused"},
                               true},
                    TErrorCase{"a setter calls one that throws",
                               "  object Item2: TTestItem\n    Relay = 'refuse'\n  end\n",
                               8,
                               {"Relay: Hint refused"},
                               true},
                    TErrorCase{"Loaded throws once every reference is bound",
                               "  object Item2: TTestItem\n    Buddy = Item1\n    FailInLoaded = True\n  end\n",
                               7,
                               {"Loaded refused"}}));

// Keywords, property and enumeration names and nil in any case, whatever the process's locale.
TEST_F(ReadComponentTest, NamesInAnyCaseUnderTheTurkishLocale)
{
    TTurkishLocale Turkish;
    // Without the locale the test would pass and prove nothing, so it is reported as skipped.
    if (!Turkish.Active()) GTEST_SKIP() << TTurkishLocale::Missing;
    // Most of these names contain an I, the letter that goes wrong. Class names keep their exact
    // case, and ITEM1 has to find the object that is declared further down as Item1.
    ReadComponent(Root.get(), "OBJECT Root1: TTestRoot\n"
                              "  HINT = 'x'\n"
                              "  BORDER = BSDIALOG\n"
                              "  ICONS = [BISYSTEMMENU, BIHELP]\n"
                              "  COLOR = CLWINDOWTEXT\n"
                              "  VISIBLE = FALSE\n"
                              "  FONT.STYLE = [FSITALIC]\n"
                              "  ONCLICK = NIL\n"
                              "  BUDDY = ITEM1\n"
                              "  OBJECT Item1: TTestItem\n"
                              "  END\n"
                              "END\n");
    EXPECT_EQ(Root->Hint(), "x");
    EXPECT_EQ(Root->Border, bsDialog);
    EXPECT_EQ(Root->Icons, TBorderIcons(biSystemMenu | biHelp));
    EXPECT_EQ(Root->Color, clWindowText);
    EXPECT_FALSE(Root->Visible);
    EXPECT_EQ(Root->Font()->Style, TFontStyles(fsItalic));
    EXPECT_EQ(Root->Buddy, Root->Item1);
}

// A setter refuses through SetterBoundary: the reader gets the refusal after Qt's write returns,
// while code that calls the setter, another setter included, gets it at the call.
TEST_F(ReadComponentTest, ARefusalReachesTheCallerOfTheSetter)
{
    // Called from plain code, with no reader involved, the setter throws right at the call.
    EXPECT_THROW(Root->SetHint("refuse"), Exception);
    // SetFallback calls SetHint, meets the refusal and recovers from it. The read must then
    // succeed: a refusal that was handled inside a setter may not come up again once the property
    // write returns.
    ReadComponent(Root.get(), "object Root1: TTestRoot\n  Fallback = 'refuse'\nend\n");
    EXPECT_EQ(Root->Hint(), "fallback");
}

// The root declares Panel1 as a TTestPanel pointer. A plain TTestItem stored there would be used
// as a class it is not, so the reader compares the classes and throws.
TEST_F(ReadComponentTest, FieldOfAnotherClassIsAnError)
{
    try {
        ReadComponent(Root.get(), "object Root1: TTestRoot\n  object Panel1: TTestItem\n  end\nend\n");
        FAIL();
    } catch (const EReadError& E) {
        EXPECT_STREQ(E.what(), "Line 2: field Panel1 of TTestRoot is a TTestPanel, not a TTestItem");
    }
    // No object of the refused class is left among the root's components.
    EXPECT_EQ(Root->ComponentCount(), 0);
}

// TTestPanel and TTestRoot both derive from TTestItem, but neither derives from the other. A
// layout may name the root's own class or one of its bases, not a sibling.
TEST_F(ReadComponentTest, RootOfTheWrongClass)
{
    try {
        ReadComponent(Root.get(), "object Root1: TTestPanel\nend\n");
        FAIL();
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message().rfind("Line 1: ", 0), 0u);
        EXPECT_NE(E.Message().find("TTestPanel"), String::npos) << E.Message();
        EXPECT_NE(E.Message().find("TTestRoot"), String::npos) << E.Message();
    }
    EXPECT_TRUE(Root->Name().empty());
}

}  // namespace
