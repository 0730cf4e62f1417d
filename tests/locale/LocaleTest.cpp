// The calendar in the user's language: what a locale gives the dialog (heading, weekday row,
// first day, digits, direction), the dialog itself in German and Arabic, our own texts
// translated, and sorvel-pick's choice of locale and first weekday.
#include <QAccessible>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <array>
#include <clocale>
#include <cstdlib>
#include <regex>
#include <set>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Locale.h"
#include "tests/locale/Shipped.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

const TDateTime May23 = EncodeDate(1992, 5, 23);  // a Saturday

struct TLocaleCase {
    const char* Name;
    const char* Heading;  // 23 May 1992
    int FirstDay;         // 0 = Sunday
    const char* FirstColumn;
    bool RightToLeft;
    const char* TwentyThree;
};

// A few strong cases each: the genitive month of Slavic languages, year-first orders, the
// Hungarian and Finnish punctuation, Saturday-first weeks, Arabic-Indic and Persian digits.
const TLocaleCase Locales[] = {
    {"en_US", "May 23, 1992", 0, "Sun", false, "23"},  {"de_DE", "23. Mai 1992", 1, "Mo", false, "23"},
    {"fr_FR", "23 mai 1992", 1, "lun.", false, "23"},  {"ru_RU", "23 мая 1992\u202Fг.", 1, "пн", false, "23"},
    {"pl_PL", "23 maja 1992", 1, "pon.", false, "23"}, {"cs_CZ", "23. května 1992", 1, "po", false, "23"},
    {"ja_JP", "1992年5月23日", 0, "日", false, "23"},  {"zh_CN", "1992年5月23日", 0, "周日", false, "23"},
    {"hu_HU", "1992. május 23.", 1, "H", false, "23"}, {"fi_FI", "23. toukokuuta 1992", 1, "ma", false, "23"},
    {"ar_EG", "٢٣ مايو ١٩٩٢", 6, "السبت", true, "٢٣"}, {"he_IL", "23 במאי 1992", 0, "יום א׳", true, "23"},
    {"fa_IR", "۲۳ مهٔ ۱۹۹۲", 6, "شنبه", true, "۲۳"},
};

TEST(Locale, HeadingWeekdaysFirstDayDigitsAndDirection)
{
    for (const TLocaleCase& C : Locales) {
        const TLocale L(C.Name);
        EXPECT_EQ(L.Name(), C.Name);
        EXPECT_EQ(L.DateText(May23), C.Heading) << C.Name;
        EXPECT_EQ(L.FirstDayOfWeek(), C.FirstDay) << C.Name;
        EXPECT_EQ(L.DayName(L.FirstDayOfWeek(), TDayNameForm::Short), C.FirstColumn) << C.Name;
        EXPECT_EQ(L.RightToLeft(), C.RightToLeft) << C.Name;
        EXPECT_EQ(L.NumberText(23), C.TwentyThree) << C.Name;
        // The spoken date is the heading with its weekday.
        EXPECT_NE(L.LongDateText(May23).find(L.DayName(6, TDayNameForm::Long)), String::npos) << C.Name;
    }
    EXPECT_EQ(TLocale("de_DE").LongDateText(May23), "Samstag, 23. Mai 1992");
    EXPECT_EQ(TLocale("ja_JP").LongDateText(May23), "1992年5月23日土曜日");
    // Years are not grouped, days stand alone.
    EXPECT_EQ(TLocale("ar_EG").NumberText(1992), "١٩٩٢");
    EXPECT_EQ(TLocale("de_DE").DateText(EncodeDate(9999, 12, 31)), "31. Dezember 9999");
    EXPECT_EQ(TLocale("de_DE").DateText(0), "");
}

