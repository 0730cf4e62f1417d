// The text to tree step, with no Qt: no objects are created, so no classes need to exist.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sorvel/layout/Parser.h"

using namespace Sorvel;

namespace {

// Binary mode hands the parser the file's bytes as they are, line ends and UTF-8 included. A
// missing file throws, so the test fails with its name instead of parsing empty text.
String Fixture(const String& Name)
{
    std::ifstream File(String(LAYOUT_FIXTURES) + "/" + Name, std::ios::binary);
    if (!File) throw Exception("Missing fixture " + Name);
    std::ostringstream Text;
    Text << File.rdbuf();
    return Text.str();
}

// The name is compared whole, dots included. The reference points into O, so the tree must outlive
// it. An absent property throws, which fails the calling test without a check at each use.
const TLayoutProperty& Prop(const TLayoutObject& O, const String& Name)
{
    for (const TLayoutProperty& P : O.Properties)
        if (P.Name == Name) return P;
    throw Exception("no property " + Name);
}

TEST(ParseLayout, EveryKindOfValueWithItsLine)
{
    // The line numbers expected below are tied to the fixture: a line added to or removed from it
    // shifts every later one.
    const TLayoutObject Root = ParseLayout(Fixture("every_kind.lyt"));
    EXPECT_EQ(Root.Name, "Root1");
    EXPECT_EQ(Root.ClassName, "TTestRoot");
    EXPECT_EQ(Root.Line, 1);

    const TLayoutProperty& Left = Prop(Root, "Left");
    EXPECT_EQ(Left.Line, 2);
    EXPECT_EQ(Left.Value.Kind, TLayoutValue::vkInteger);
    EXPECT_EQ(Left.Value.IntValue, 205);
    EXPECT_EQ(Prop(Root, "Small").Value.IntValue, -13);
    EXPECT_EQ(Prop(Root, "Mask").Value.IntValue, 255);

    EXPECT_EQ(Prop(Root, "Ratio").Value.Kind, TLayoutValue::vkFloat);
    EXPECT_DOUBLE_EQ(Prop(Root, "Ratio").Value.FloatValue, 1.5);
    EXPECT_DOUBLE_EQ(Prop(Root, "Scale").Value.FloatValue, -2500);

    // True stays an identifier with its spelling; the parser does not turn it into a Boolean.
    EXPECT_EQ(Prop(Root, "Flag").Value.Kind, TLayoutValue::vkIdent);
    EXPECT_EQ(Prop(Root, "Flag").Value.Text, "True");
    EXPECT_EQ(Prop(Root, "Border").Value.Text, "bsDialog");

    const TLayoutValue& Icons = Prop(Root, "Icons").Value;
    EXPECT_EQ(Icons.Kind, TLayoutValue::vkSet);
    EXPECT_EQ(Icons.Names, (std::vector<String>{"biSystemMenu", "biMinimize"}));
    // Empty brackets still make a set, one with no names, not a missing value.
    EXPECT_EQ(Prop(Root, "None").Value.Kind, TLayoutValue::vkSet);
    EXPECT_TRUE(Prop(Root, "None").Value.Names.empty());

    // Doubled quotes, #codes next to pieces, '+' across a line break.
    const TLayoutProperty& Text = Prop(Root, "Text");
    // A value that runs over a line break keeps the line its property begins on.
    EXPECT_EQ(Text.Line, 11);
    EXPECT_EQ(Text.Value.Kind, TLayoutValue::vkString);
    EXPECT_EQ(Text.Value.Text, "It's' here more and more");
    // Raw UTF-8 is kept; #8364 and #$41 are code points written as UTF-8.
    EXPECT_EQ(Prop(Root, "Raw").Value.Text, "Grüße \xE2\x82\xAC"
                                            "A");

    // A dotted name stays one flat property of the root, and an event's handler is only text at
    // this step.
    EXPECT_EQ(Prop(Root, "Font.Name").Value.Text, "System");
    EXPECT_EQ(Prop(Root, "OnClick").Value.Text, "RootClick");

    const TLayoutProperty& Lines = Prop(Root, "Lines");
    EXPECT_EQ(Lines.Line, 16);
    ASSERT_EQ(Lines.Value.Kind, TLayoutValue::vkList);
    // Fatal, because indexing Items below would run past the end of a shorter list.
    ASSERT_EQ(Lines.Value.Items.size(), 2u);
    EXPECT_EQ(Lines.Value.Items[0].Text, "one");
    EXPECT_EQ(Lines.Value.Items[1].Text, "two");
    EXPECT_EQ(Lines.Value.Items[1].Line, 18);

    ASSERT_EQ(Root.Children.size(), 2u);
    const TLayoutObject& Panel = Root.Children[0];
    EXPECT_EQ(Panel.Name, "Panel1");
    EXPECT_EQ(Panel.ClassName, "TTestPanel");
    EXPECT_EQ(Panel.Line, 19);
    ASSERT_EQ(Panel.Children.size(), 1u);
    EXPECT_EQ(Panel.Children[0].Name, "Item1");
    EXPECT_EQ(Panel.Children[0].Line, 20);
    EXPECT_EQ(Prop(Panel.Children[0], "Buddy").Line, 21);
    EXPECT_EQ(Root.Children[1].Name, "Item2");
    EXPECT_EQ(Root.Children[1].Line, 24);
    EXPECT_TRUE(Root.Children[1].Properties.empty());
}

// One faulty layout and the error it must give. Line counts from 1.
struct TSyntaxCase {
    const char* Title;
    const char* Text;
    int Line;
    const char* Words;  // must appear in the message
};

// GoogleTest finds this through the namespace of TSyntaxCase, so it must stay beside the struct.
// Failures then show the title instead of raw bytes.
void PrintTo(const TSyntaxCase& C, std::ostream* Out) { *Out << C.Title; }

class ParseErrors : public testing::TestWithParam<TSyntaxCase> {};

TEST_P(ParseErrors, NameTheLineAndTheFault)
{
    const TSyntaxCase& C = GetParam();
    try {
        // An exception of another type is not caught here and fails the test through GoogleTest.
        ParseLayout(C.Text);
        FAIL() << "no error for " << C.Title;
    } catch (const EReadError& E) {
        const String Message = E.Message();
        EXPECT_EQ(Message.rfind("Line " + IntToStr(C.Line) + ": ", 0), 0u) << Message;
        EXPECT_NE(Message.find(C.Words), String::npos) << Message;
        // The handler would also take a class derived from EReadError; the name pins the exact
        // one.
        EXPECT_STREQ(E.ClassName(), "EReadError");
    }
}

// Faults within a single token. The numeric cases sit just outside what is allowed: 1114112 is
// $110000, one past the last code point $10FFFF, $D800 is the first surrogate, and twenty nines do
// not fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Literals, ParseErrors,
    testing::Values(TSyntaxCase{"unterminated string", "object A: T\n  Text = 'abc\nend\n", 2, "unterminated string"},
                    TSyntaxCase{"string ends the text", "object A: T\n  Text = 'abc", 2, "unterminated string"},
                    TSyntaxCase{"letters after digits", "object A: T\n\n  Left = 12x\nend\n", 3, "bad number '12x'"},
                    TSyntaxCase{"hex without digits", "object A: T\n  Left = $\nend\n", 2, "bad number"},
                    TSyntaxCase{"too big", "object A: T\n  Left = 99999999999999999999\nend\n", 2, "bad number"},
                    TSyntaxCase{"two dots", "object A: T\n  Ratio = 1.5.2\nend\n", 2, "bad number '1.5.2'"},
                    TSyntaxCase{"code past Unicode", "object A: T\n  Text = 'a'#1114112\nend\n", 2,
                                "bad character code '#1114112'"},
                    TSyntaxCase{"surrogate code", "object A: T\n  Text = #$D800\nend\n", 2, "bad character code"},
                    TSyntaxCase{"code without digits", "object A: T\n  Text = #x\nend\n", 2, "bad character code"},
                    TSyntaxCase{"stray character", "object A: T\n  Left = 1 ;\nend\n", 2, "unexpected character ';'"}));

