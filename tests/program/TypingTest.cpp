// Typing a date into the dialog's grid: the entry that opens over the heading, what Enter, Esc,
// Backspace and the focus leaving do, what a text that goes nowhere shows and says, and the
// published property that turns it on.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "tests/program/ProgramFixture.h"

#include "sorvel/core/Streaming.h"

using namespace Sorvel;
using TestSupport::Spoken;

namespace Program {
namespace {

// Each character typed as a person types it: into whatever has the focus.
void TypeKeys(TSorvelBox&, const char* Text)
{
    for (const QChar C : QString::fromUtf8(Text)) {
        if (C.unicode() < 0x80)
            QTest::keyClicks(QApplication::focusWidget(), QString(C));
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(C), {});
    }
}

// The entry over the heading, while it is shown.
QLineEdit* Entry(TSorvelBox& Box)
{
    for (QLineEdit* E : Box.Handle()->findChildren<QLineEdit*>())
        if (E->isVisible()) return E;
    return nullptr;
}

// The texts of the shown labels that are no control of the layout: the entry's message.
std::vector<String> Notes(TSorvelBox& Box)
{
    std::vector<String> Out;
    for (QLabel* L : Box.Handle()->findChildren<QLabel*>())
        if (TControl* C = TControl::FindControl(L); L->isVisible() && !(C && C->Handle() == L))
            Out.push_back(Text(L->text()));
    return Out;
}

// The latest announcement of the dialog's window, as a screen reader gets it.
String Announced(TSorvelBox& Box)
{
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Box.Handle());
    for (int i = Window->childCount() - 1; i >= 0; --i)
        if (QAccessibleInterface* C = Window->child(i); C && C->role() == QAccessible::Notification)
            return Text(C->text(QAccessible::Name));
    return "";
}

bool GridFocused(TSorvelBox& Box) { return QApplication::focusWidget() == Box.Calendar1->Handle(); }

class Typing : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Dialog = Form->SorvelDialog1;
        Dialog->SetAllowTyping(true);
        Dialog->SetYear(1960);
        Dialog->SetMonth(2);
        Dialog->SetDay(29);
    }

    // Runs Act in the dialog, once its grid has the focus; true when it ended accepted.
    bool Execute(std::function<void(TSorvelBox&)> Act)
    {
        auto Ran = WhenDialogUp([Act](TSorvelBox& Box) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return GridFocused(Box); }));
            Act(Box);
        });
        const bool Accepted = Dialog->Execute();
        EXPECT_TRUE(*Ran);
        return Accepted;
    }

    TSorvelDialog* Dialog = nullptr;
};

TEST_F(Typing, ADigitOpensTheEntryAndEnterGoesToTheDate)
{
    const bool Accepted = Execute([](TSorvelBox& Box) {
        TypeKeys(Box, "1");
        QLineEdit* E = Entry(Box);
        ASSERT_NE(E, nullptr) << "no entry opened";
        EXPECT_EQ(QApplication::focusWidget(), E);
        EXPECT_EQ(Text(E->text()), "1");
        // Over the heading, and no further down than the grid's top.
        const QRect Over = Box.Label1->Handle()->geometry();
        EXPECT_TRUE(E->geometry().intersects(Over));
        EXPECT_EQ(E->parentWidget(), Box.Label1->Handle()->parentWidget());
        EXPECT_LE(E->geometry().bottom(), Box.Calendar1->Top());
        // A text field a screen reader names.
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(E);
        EXPECT_EQ(I->role(), QAccessible::EditableText);
        EXPECT_EQ(Text(I->text(QAccessible::Name)), "Go to date");

        TypeKeys(Box, "960-03-14");
        EXPECT_EQ(Text(E->text()), "1960-03-14");
        Press(&Box, Qt::Key_Return);
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_EQ(Heading(Box), "March 14, 1960");
        EXPECT_TRUE(GridFocused(Box));
        EXPECT_EQ(Box.ModalResult(), 0) << "Enter in the entry ended the dialog";
        // The next Enter is the dialog's own.
        Press(&Box, Qt::Key_Return);
    });
    EXPECT_TRUE(Accepted);
    EXPECT_EQ(std::tuple(Dialog->Year(), Dialog->Month(), Dialog->Day()), std::tuple(1960, 3, 14));
}

