// Reading a prompt stays linear in its length whatever the markup holds: the work is counted.
#include <gtest/gtest.h>

#include "sorvel/component/PromptWork.h"
#include "sorvel/component/Sorvel.h"

using namespace Sorvel;

namespace {

String Repeat(const String& S, size_t Bytes)
{
    String Out;
    while (Out.size() < Bytes) Out += S;
    return Out;
}

TEST(PromptWork, HostileMarkupIsReadInAFewStepsPerCharacter)
{
    const size_t Size = 1 << 20;
    const std::vector<String> Cases = {
        Repeat("<", Size),
        Repeat("x", Size),
        Repeat("&", Size),
        Repeat("&amp", Size),
        Repeat("<span a", Size),
        Repeat("<span color='red' ", Size) + ">",
        Repeat("<span foreground=\"#", Size),
        Repeat("</", Size) + ">",
        Repeat("<smallest", Size) + ">",
        Repeat("<b>", Size),
        Repeat("<b>x</b>", Size),
        Repeat(" ", Size) + Repeat("<b ", Size) + ">",
    };
    for (const String& Markup : Cases) {
        const TPromptWork Work = PromptReadingWork(Markup);
        EXPECT_LE(Work.Steps, 16 * Markup.size()) << Markup.substr(0, 20);
    }
}

// A run is started by a tag, not by each character.
TEST(PromptWork, RunsAreStartedByTagsOnly)
{
    EXPECT_EQ(PromptReadingWork(String(1 << 20, 'x')).Runs, 1u);
    EXPECT_EQ(PromptReadingWork(Repeat("a < b &amp; c ", 1 << 16)).Runs, 1u);
    EXPECT_EQ(PromptReadingWork("<b>Due</b> <i>soon</i>").Runs, 5u);
    EXPECT_EQ(PromptText(Repeat("a<b>b</b>", 9 * 1000)), Repeat("ab", 2 * 1000));
}

}  // namespace
