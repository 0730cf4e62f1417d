// Names in layouts: what an identifier is and which names match, whatever the process's locale.
#include <gtest/gtest.h>

#include <cctype>

#include "sorvel/runtime/SysUtils.h"
#include "tests/runtime/TurkishLocale.h"

using namespace Sorvel;

namespace {

struct TSameCase {
    const char *A, *B;
    bool Same;
};

// ASCII letters match in any case; every other byte only as itself.
constexpr TSameCase SameCases[] = {
    {"CAPTION", "Caption", true},
    {"BSDIALOG", "bsDialog", true},
    {"CLWINDOWTEXT", "clWindowText", true},
    {"nil", "NIL", true},
    {"_a1", "_A1", true},
    {"I", "\xC4\xB1", false},         // dotless i
    {"i", "\xC4\xB0", false},         // dotted capital I
    {"\xC3\x84", "\xC3\xA4", false},  // Ä, ä: no folding beyond ASCII
    {"a", "ab", false},
    {"[", "{", false},  // 0x5B and 0x7B differ by the case bit, but are no letters
};

struct TIdentCase {
    const char* Text;
    bool Valid;
};

constexpr TIdentCase IdentCases[] = {
    {"Item1", true}, {"_", true},    {"I", true},          {"", false},
    {"1x", false},   {"a b", false}, {"Item2.Sub", false}, {"\xC4\xB0z", false},
};

void CheckNames()
{
    for (const TSameCase& C : SameCases) {
        EXPECT_EQ(SameText(C.A, C.B), C.Same) << C.A << " and " << C.B;
        EXPECT_EQ(SameText(C.B, C.A), C.Same) << C.B << " and " << C.A;
        // LowerCase folds by the same rule, for names kept in a set.
        EXPECT_EQ(LowerCase(C.A) == LowerCase(C.B), C.Same) << C.A << " and " << C.B;
    }
    for (const TIdentCase& C : IdentCases) EXPECT_EQ(IsValidIdent(C.Text), C.Valid) << C.Text;
}

TEST(Names, MatchByAsciiCase) { CheckNames(); }

TEST(Names, MatchTheSameUnderTheTurkishLocale)
{
    TTurkishLocale Turkish;
    if (!Turkish.Active()) GTEST_SKIP() << TTurkishLocale::Missing;
    // Kept in a volatile: the compiler assumes that tolower never gives a capital.
    const volatile int Lowered = std::tolower('I');
    ASSERT_EQ(Lowered, 'I') << "the locale lowers I as the Turkish rules do";
    CheckNames();
}

TEST(Split, KeepsEveryPieceTheSeparatorsMake)
{
    const struct {
        String Text;
        std::vector<String> Pieces;
    } Cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {",a,,b,", {"", "a", "", "b", ""}},
    };
    for (const auto& C : Cases) EXPECT_EQ(Split(C.Text, ','), C.Pieces) << '"' << C.Text << '"';
}

}  // namespace