// What each text does on Enter, from 29 February 1960 shown: where the heading goes, or the
// message shown and heard with the heading unchanged.
TEST_F(Typing, GoodBadPartialAndOutOfRangeTexts)
{
    struct TCase {
        const char* Text;
        TDateOrder Order;
        const char* Heading;  // after Enter; the message when it goes nowhere
        bool Goes;
    };
    const TCase Cases[] = {
        {"1960-03-14", MonthDayYear, "March 14, 1960", true},
        {"3/14/60", MonthDayYear, "March 14, 1960", true},
        {"14/3/1960", DayMonthYear, "14 March 1960", true},
        {"March 14, 1960", DayMonthYear, "14 March 1960", true},
        {"14 mar 1960", MonthDayYear, "March 14, 1960", true},
        {"1961", MonthDayYear, "February 28, 1961", true},
        {"Dec", MonthDayYear, "December 29, 1960", true},
        {"14/3/1960", MonthDayYear, "Not a date; type it as 1960-03-14", false},
        {"1960-02-30", MonthDayYear, "Not a date; type it as 1960-03-14", false},
        {"soon", MonthDayYear, "Not a date; type it as 1960-03-14", false},
        {"10000", MonthDayYear, "Outside the calendar: years 1 to 9999", false},
        {"0000-01-01", MonthDayYear, "Outside the calendar: years 1 to 9999", false},
    };
    for (const TCase& C : Cases) {
        Dialog->SetDateDisplayOrder(C.Order);
        Execute([&](TSorvelBox& Box) {
            const String Before = Heading(Box);
            TypeKeys(Box, C.Text);
            Press(&Box, Qt::Key_Return);
            if (C.Goes) {
                EXPECT_EQ(Heading(Box), C.Heading) << C.Text;
                EXPECT_EQ(Entry(Box), nullptr) << C.Text;
            } else {
                EXPECT_EQ(Heading(Box), Before) << C.Text;
                QLineEdit* E = Entry(Box);
                ASSERT_NE(E, nullptr) << C.Text;
                EXPECT_EQ(Text(E->text()), C.Text);
                EXPECT_EQ(Notes(Box), std::vector<String>{C.Heading}) << C.Text;
                EXPECT_EQ(Announced(Box), C.Heading) << C.Text;
                EXPECT_EQ(Spoken(E, QAccessible::Description), C.Heading) << C.Text;
            }
            Press(&Box, Qt::Key_Escape);
            Press(&Box, Qt::Key_Escape);
        });
    }
}

TEST_F(Typing, ABadTextIsMarkedUntilEditedAndEscDropsOnlyTheEntry)
{
    const bool Accepted = Execute([](TSorvelBox& Box) {
        TypeKeys(Box, "1960-13-01");
        Press(&Box, Qt::Key_Return);
        QLineEdit* E = Entry(Box);
        ASSERT_NE(E, nullptr);
        // A red frame a person sees.
        auto RedPixels = [E] {
            const QImage Shot = E->grab().toImage();
            int Red = 0;
            for (int Y = 0; Y < Shot.height(); ++Y)
                for (int X = 0; X < Shot.width(); ++X) {
                    const QColor P = Shot.pixelColor(X, Y);
                    Red += P.red() > 180 && P.green() < 80 && P.blue() < 80;
                }
            return Red;
        };
        EXPECT_GT(RedPixels(), 2 * E->width());
        EXPECT_EQ(Notes(Box).size(), 1u);
        // Mending the text takes the mark and the message away.
        Press(&Box, Qt::Key_Backspace);
        EXPECT_EQ(RedPixels(), 0);
        EXPECT_TRUE(Notes(Box).empty());
        EXPECT_EQ(Text(E->text()), "1960-13-0");

        Press(&Box, Qt::Key_Escape);
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_TRUE(Notes(Box).empty());
        EXPECT_EQ(Heading(Box), "February 29, 1960");
        EXPECT_TRUE(GridFocused(Box));
        EXPECT_EQ(Box.ModalResult(), 0) << "Esc in the entry ended the dialog";
        // Typed again, the entry starts afresh.
        TypeKeys(Box, "7");
        ASSERT_NE(Entry(Box), nullptr);
        EXPECT_EQ(Text(Entry(Box)->text()), "7");
        Press(&Box, Qt::Key_Escape);
        Press(&Box, Qt::Key_Escape);
    });
    EXPECT_FALSE(Accepted);
}

