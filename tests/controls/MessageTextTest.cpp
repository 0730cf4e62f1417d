// An error's text as the error box shows it, without the box.
#include <QFontMetrics>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "sorvel/forms/MessageText.h"

using namespace Sorvel;

namespace {

const String FSI = "\u2068", PDI = "\u2069", RLO = "\u202E", LRI = "\u2066";

struct TIsolateCase {
    const char* Name;
    String Text, Shown;
};

class IsolatedText : public testing::TestWithParam<TIsolateCase> {};

// What the user typed stays one isolate however its marks are nested or left open.
TEST_P(IsolatedText, StaysOneIsolate) { EXPECT_EQ(Isolated(GetParam().Text), GetParam().Shown); }

INSTANTIATE_TEST_SUITE_P(
    Texts, IsolatedText,
    testing::Values(TIsolateCase{"Plain", "1992", FSI + "1992" + PDI}, TIsolateCase{"Empty", "", FSI + PDI},
                    TIsolateCase{"StrayEndDropped", PDI + RLO + "1992", FSI + RLO + "1992" + PDI},
                    TIsolateCase{"NestedKept", LRI + "ab" + PDI + "c", FSI + LRI + "ab" + PDI + "c" + PDI},
                    TIsolateCase{"EndAfterNestedDropped", LRI + "a" + PDI + PDI, FSI + LRI + "a" + PDI + PDI}),
    [](const auto& Info) { return Info.param.Name; });

TEST(ShownText, IsolatesEachInsertAndEndsWithAFullStop)
{
    const Exception E("'%s' is not a valid integer value for %s", {RLO + "12", "Year"});
    EXPECT_EQ(ShownText(E),
              "'" + FSI + RLO + "12" + PDI + "' is not a valid integer value for " + FSI + "Year" + PDI + ".");
    EXPECT_EQ(ShownText(Exception("Invalid argument to date encode")), "Invalid argument to date encode.");
    EXPECT_EQ(ShownText(Exception("Done.")), "Done.");
    EXPECT_EQ(ShownText(std::runtime_error("boom")), "boom.");
}

TEST(WithFullStop, AddsOneWhereNoneEnds)
{
    EXPECT_EQ(WithFullStop("Stop"), "Stop.");
    EXPECT_EQ(WithFullStop("Stop."), "Stop.");
    EXPECT_EQ(WithFullStop(""), "");
}

// A run of digits wider than the box breaks inside itself; text that wraps at its spaces, or
// fits, is left as it is.
TEST(Breakable, BreaksOnlyWhereAWordIsWiderThanTheLine)
{
    const QFont Font(QStringLiteral("Liberation Sans"), 10);
    const QFontMetrics Metrics(Font);
    const int Width = 200;
    const QString Digits(200, QLatin1Char('9'));
    const QString Broken = Breakable(QStringLiteral("'") + Digits + QStringLiteral("' is no date"), Font, Width);
    ASSERT_GT(Broken.count(QChar(0x200B)), 0);
    // Every piece between breaks and spaces fits on a line.
    for (const QString& Piece : Broken.split(QRegularExpression(QStringLiteral("[ \u200B]"))))
        EXPECT_LE(Metrics.horizontalAdvance(Piece), Width) << Piece.toStdString();
    QString Joined = Broken;
    EXPECT_EQ(Joined.remove(QChar(0x200B)), QStringLiteral("'") + Digits + QStringLiteral("' is no date"));

    const QString Words = QStringLiteral("The year is not a whole number, so no date was picked");
    EXPECT_EQ(Breakable(Words, Font, Width), Words);
    EXPECT_EQ(Breakable(QStringLiteral("short"), Font, Width), QStringLiteral("short"));
}

}  // namespace
