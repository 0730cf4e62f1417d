// The option table against what is written about the options elsewhere: the manual page and
// the translations.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <set>

#include "sorvel/app/PickOptions.h"
#include "sorvel/app/ShellModes.h"
#include "sorvel/forms/Locale.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;
using namespace Sorvel::SorvelPick;

namespace {

// Flattens the spellings of each row into one set, so a name held by two rows appears once.
std::set<String> TableNames(std::span<const TOption> Table = Options())
{
    std::set<String> Names;
    for (const TOption& Row : Table)
        for (const TOptionName& Own : Row.Names()) Names.insert(Own.Name);
    return Names;
}

// The names in the headings of the manual page's OPTIONS section (the line after each .TP);
// zenity's --help-* spellings are --help's.
std::set<String> ManualNames(const char* Section = ".SH OPTIONS")
{
    QFile File(QStringLiteral(SORVEL_MANUAL));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << SORVEL_MANUAL;
    const QStringList Lines = QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'));
    std::set<String> Names;
    bool InOptions = false;
    // The lookbehind stops a match from starting inside a hyphenated word. A trailing hyphen is
    // matched too, so "--help-*" yields "--help-", which the filter below drops.
    static const QRegularExpression Name(QStringLiteral("(?<![a-z-])--?[a-z][a-z-]*"));
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        // Each .SH line sets the flag anew, and the whole line must equal Section, quotes
        // included.
        if (Lines[i].startsWith(QLatin1String(".SH"))) InOptions = Lines[i] == QLatin1String(Section);
        if (!InOptions || Lines[i - 1] != QLatin1String(".TP")) continue;
        QString Heading = Lines[i];
        // Unreplaced, "\-\-day" would be found as "-day".
        Heading.replace(QLatin1String("\\-"), QLatin1String("-"));
        for (const auto& Match : Name.globalMatch(Heading)) {
            const String Found = Match.captured().toStdString();
            if (!Found.starts_with("--help-")) Names.insert(Found);
        }
    }
    return Names;
}

TEST(PickOptions, TheManualPageListsEveryOptionOfTheTable)
{
    // Sets are compared both ways: an undocumented option fails, and so does a documented name the
    // table lacks.
    EXPECT_EQ(ManualNames(), TableNames());
    EXPECT_EQ(ManualNames(".SH \"YAD MODE\""), TableNames(YadOptions()));
    EXPECT_EQ(ManualNames(".SH \"KDIALOG MODE\""), TableNames(KdialogOptions()));
}

TEST(PickOptions, EveryOptionsHelpIsTranslatedInEachLanguage)
{
    const QStringList Files = QDir(QStringLiteral(SORVEL_TRANSLATIONS)).entryList({QStringLiteral("sorvel_*.ts")});
    // With no files the loop would check nothing and pass.
    ASSERT_FALSE(Files.isEmpty());
    for (const QString& File : Files) {
        // Cuts the 7 characters of "sorvel_" and the 3 of ".ts": "sorvel_de.ts" has 12, so 2
        // remain, "de".
        const String Language = File.mid(7, File.size() - 10).toStdString();
        const TLocale Locale(Language);
        for (const TOption& Row : Options())
            EXPECT_NE(Locale.Translate("sorvel-pick", Row.Help), Row.Help) << Language << ": " << Row.Usage;
    }
}

TEST(PickOptions, EachNameBelongsToOneRow)
{
    // Counts names with repeats; the set drops them, so a shared name makes its size smaller.
    size_t Count = 0;
    for (const TOption& Row : Options()) Count += Row.Names().size();
    EXPECT_EQ(TableNames().size(), Count);
}

}  // namespace