INSTANTIATE_TEST_SUITE_P(
    Structure, ParseErrors,
    testing::Values(
        TSyntaxCase{"missing end of a nested object", "object A: T\n  object B: T\n    Left = 1\nend\n", 4,
                    "'end' missing for object A"},
        TSyntaxCase{"missing end of the root", "object A: T\n  Left = 1\n", 2,
                    "'end' missing for object A begun on line 1"},
        TSyntaxCase{"text after the final end", "object A: T\nend\nend\n", 3, "text after the final 'end'"},
        TSyntaxCase{"no object", "\n  Left = 1\n", 2, "'object' expected"},
        TSyntaxCase{"missing '='", "object A: T\n  Left 5\nend\n", 2, "'=' expected after Left"},
        TSyntaxCase{"missing value", "object A: T\n  Left =\nend\n", 3, "value expected, found 'end'"},
        TSyntaxCase{"'+' without a string", "object A: T\n  Text = 'a' +\n    5\nend\n", 3,
                    "string expected after '+'"},
        TSyntaxCase{"'-' without a number", "object A: T\n  Left = -x\nend\n", 2, "number expected after '-'"},
        TSyntaxCase{"unclosed set", "object A: T\n  Icons = [biHelp\nend\n", 3, "',' or ']' expected"},
        TSyntaxCase{"unclosed list", "object A: T\n  Lines = ('a'\n", 2, "')' expected"},
        TSyntaxCase{"no class name", "object A: 5\nend\n", 1, "class name expected"},
        TSyntaxCase{"name of two words", "object A: T\n  object a b: T\n  end\nend\n", 2,
                    "'=' expected after b, found ':'"},
        TSyntaxCase{"name starting with a digit", "object A: T\n  object 1x: T\n  end\nend\n", 2, "bad number '1x'"}));