TEST_F(Typing, BackspaceToNothingAndTheFocusLeavingCloseTheEntry)
{
    Execute([](TSorvelBox& Box) {
        TypeKeys(Box, "19");
        Press(&Box, Qt::Key_Backspace);
        ASSERT_NE(Entry(Box), nullptr);
        Press(&Box, Qt::Key_Backspace);
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_TRUE(GridFocused(Box));

        // A click on a day drops the text and picks the day.
        TypeKeys(Box, "1999");
        ClickDay(Box, 10);
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_EQ(Heading(Box), "February 10, 1960");

        // Tab leaves for the control after the grid; the text goes with the entry.
        Box.Calendar1->SetFocus();
        TypeKeys(Box, "1999");
        Press(&Box, Qt::Key_Tab);
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), Box.PrevMo->Handle());
        EXPECT_EQ(Heading(Box), "February 10, 1960");

        // A key of the grid is the grid's, a shortcut no typing.
        Box.Calendar1->SetFocus();
        Press(&Box, Qt::Key_Right);
        QTest::keyClick(Box.Handle()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_EQ(Heading(Box), "February 11, 1960");
        ClickOK(Box);
    });
}

// Beyond the dialog's limits a date is refused as one outside the calendar is; at a limit it goes.
TEST_F(Typing, ADateBeyondTheLimitsChangesNothing)
{
    Dialog->SetMinDate("1960-01-01");
    Dialog->SetMaxDate("1960-12-31");
    Execute([](TSorvelBox& Box) {
        for (const char* T : {"1959-12-31", "1961", "Jan 1, 1961"}) {
            TypeKeys(Box, T);
            Press(&Box, Qt::Key_Return);
            EXPECT_EQ(Heading(Box), "February 29, 1960") << T;
            EXPECT_EQ(Notes(Box), std::vector<String>{"Outside the dates that can be picked"}) << T;
            EXPECT_EQ(Announced(Box), "Outside the dates that can be picked") << T;
            Press(&Box, Qt::Key_Escape);
        }
        TypeKeys(Box, "12/31/1960");
        Press(&Box, Qt::Key_Return);
        EXPECT_EQ(Heading(Box), "December 31, 1960");
        ClickCancel(Box);
    });
}

TEST_F(Typing, InTheLocalesShortDate)
{
    Dialog->SetLocale("de_DE");
    Execute([](TSorvelBox& Box) {
        for (const char* T : {"14.3.1960", "14.03.60", "14. März 1960", "1960-03-14"}) {
            Box.Calendar1->SetCalendarDate(EncodeDate(2001, 8, 15));
            TypeKeys(Box, T);
            Press(&Box, Qt::Key_Return);
            EXPECT_EQ(Heading(Box), "14. März 1960") << T;
        }
        TypeKeys(Box, "March 14, 1960");
        Press(&Box, Qt::Key_Return);
        EXPECT_EQ(Notes(Box), std::vector<String>{"Kein gültiges Datum; Beispiel: 1960-03-14"});
        EXPECT_EQ(Spoken(Entry(Box)), "Zum Datum springen");
        Press(&Box, Qt::Key_Escape);
        ClickCancel(Box);
    });
}

TEST_F(Typing, OffByDefaultAndStoredOnlyWhenOn)
{
    EXPECT_NE(WriteComponent(Dialog).find("\n  AllowTyping = True\n"), String::npos) << WriteComponent(Dialog);
    TSorvelDialog Copy(nullptr);
    EXPECT_FALSE(Copy.AllowTyping());
    ReadComponent(&Copy, WriteComponent(Dialog));
    EXPECT_TRUE(Copy.AllowTyping());
    Dialog->SetAllowTyping(false);
    EXPECT_EQ(WriteComponent(Dialog).find("AllowTyping"), String::npos);

    Execute([](TSorvelBox& Box) {
        TypeKeys(Box, "1960");
        EXPECT_EQ(Entry(Box), nullptr);
        EXPECT_EQ(Heading(Box), "February 29, 1960");
        ClickCancel(Box);
    });
}

}  // namespace
}  // namespace Program
