// The dialog at a larger font in effect: scaled as a form of the class library scales, beside a
// Qt calendar dialog under the same font, and every word whole under a host's style sheet.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <set>

#include "bench/QtDatePicker.h"
#include "tests/program/ProgramFixture.h"

using namespace Program;

namespace {

// The application's font, or its style sheet, for the life of the object.
class THostLook {
public:
    explicit THostLook(int Points, const QString& Sheet = {}) : FFont(QApplication::font())
    {
        if (Points > 0) {
            QFont Font(QStringLiteral("DejaVu Sans"));
            Font.setPointSize(Points);
            QApplication::setFont(Font);
        }
        if (!Sheet.isEmpty()) qApp->setStyleSheet(Sheet);
    }
    ~THostLook()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(FFont);
    }

private:
    QFont FFont;
};

// Act run inside the executed dialog, which is then cancelled; Fitted shows the week numbers and
// a prompt too.
void InDialog(const String& Locale, const std::function<void(TSorvelBox&)>& Act, bool Fitted = false)
{
    TestSupport::TFixedClock Clock{EncodeDate(1992, 5, 23) + 0.5};
    TSorvelDialog Dialog(nullptr);
    Dialog.SetLocale(Locale);
    Dialog.SetYear(1992);
    Dialog.SetMonth(5);
    Dialog.SetDay(23);
    Dialog.SetShowWeekNumbers(Fitted);
    if (Fitted) Dialog.SetPrompt("When is the report due?");
    const auto Ran = WhenDialogUp([&Act](TSorvelBox& Box) {
        Act(Box);
        Box.SetModalResult(mrCancel);
    });
    Dialog.Execute();
    EXPECT_TRUE(*Ran);
}

// The window's outer size as the window system places it.
QSize Outer(QWidget* Window) { return Window->frameGeometry().size(); }

QSize QtDialogSize()
{
    QtDatePicker Picker(QDate(1992, 5, 23));
    Picker.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Picker));
    return Outer(&Picker);
}

QSize OurDialogSize()
{
    QSize Size;
    InDialog("", [&](TSorvelBox& Box) { Size = Outer(Box.Handle()); });
    return Size;
}

}  // namespace

// Built at a 16 pt application font and at a 13 pt serif style sheet, the dialog is its layout
// scaled by the ratio of text heights (in eighths): places and sizes by their edges, and the
// fonts of its own.
TEST(ScaledForms, TheDialogScalesToTheFontInEffect)
{
    struct TCase {
        int Points;
        const char* Sheet;
        int M;  // of 8
    };
    const TCase Cases[] = {{0, "", 8}, {16, "", 12}, {0, "* { font: 13pt 'DejaVu Serif' }", 10}};
    for (const TCase& C : Cases) {
        const THostLook Look(C.Points, QString::fromLatin1(C.Sheet));
        TSorvelBox Box(Application);
        const std::string Where = std::to_string(C.Points) + " pt " + C.Sheet;
        EXPECT_EQ(Box.ClientWidth(), MulDiv(207, C.M, 8)) << Where;
        EXPECT_EQ(Box.ClientHeight(), MulDiv(217, C.M, 8)) << Where;
        // PrevMo at 8, 136 and 57 x 17; PrevDay ends at 105, where NextDay begins at 104.
        EXPECT_EQ(Box.PrevMo->Left(), MulDiv(8, C.M, 8)) << Where;
        EXPECT_EQ(Box.PrevMo->Left() + Box.PrevMo->Width(), MulDiv(65, C.M, 8)) << Where;
        EXPECT_EQ(Box.PrevMo->Top() + Box.PrevMo->Height(), MulDiv(153, C.M, 8)) << Where;
        EXPECT_EQ(Box.PrevDay->Left() + Box.PrevDay->Width(), MulDiv(105, C.M, 8)) << Where;
        EXPECT_EQ(Box.NextDay->Left(), MulDiv(104, C.M, 8)) << Where;
        EXPECT_EQ(Box.Calendar1->Font()->Height(), MulDiv(-11, C.M, 8)) << Where;
        EXPECT_EQ(Box.TextHeight(), MulDiv(16, C.M, 8)) << Where;
        EXPECT_EQ(Box.OKBtn->Left() + Box.OKBtn->Width(), MulDiv(97, C.M, 8)) << Where;
    }
}