// Objects and lists are parsed by recursion: a deep enough nesting used to exhaust the stack.
TEST(ParseLayout, NestingIsBoundedBeforeTheStackIs)
{
    const auto Objects = [](int Depth) {
        String T;
        for (int i = 0; i < Depth; ++i) T += "object A" + IntToStr(i) + ": T\n";
        for (int i = 0; i < Depth; ++i) T += "end\n";
        return T;
    };
    const auto Lists = [](int Depth) {
        return "object A: T\n  Lines = " + String(Depth, '(') + String(Depth, ')') + "\nend\n";
    };
    EXPECT_NO_THROW(ParseLayout(Objects(100)));
    EXPECT_NO_THROW(ParseLayout(Lists(99)));  // the root object is the first level
    // Each kind is tried one level over the limit and then far beyond it. The same line is
    // expected both times, which shows that parsing stops at level 101 however much nesting
    // follows.
    const struct {
        String Text;
        int Line;
    } Cases[] = {{Objects(101), 101}, {Objects(100000), 101}, {Lists(100), 2}, {Lists(100000), 2}};
    for (const auto& C : Cases) {
        try {
            ParseLayout(C.Text);
            // Only the size is printed, since the longest text runs to over a million characters.
            // Unlike FAIL, this lets the remaining cases run.
            ADD_FAILURE() << "no error for a nesting of " << C.Text.size() << " characters";
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), "Line " + IntToStr(C.Line) + ": objects or lists nested more than 100 deep");
        }
    }
}

TEST(ParseLayout, NegatedIntegersAtTheEndsOfTheRange)
{
    // $8000000000000000 is 2^63, held as the lowest 64-bit value; negating it must not overflow.
    const TLayoutObject Root =
        ParseLayout("object A: T\n  Low = -$8000000000000000\n  High = -9223372036854775807\nend\n");
    // Minus 2^63 is the value already held, so it must come back unchanged.
    EXPECT_EQ(Prop(Root, "Low").Value.IntValue, INT64_MIN);
    // One above the lowest value, where ordinary negation still works.
    EXPECT_EQ(Prop(Root, "High").Value.IntValue, -INT64_MAX);
}

}  // namespace