TEST(Locale, NamesAndTheProcesssLocale)
{
    for (const char* None : {"", "C", "POSIX", "C.UTF-8", "xx_YY"}) EXPECT_TRUE(TLocale(None).Empty()) << None;
    EXPECT_EQ(TLocale("de_DE.UTF-8").Name(), "de_DE");
    EXPECT_EQ(TLocale("ar_EG.utf8").Name(), "ar_EG");
    EXPECT_TRUE(TLocale::Known("de_DE.UTF-8"));
    EXPECT_TRUE(TLocale::Known("C"));
    EXPECT_FALSE(TLocale::Known("xx_YY"));

    // LC_ALL, else LC_TIME, else LANG, as the C library takes them.
    struct TEnv {
        const char *All, *Time, *Lang, *Expected;
    };
    const TEnv Cases[] = {
        {"de_DE.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE"},
        {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "ja_JP"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"},
        {"", "", "", ""},
        {nullptr, nullptr, "C.UTF-8", ""},
    };
    const char* const Names[3] = {"LC_ALL", "LC_TIME", "LANG"};
    std::optional<String> Saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* V = std::getenv(Names[i])) Saved[i] = V;
    for (const TEnv& E : Cases) {
        const char* const Values[3] = {E.All, E.Time, E.Lang};
        for (int i = 0; i < 3; ++i) Values[i] ? setenv(Names[i], Values[i], 1) : unsetenv(Names[i]);
        EXPECT_EQ(TLocale("system").Name(), E.Expected) << (E.All ? E.All : "-") << (E.Time ? E.Time : "-");
    }
    for (int i = 0; i < 3; ++i) Saved[i] ? setenv(Names[i], Saved[i]->c_str(), 1) : unsetenv(Names[i]);
}

TEST(Locale, OurTextsComeFromTheLibrarysOwnTranslators)
{
    EXPECT_EQ(TLocale("de_DE").Translate("TSorvelBox", "Go back 1 month"), "1 Monat zurück");
    EXPECT_EQ(TLocale("fr_FR").Translate("TSorvelBox", "Go back 1 month"), "Reculer d’un mois");
    EXPECT_EQ(TLocale("pt_BR").Translate("TSorvelBox", "Today"), "Hoje");
    EXPECT_EQ(TLocale("zh_CN").Translate("sorvel-pick", "Select a date"), "选择日期");
    EXPECT_EQ(TLocale("ar_EG").Translate("Sorvel::Exception", "Invalid argument to date encode"),
              "وسيطة غير صالحة لترميز التاريخ");
    // A language without ours, and a text without a translation, stay English.
    EXPECT_EQ(TLocale("is_IS").Translate("TSorvelBox", "Today"), "Today");
    EXPECT_EQ(TLocale("de_DE").Translate("TSorvelBox", "Not one of ours"), "Not one of ours");
    EXPECT_EQ(TLocale().Translate("TSorvelBox", "Today"), "Today");
    // The host application's translation is left alone.
    EXPECT_EQ(QCoreApplication::translate("TSorvelBox", "Today").toStdString(), "Today");
}