// Under a host's 16 pt application font, the dialog grows by about the factor a Qt calendar
// dialog grows by from the same default.
TEST(ScaledForms, TheDialogGrowsAsAQtCalendarDialogDoes)
{
    const QSize QtBefore = QtDialogSize(), OursBefore = OurDialogSize();
    QSize QtAfter, OursAfter;
    {
        const THostLook Look(16);
        QtAfter = QtDialogSize();
        OursAfter = OurDialogSize();
    }
    const double QtW = double(QtAfter.width()) / QtBefore.width(), QtH = double(QtAfter.height()) / QtBefore.height();
    const double OursW = double(OursAfter.width()) / OursBefore.width();
    const double OursH = double(OursAfter.height()) / OursBefore.height();
    RecordProperty("Qt", QStringLiteral("%1x%2 to %3x%4")
                             .arg(QtBefore.width())
                             .arg(QtBefore.height())
                             .arg(QtAfter.width())
                             .arg(QtAfter.height())
                             .toStdString());
    RecordProperty("Ours", QStringLiteral("%1x%2 to %3x%4")
                               .arg(OursBefore.width())
                               .arg(OursBefore.height())
                               .arg(OursAfter.width())
                               .arg(OursAfter.height())
                               .toStdString());
    EXPECT_NEAR(OursW / QtW, 1.0, 0.15) << OursW << " against " << QtW;
    EXPECT_NEAR(OursH / QtH, 1.0, 0.15) << OursH << " against " << QtH;
}

namespace {
// Every word the dialog shows, whole: each button's caption with the style's frame, padding and
// margins within its width, each label's text within its box, each weekday name within its cell
// and no two alike.
void ExpectWhole(TSorvelBox& Box, const std::string& Where)
{
    int Buttons = 0;
    for (QPushButton* B : Box.Handle()->findChildren<QPushButton*>()) {
        if (!B->isVisible() || B->text().isEmpty()) continue;
        ++Buttons;
        QStyleOptionButton Option;
        Option.initFrom(B);
        Option.text = B->text();
        const QStyle* Style = B->style();
        const int Around = B->width() - Style->subElementRect(QStyle::SE_PushButtonContents, &Option, B).width() +
                           2 * Style->pixelMetric(QStyle::PM_ButtonMargin, &Option, B);
        const QString Shown = QString(B->text()).remove(QLatin1Char('&'));
        EXPECT_LE(B->fontMetrics().horizontalAdvance(Shown) + Around, B->width()) << Where << ": " << Text(Shown);
        EXPECT_LE(B->fontMetrics().height(), Style->subElementRect(QStyle::SE_PushButtonContents, &Option, B).height())
            << Where << ": " << Text(Shown);
    }
    EXPECT_EQ(Buttons, 5) << Where;
    for (QLabel* L : Box.Handle()->findChildren<QLabel*>()) {
        if (!L->isVisible() || L->text().isEmpty() || L->wordWrap()) continue;
        EXPECT_LE(L->fontMetrics().horizontalAdvance(L->text()), L->width()) << Where << ": " << Text(L->text());
        EXPECT_LE(L->fontMetrics().height(), L->height()) << Where << ": " << Text(L->text());
    }
    auto* View = static_cast<TCalendarView*>(Box.Calendar1->Handle());
    const QFontMetrics Metrics(View->font());
    const TCalendarView::TDayNames Names = View->HeadingNames(
        View->ColWidth() - 2, [&](const String& T) { return Metrics.horizontalAdvance(QString::fromStdString(T)); });
    std::set<String> Distinct(Names.begin(), Names.end());
    EXPECT_EQ(Distinct.size(), Names.size()) << Where;
    for (const String& Name : Names)
        EXPECT_LE(Metrics.horizontalAdvance(QString::fromStdString(Name)), View->ColWidth() - 2) << Where;
    EXPECT_LE(Metrics.height(), View->RowHeight()) << Where;
    // Nothing outside the window.
    for (TControl* C : {static_cast<TControl*>(Box.Panel1), static_cast<TControl*>(Box.CancelBtn)})
        EXPECT_LE(C->Left() + C->Width(), Box.ClientWidth() + 2) << Where << ": " << C->Name();
}
}  // namespace

