// The locale as stored in a layout and as sorvel-pick's options and usage text take it.
// first day, digits, direction), the dialog itself in German and Arabic, our own texts
// translated, and sorvel-pick's choice of locale and first weekday.
#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <regex>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Locale.h"
#include "tests/locale/Shipped.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

TEST(LocaleStored, LocaleAndFirstDayAreWrittenOnlyWhenSet)
{
    TSorvelDialog Dialog(nullptr);
    EXPECT_EQ(WriteComponent(&Dialog).find("Locale"), String::npos);
    EXPECT_EQ(WriteComponent(&Dialog).find("FirstDayOfWeek"), String::npos);
    Dialog.SetLocale("system");
    Dialog.SetFirstDayOfWeek(dowMonday);
    const String Stored = WriteComponent(&Dialog);
    EXPECT_NE(Stored.find("\n  Locale = 'system'\n"), String::npos) << Stored;
    EXPECT_NE(Stored.find("\n  FirstDayOfWeek = dowMonday\n"), String::npos) << Stored;
    TSorvelDialog Copy(nullptr);
    ReadComponent(&Copy, Stored);
    EXPECT_EQ(Copy.Locale(), "system");
    EXPECT_EQ(Copy.FirstDayOfWeek(), dowMonday);
}

TEST(LocalePick, LocaleAndFirstWeekdayOptions)
{
    using namespace SorvelPick;
    EXPECT_EQ(ParseArgs({}).Locale, "system");
    EXPECT_FALSE(ParseArgs({}).FirstWeekday);
    EXPECT_EQ(ParseArgs({"--locale=ar_EG.UTF-8"}).Locale, "ar_EG.UTF-8");
    EXPECT_EQ(ParseArgs({"--locale", "C"}).Locale, "C");
    const std::pair<const char*, int> Days[] = {{"monday", 1}, {"Sunday", 0}, {"sat", 6}, {"1", 1}, {"7", 0}};
    for (auto [Text, Day] : Days) EXPECT_EQ(ParseArgs({"--first-weekday", Text}).FirstWeekday, Day) << Text;
    for (const char* Bad :
         {"--locale=xx_YY", "--locale=", "--first-weekday=0", "--first-weekday=mo", "--first-weekday=8"})
        EXPECT_THROW(ParseArgs({Bad}), EUsage) << Bad;
}

// Each row of the usage is a message of its own: in every language of ours the left columns stay
// as typed, in one column, and no row is left in English.
TEST(LocalePick, UsageIsTranslatedRowByRowWithItsColumnsKept)
{
    using SorvelPick::UsageText;
    auto Split = [](const String& Text) {
        std::vector<String> Lines;
        for (size_t From = 0, To; (To = Text.find('\n', From)) != String::npos; From = To + 1)
            Lines.push_back(Text.substr(From, To - From));
        return Lines;
    };
    // A row's left column with the spaces up to its description.
    auto Lefts = [&](const String& Text) {
        static const std::regex Left("^  \\S(?:\\S| (?! ))*  +");
        std::vector<String> Out;
        std::smatch Match;
        for (const String& Line : Split(Text))
            if (std::regex_search(Line, Match, Left)) Out.push_back(Match.str());
        return Out;
    };
    // English prose: a word that is not part of an option, a value or a name typed as is.
    auto Prose = [](const String& Line) {
        static const std::regex Word("(^|\\s)[(\"]?[A-Za-z]{3,}[,;:.)]*(?=\\s|$)");
        return std::regex_search(Line, Word);
    };
    const String English = UsageText();
    const std::vector<String> EnglishLines = Split(English);
    EXPECT_NE(std::find(EnglishLines.begin(), EnglishLines.end(),
                        "  --attach=WINDOW         the window (an X id) the dialog is made transient for"),
              EnglishLines.end())
        << English;
    for (const String& Name : TestSupport::ShippedLocales()) {
        const String Text = UsageText(Name);
        EXPECT_EQ(Lefts(Text), Lefts(English)) << Name;
        for (const String& Line : Split(Text))
            if (Prose(Line) && std::find(EnglishLines.begin(), EnglishLines.end(), Line) != EnglishLines.end())
                ADD_FAILURE() << Name << " has a row in English: " << Line;
    }
    EXPECT_EQ(UsageText("is_IS"), English);  // none of ours: English
    EXPECT_EQ(UsageText("C"), English);
}

// Where the C library and Qt disagree, sorvel-pick follows the C library as zenity does: C starts
// the week on Sunday (Qt: Monday); de_DE and ar_EG on Monday and Saturday.
TEST(LocalePick, FirstWeekdayOfTheCLibrary)
{
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(SorvelPick::CLibraryFirstWeekday(), 0);
    QTemporaryDir Folder;
    const std::pair<const char*, int> Cases[] = {{"de_DE.UTF-8", 1}, {"ar_EG.UTF-8", 6}, {"he_IL.UTF-8", 0}};
    for (auto [Name, Day] : Cases) {
        const String Path = TestSupport::LocalePath(Folder, Name);
        if (Path.empty()) GTEST_SKIP() << "needs localedef and the locale sources (locales in scripts/packages.txt)";
        setenv("LOCPATH", Path.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_TIME, Name), nullptr) << Name;
        EXPECT_EQ(SorvelPick::CLibraryFirstWeekday(), Day) << Name;
    }
    std::setlocale(LC_TIME, "C");
    unsetenv("LOCPATH");
}

}  // namespace