// A locale with no file of its own reads the nearest written form of its language; a region's
// own file comes before it.
TEST(Locale, ALanguageWithoutItsRegionsFileReadsTheNearest)
{
    const struct {
        const char *Locale, *Title;
    } Cases[] = {
        {"pt_PT", "Escolha uma data"}, {"pt_AO", "Escolha uma data"}, {"pt_BR", "Selecione uma data"},
        {"zh_TW", "選取日期"},         {"zh_HK", "選取日期"},         {"zh_SG", "选择日期"},
        {"nb_NO", "Velg en dato"},     {"nn_NO", "Velg en dato"},     {"no_NO", "Velg en dato"},
        {"sr_RS", "Изаберите датум"},  {"de_AT", "Datum auswählen"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TLocale(C.Locale).Translate("sorvel-pick", "Select a date"), C.Title) << C.Locale;
}

// Every shipped language: the dialog's buttons, hints and messages are in it, none left in English.
TEST(Locale, EveryLanguageShowsTheDialogInIt)
{
    TSorvelBox English(Application);
    const std::vector<String> Messages[] = {
        {"TSorvelBox", "%1 is unavailable: pick another day", "Today is outside the dates that can be picked"},
        {"TDateEntry", "Go to date", "Not a date; type it as 1960-03-14", "Outside the calendar: years 1 to 9999",
         "Outside the dates that can be picked"},
        {"TCalendar", "Earliest date that can be picked", "Latest date that can be picked", "today", "unavailable",
         "marked", "Week %1", "start of month", "end of month", "start of week", "end of week", "start of calendar",
         "end of calendar"},
        {"sorvel-pick", "Select a date"},
        {"Sorvel::Exception", "Invalid argument to date encode"},
    };
    // What a language writes as English does, rightly.
    const std::set<std::pair<String, String>> Same = {{"nl_NL", "Week %1"}};
    const std::vector<String> Locales = TestSupport::ShippedLocales();
    ASSERT_GE(Locales.size(), 40u);
    for (const String& Name : Locales) {
        TSorvelBox Box(Application);
        Box.UseLocale(Name, -1);
        const std::pair<TButton*, TButton*> Buttons[] = {
            {Box.PrevMo, English.PrevMo}, {Box.PrevDay, English.PrevDay}, {Box.NextDay, English.NextDay},
            {Box.NextMo, English.NextMo}, {Box.PrevYr, English.PrevYr},   {Box.Today, English.Today},
            {Box.NextYr, English.NextYr}, {Box.OKBtn, English.OKBtn},     {Box.CancelBtn, English.CancelBtn}};
        for (auto [Shown, Source] : Buttons) {
            EXPECT_NE(Shown->Hint(), Source->Hint()) << Name;
            if (!Source->Caption().empty()) {
                EXPECT_NE(Shown->Caption(), Source->Caption()) << Name;
            }
        }
        const TLocale Locale(Name);
        for (const std::vector<String>& Context : Messages)
            for (size_t i = 1; i < Context.size(); ++i)
                if (!Same.contains({Name, Context[i]})) {
                    EXPECT_NE(Locale.Translate(Context[0].c_str(), Context[i]), Context[i]) << Name;
                }
    }
}

// Whether an installed font has the scripts of Text's letters: with none for a script, boxes stand
// in, and their width says nothing of the script's.
bool Drawable(const QString& Text)
{
    for (const QChar C : Text) {
        if (!C.isLetter()) continue;
        QFontDatabase::WritingSystem System = QFontDatabase::Latin;
        switch (C.script()) {
        case QChar::Script_Devanagari: System = QFontDatabase::Devanagari; break;
        case QChar::Script_Thai: System = QFontDatabase::Thai; break;
        case QChar::Script_Arabic: System = QFontDatabase::Arabic; break;
        case QChar::Script_Hebrew: System = QFontDatabase::Hebrew; break;
        case QChar::Script_Hangul: System = QFontDatabase::Korean; break;
        case QChar::Script_Han: System = QFontDatabase::SimplifiedChinese; break;
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: System = QFontDatabase::Japanese; break;
        case QChar::Script_Cyrillic: System = QFontDatabase::Cyrillic; break;
        case QChar::Script_Greek: System = QFontDatabase::Greek; break;
        default: break;
        }
        if (QFontDatabase::families(System).isEmpty()) return false;
    }
    return true;
}

// Every language of ours: each translated step button's caption fits the button (where a font here
// draws it).
TEST(Locale, TranslatedCaptionsFitTheirButtons)
{
    for (const String& Name : TestSupport::ShippedLocales()) {
        TSorvelBox Box(Application);
        Box.UseLocale(Name, -1);
        for (TButton* Button : {Box.PrevMo, Box.NextMo, Box.PrevYr, Box.NextYr, Box.Today}) {
            const QString Text = QString::fromStdString(Button->Caption());
            for (const char* English : {"Prev Mo", "Next Mo", "Prev Yr", "Next Yr", "Today"})
                EXPECT_NE(Button->Caption(), English) << Name;
            const QFont Font = Button->Handle()->font();
            if (Drawable(Text)) {
                EXPECT_LE(QFontMetrics(Font).horizontalAdvance(Text), Button->Width() - 4)
                    << Name << ": " << Button->Caption();
            }
        }
    }
}

class LocaleDialog : public testing::Test {
protected:
    TestSupport::TFixedClock Clock{May23 + 0.5};

    void TearDown() override { Application->OnException = nullptr; }

    // The calendar the next Execute shows.
    TCalSystem System = csGregorian;

    // Executes the dialog on 23 May 1992 with Act run inside it; the dialog is then cancelled
    // unless Act ended it. The dialog's date afterwards, as year, month and day.
    std::array<int, 3> Execute(const String& Locale, std::function<void(TSorvelBox&)> Act,
                               TCalDayOfWeek First = dowLocaleDefault, int Year = 1992, int Month = 5, int Day = 23)
    {
        TSorvelDialog Dialog(nullptr);
        Dialog.SetLocale(Locale);
        Dialog.SetCalendarSystem(System);
        Dialog.SetFirstDayOfWeek(First);
        Dialog.SetYear(Year);
        Dialog.SetMonth(Month);
        Dialog.SetDay(Day);
        QTimer::singleShot(0, [Act] {
            ASSERT_TRUE(QTest::qWaitFor([] { return SorvelBox && SorvelBox->Handle()->isVisible(); }));
            TSorvelBox* Box = SorvelBox;
            EXPECT_TRUE(TestSupport::WaitActive(Box));
            Act(*Box);
            if (SorvelBox && SorvelBox->ModalResult() == mrNone) SorvelBox->SetModalResult(mrCancel);
        });
        Dialog.Execute();
        return {Dialog.Year(), Dialog.Month(), Dialog.Day()};
    }

    static String Heading(TSorvelBox& Box) { return Box.Label1->Caption(); }
    static void Press(TSorvelBox& Box, Qt::Key Key) { QTest::keyClick(Box.Handle()->windowHandle(), Key); }

    // The middle of a cell as the user sees it: columns counted from the window's left edge.
    static QPoint SeenCell(TSorvelBox& Box, int ColFromLeft, int Row)
    {
        QWidget* W = Box.Calendar1->Handle();
        const int CW = (W->width() - 6) / 7, RH = (W->height() - 6) / 7;
        return {ColFromLeft * (CW + 1) + CW / 2, Row * (RH + 1) + RH / 2};
    }
    static String ColumnHeader(TSorvelBox& Box, int Col)
    {
        QAccessibleTableInterface* Table =
            QAccessible::queryAccessibleInterface(Box.Calendar1->Handle())->tableInterface();
        return Table->columnDescription(Col).toStdString();
    }
};

TEST_F(LocaleDialog, GermanHeadingWeekRowHintsAndSpokenDate)
{
    Execute("de_DE", [](TSorvelBox& Box) {
        EXPECT_EQ(Heading(Box), "23. Mai 1992");
        EXPECT_EQ(Box.Calendar1->CellText(0, 0), "Mo");
        EXPECT_EQ(ColumnHeader(Box, 0), "Montag");
        EXPECT_EQ(Box.PrevMo->Caption(), "‹ Monat");
        // Named by its caption, described by its hint; a button with a picture alone by its hint.
        EXPECT_EQ(TestSupport::Spoken(Box.PrevMo), "‹ Monat");
        EXPECT_EQ(TestSupport::Spoken(Box.PrevMo, QAccessible::Description), "1 Monat zurück");
        EXPECT_EQ(TestSupport::Spoken(Box.OKBtn), "Dieses Datum übernehmen");
        EXPECT_EQ(TestSupport::Spoken(Box.Calendar1, QAccessible::Value), "Samstag, 23. Mai 1992");
        Press(Box, Qt::Key_Right);  // Saturday is no longer the last column: Sunday follows
        EXPECT_EQ(Heading(Box), "24. Mai 1992");
        TestSupport::Click(Box.NextMo);
        EXPECT_EQ(Heading(Box), "24. Juni 1992");
    });
}

// The Persian calendar in Persian: its month on the grid and in the heading, its steps, while
// the date the program gets back stays Gregorian.
TEST_F(LocaleDialog, PersianCalendarShownTheGregorianDateReturned)
{
    System = csPersian;
    const std::array<int, 3> Picked = Execute(
        "fa_IR",
        [](TSorvelBox& Box) {
            EXPECT_EQ(Heading(Box), "۲۵ دی ۱۴۰۵");
            // 1 Dey 1405 is a Tuesday: the fourth column of a week from Saturday, seen from the right.
            int Col = -1, Row = -1;
            ASSERT_TRUE(Box.Calendar1->Handle() &&
                        static_cast<TCalendarView*>(Box.Calendar1->Handle())->Grid().CellForDay(1, Col, Row));
            EXPECT_EQ(Col, 3);
            EXPECT_EQ(Row, 1);
            EXPECT_EQ(Box.Calendar1->CellText(Col, Row), "۱");
            TestSupport::Click(Box.NextMo);
            EXPECT_EQ(Heading(Box), "۲۵ بهمن ۱۴۰۵");
            EXPECT_EQ(TestSupport::Spoken(Box.Calendar1, QAccessible::Value), "۱۴۰۵ بهمن ۲۵, یکشنبه");
            TestSupport::Click(Box.NextYr);
            EXPECT_EQ(Heading(Box), "۲۵ بهمن ۱۴۰۶");
            TestSupport::Click(Box.OKBtn);
        },
        dowLocaleDefault, 2027, 1, 15);
    EXPECT_EQ(Picked, (std::array<int, 3>{2028, 2, 14}));
}

// The Thai solar calendar: Gregorian months with the Buddhist era's years.
TEST_F(LocaleDialog, ThaiSolarCalendarShowsTheBuddhistEra)
{
    System = csThaiSolar;
    const std::array<int, 3> Picked = Execute(
        "th_TH",
        [](TSorvelBox& Box) {
            EXPECT_EQ(Heading(Box), "15 มกราคม 2570");
            TestSupport::Click(Box.PrevYr);
            EXPECT_EQ(Heading(Box), "15 มกราคม 2569");
            TestSupport::Click(Box.OKBtn);
        },
        dowLocaleDefault, 2027, 1, 15);
    EXPECT_EQ(Picked, (std::array<int, 3>{2026, 1, 15}));
}

TEST_F(LocaleDialog, FirstDayOfWeekOverridesTheLocales)
{
    Execute(
        "de_DE", [](TSorvelBox& Box) { EXPECT_EQ(ColumnHeader(Box, 0), "Sonntag"); }, dowSunday);
    Execute(
        "",
        [](TSorvelBox& Box) {
            EXPECT_EQ(Box.Calendar1->CellText(0, 0), "Mon");
            EXPECT_EQ(Heading(Box), "May 23, 1992");
        },
        dowMonday);
    Execute(
        "ar_EG", [](TSorvelBox& Box) { EXPECT_EQ(ColumnHeader(Box, 0), "الاثنين"); }, dowMonday);
}

// The week starts on Saturday: 1 May 1992, a Friday, ends row 1; row 2 runs from Saturday the
// 2nd at the right to Friday the 8th at the left.
TEST_F(LocaleDialog, ArabicIsMirroredAndClicksLandWhereSeen)
{
    Execute("ar_EG", [](TSorvelBox& Box) {
        EXPECT_TRUE(Box.Handle()->isRightToLeft());
        EXPECT_EQ(Heading(Box), "٢٣ مايو ١٩٩٢");
        QWidget* Grid = Box.Calendar1->Handle();
        QTest::mouseClick(Grid, Qt::LeftButton, {}, SeenCell(Box, 6, 2));
        EXPECT_EQ(Heading(Box), "٢ مايو ١٩٩٢");
        QTest::mouseClick(Grid, Qt::LeftButton, {}, SeenCell(Box, 0, 2));
        EXPECT_EQ(Heading(Box), "٨ مايو ١٩٩٢");
        QTest::mouseClick(Grid, Qt::LeftButton, {}, SeenCell(Box, 0, 1));
        EXPECT_EQ(Heading(Box), "١ مايو ١٩٩٢");
        // From Saturday the 2nd at the right edge: Left goes to Sunday, Right goes nowhere.
        QTest::mouseClick(Grid, Qt::LeftButton, {}, SeenCell(Box, 6, 2));
        Press(Box, Qt::Key_Right);
        EXPECT_EQ(Heading(Box), "٢ مايو ١٩٩٢");
        Press(Box, Qt::Key_Left);
        EXPECT_EQ(Heading(Box), "٣ مايو ١٩٩٢");
        EXPECT_EQ(TestSupport::Spoken(Box.Calendar1, QAccessible::Value), "الأحد، ٣ مايو ١٩٩٢");
        // The steps back sit at the right, their arrows pointing right; accept comes first.
        EXPECT_GT(Box.PrevMo->Left(), Box.NextMo->Left());
        EXPECT_GT(Box.PrevYr->Left(), Box.NextYr->Left());
        EXPECT_GT(Box.PrevDay->Left(), Box.NextDay->Left());
        EXPECT_EQ(Box.PrevDay->Glyph(), "nextday.bmp");
        EXPECT_GT(Box.OKBtn->Left(), Box.CancelBtn->Left());
        EXPECT_LE(Box.OKBtn->Left() + Box.OKBtn->Width(), Box.ClientWidth());
        TestSupport::Click(Box.PrevDay);
        EXPECT_EQ(Heading(Box), "٢ مايو ١٩٩٢");
    });
}

namespace {
// How dark each pixel is against a light face, 0 to 1.
std::vector<std::vector<double>> Ink(const QImage& Image)
{
    std::vector<std::vector<double>> Out(Image.height(), std::vector<double>(Image.width()));
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) Out[Y][X] = std::max(0, 200 - qGray(Image.pixel(X, Y))) / 200.0;
    return Out;
}

struct TChevron {
    bool AtRight;      // beside the word on the button's right
    bool PointsRight;  // drawn as ›
    bool operator==(const TChevron&) const = default;
};
void PrintTo(const TChevron& C, std::ostream* Out)
{
    *Out << (C.PointsRight ? "› " : "‹ ") << (C.AtRight ? "at the right" : "at the left");
}

// Which chevron a step button shows, and where: each of ‹ and ›, drawn alone in the button's
// font, looked for in what the button draws; the one that matches far better is the one seen.
TChevron SeenChevron(TButton* Button)
{
    QWidget* W = Button->Handle();
    const auto Seen = Ink(W->grab().toImage());
    const QFontMetrics Metrics(W->font());
    double Score[2] = {};
    bool AtRight[2] = {};
    for (int Right = 0; Right < 2; ++Right) {
        const QString Mark = Right ? QStringLiteral("›") : QStringLiteral("‹");
        QImage Drawn(Metrics.horizontalAdvance(Mark) + 2, Metrics.height(), QImage::Format_RGB32);
        Drawn.fill(Qt::white);
        QPainter P(&Drawn);
        P.setFont(W->font());
        P.setPen(Qt::black);
        P.drawText(1, Metrics.ascent(), Mark);
        P.end();
        const auto Glyph = Ink(Drawn);
        for (size_t Y = 0; Y + Glyph.size() <= Seen.size(); ++Y)
            for (size_t X = 0; X + Glyph[0].size() <= Seen[0].size(); ++X) {
                double Both = 0, Either = 0;
                for (size_t GY = 0; GY < Glyph.size(); ++GY)
                    for (size_t GX = 0; GX < Glyph[0].size(); ++GX) {
                        Both += std::min(Glyph[GY][GX], Seen[Y + GY][X + GX]);
                        Either += std::max(Glyph[GY][GX], Seen[Y + GY][X + GX]);
                    }
                if (Either > 0 && Both / Either > Score[Right]) {
                    Score[Right] = Both / Either;
                    AtRight[Right] = 2 * X + Glyph[0].size() > size_t(W->width());
                }
            }
    }
    const int Seen1 = Score[1] > Score[0];
    EXPECT_GT(Score[Seen1], 1.4 * Score[!Seen1]) << Button->Name() << ": ‹ " << Score[0] << ", › " << Score[1];
    return {AtRight[Seen1], bool(Seen1)};
}
}  // namespace