// Under a host's serif style sheet and under one that pads buttons, in English, German, Russian
// and Arabic (and Polish at the default look, whose narrow weekday names repeat): no word cut.
TEST(WholeWords, UnderAHostsStyleSheetInFourLanguages)
{
    const char* const Sheets[] = {"", "* { font: 13pt 'DejaVu Serif' }", "QPushButton { padding: 4px 10px }"};
    // The last once more with the week numbers and a prompt.
    const char* const Locales[] = {"", "de_DE", "ru_RU", "ar_EG", "pl_PL", "ar_EG"};
    for (int S = 0; S < 3; ++S)
        for (size_t L = 0; L < std::size(Locales); ++L) {
            const THostLook Look(0, QString::fromLatin1(Sheets[S]));
            const bool Fitted = L + 1 == std::size(Locales);
            const std::string Where = std::string(Sheets[S]) + " in " + Locales[L] + (Fitted ? " with weeks" : "");
            InDialog(
                Locales[L],
                [&](TSorvelBox& Box) {
                    ExpectWhole(Box, Where);
                    Box.Handle()->grab().save(QDir(QCoreApplication::applicationDirPath())
                                                  .filePath(QStringLiteral("Whole-%1-%2.png").arg(S).arg(L)));
                },
                Fitted);
        }
}

// Narrow names that repeat give way to the shortest beginnings of the short names that differ.
TEST(WholeWords, WeekdayNamesNeverTwoAlike)
{
    using TNames = TCalendarView::TDayNames;
    const std::pair<TNames, TNames> Cases[] = {
        {{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, {"Su", "M", "Tu", "W", "Th", "F", "Sa"}},
        {{"pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz."}, {"po", "w", "ś", "c", "pt", "s", "n"}},
        // A name that begins another stays whole.
        {{"a", "ab", "b", "c", "d", "e", "f"}, {"a", "ab", "b", "c", "d", "e", "f"}},
    };
    for (const auto& [Short, Expected] : Cases) {
        TNames First;  // narrow names that repeat: the first letters
        for (size_t i = 0; i < Short.size(); ++i) First[i] = QString::fromStdString(Short[i]).left(1).toStdString();
        EXPECT_EQ(DistinctDayNames(First, Short, Short), Expected);
    }
}

// The test bed's menu bar takes a style sheet's taller font out of the window's height; the
// window still holds every control, each caption whole.
TEST(WholeWords, TheTestBedHoldsItsControlsUnderASerifSheet)
{
    const THostLook Look(0, QStringLiteral("* { font: 13pt 'DejaVu Serif' }"));
    TForm1 Main(Application);
    Main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.Handle()));
    for (int i = 0; i < Main.ControlCount(); ++i) {
        const TControl* C = Main.Controls(i);
        if (!C->Visible()) continue;
        EXPECT_LE(C->Top() + C->Height(), Main.ClientHeight()) << C->Name();
        EXPECT_LE(C->Left() + C->Width(), Main.ClientWidth()) << C->Name();
    }
    const QPushButton* PopUp = static_cast<QPushButton*>(Main.Button1->Handle());
    EXPECT_LE(PopUp->fontMetrics().horizontalAdvance(QStringLiteral("Pop Up")) + 14, PopUp->width());
}