// A step back points to where the earlier dates lie as the user reads: left in German, right in
// a mirrored Arabic or Hebrew dialog, its chevron on the outer side of the word.
TEST_F(LocaleDialog, ChevronsPointTheWayTheButtonsStep)
{
    const TChevron Left{false, false}, Right{true, true};
    const std::pair<const char*, TChevron> Cases[] = {{"de_DE", Left}, {"ar_EG", Right}, {"he_IL", Right}};
    for (const auto& [Name, Back] : Cases)
        Execute(Name, [&, Name = Name, Back = Back](TSorvelBox& Box) {
            const TChevron Forward{!Back.AtRight, !Back.PointsRight};
            EXPECT_EQ(SeenChevron(Box.PrevMo), Back) << Name;
            EXPECT_EQ(SeenChevron(Box.PrevYr), Back) << Name;
            EXPECT_EQ(SeenChevron(Box.NextMo), Forward) << Name;
            EXPECT_EQ(SeenChevron(Box.NextYr), Forward) << Name;
        });
}

TEST_F(LocaleDialog, AStepPastTheRangeIsReportedInTheDialogsLanguage)
{
    String Reported;
    Application->OnException = [&](const String& Text) { Reported = Text; };
    Execute(
        "de_DE", [](TSorvelBox& Box) { TestSupport::Click(Box.NextDay); }, dowLocaleDefault, 9999, 12, 31);
    EXPECT_EQ(Reported, "Ungültiges Argument beim Codieren eines Datums.");
    Execute(
        "", [](TSorvelBox& Box) { TestSupport::Click(Box.NextDay); }, dowLocaleDefault, 9999, 12, 31);
    EXPECT_EQ(Reported, "Invalid argument to date encode.");
}

// A host's own translator: a text of the dialog's context in the host's words, for a language we
// ship (German) and one we do not (Icelandic).
class THostTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Source, const char*, int) const override
    {
        if (qstrcmp(Context, "TSorvelBox") != 0 || qstrcmp(Source, "Go back 1 month") != 0) return {};
        return QLocale().language() == QLocale::Icelandic ? "Fara einn mánuð aftur" : "Einen Monat zurück";
    }
};

// "system" is the host's QLocale() once it set a default, whatever the environment says, and the
// host's translators come before ours; a named locale keeps to ours.
TEST_F(LocaleDialog, SystemFollowsTheHostsDefaultAndTranslators)
{
    THostTranslator Host;
    QCoreApplication::installTranslator(&Host);
    const QByteArray Lang = qgetenv("LANG");
    qputenv("LANG", "fr_FR.UTF-8");
    struct TCase {
        QLocale Default;
        String Locale, Heading, Hint, Accept;
    };
    const TCase Cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "system", "23. Mai 1992", "Einen Monat zurück",
         "Dieses Datum übernehmen"},
        {QLocale(QLocale::Icelandic, QLocale::Iceland), "system", "23. maí 1992", "Fara einn mánuð aftur",
         "Accept this date"},
        {QLocale(QLocale::German, QLocale::Germany), "de_DE", "23. Mai 1992", "1 Monat zurück",
         "Dieses Datum übernehmen"},
    };
    for (const TCase& C : Cases) {
        QLocale::setDefault(C.Default);
        Execute(C.Locale, [&](TSorvelBox& Box) {
            EXPECT_EQ(Heading(Box), C.Heading);
            EXPECT_EQ(TestSupport::Spoken(Box.PrevMo, QAccessible::Description), C.Hint);
            // No Icelandic of ours: the host's texts beside English ones.
            EXPECT_EQ(TestSupport::Spoken(Box.OKBtn), C.Accept);
        });
    }
    QLocale::setDefault(QLocale::system());
    qputenv("LANG", Lang);
    QCoreApplication::removeTranslator(&Host);
}

}  // namespace
