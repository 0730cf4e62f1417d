// Limits and unavailable days in the dialog, worked as a person would: the mouse, the keys, the
// step buttons, Today and the ways of accepting.
#include <QAccessible>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "tests/program/ProgramFixture.h"

using namespace Sorvel;

namespace Program {
namespace {

using Texts = std::vector<String>;

// The message by the grid, seen; empty when none is up.
String Told() { return QToolTip::isVisible() ? Text(QToolTip::text()) : String(); }

void Hide() { QToolTip::hideText(); }

// The keys act on the grid once the dialog has given it the focus.
bool GridFocused(TSorvelBox& Box)
{
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == Box.Calendar1->Handle(); }, 2000);
}

// Enter on the grid's day leaves the dialog open.
void EnterIsRefused(TSorvelBox& Box)
{
    EXPECT_TRUE(GridFocused(Box));
    Press(&Box, Qt::Key_Return);
    EXPECT_EQ(Box.ModalResult(), 0);
}

struct TLimitCase {
    const char* What;
    Texts Start;  // month, day, year in the boxes
    std::function<void(TSorvelBox&)> Act;
    const char* Heading;
    const char* Told;
};

// Limits 10 August 2001 to 5 September 2001; today is 15 August.
TEST_F(ProgramTest, LimitsHoldAgainstTheMouseTheKeysTheStepsAndToday)
{
    const auto Key = [](Qt::Key K, Qt::KeyboardModifiers Mods = {}) {
        return [=](TSorvelBox& Box) { Press(&Box, K, Mods); };
    };
    const auto Button = [](const char* Name) {
        return [=](TSorvelBox& Box) { Click(static_cast<TControl*>(Box.FindComponent(Name))); };
    };
    const auto Earliest = "Earliest date that can be picked", Latest = "Latest date that can be picked";
    const TLimitCase Cases[] = {
        {"opens on the nearest limit", {"8", "1", "2001"}, [](TSorvelBox&) {}, "August 10, 2001", ""},
        {"opens on today within", {"0", "0", "0"}, [](TSorvelBox&) {}, "August 15, 2001", ""},
        {"a click before", {"8", "12", "2001"}, [](TSorvelBox& B) { ClickDay(B, 9); }, "August 12, 2001", Earliest},
        {"a click within", {"8", "12", "2001"}, [](TSorvelBox& B) { ClickDay(B, 10); }, "August 10, 2001", ""},
        {"left onto the limit", {"8", "11", "2001"}, Key(Qt::Key_Left), "August 10, 2001", ""},
        {"left from the limit", {"8", "10", "2001"}, Key(Qt::Key_Left), "August 10, 2001", Earliest},
        {"up across", {"8", "14", "2001"}, Key(Qt::Key_Up), "August 10, 2001", Earliest},
        {"Home", {"8", "20", "2001"}, Key(Qt::Key_Home), "August 10, 2001", Earliest},
        {"Page Down", {"8", "20", "2001"}, Key(Qt::Key_PageDown), "September 5, 2001", Latest},
        {"Ctrl+Page Up", {"9", "1", "2001"}, Key(Qt::Key_PageUp, Qt::ControlModifier), "August 10, 2001", Earliest},
        {"End", {"9", "1", "2001"}, Key(Qt::Key_End), "September 5, 2001", Latest},
        {"down from the limit", {"9", "5", "2001"}, Key(Qt::Key_Down), "September 5, 2001", Latest},
        {"previous day from the limit", {"8", "10", "2001"}, Button("PrevDay"), "August 10, 2001", Earliest},
        {"next day onto the limit", {"9", "4", "2001"}, Button("NextDay"), "September 5, 2001", ""},
        {"next day from the limit", {"9", "5", "2001"}, Button("NextDay"), "September 5, 2001", Latest},
        {"previous month", {"9", "3", "2001"}, Button("PrevMo"), "August 10, 2001", Earliest},
        {"next month", {"8", "31", "2001"}, Button("NextMo"), "September 5, 2001", Latest},
        {"previous year", {"9", "3", "2001"}, Button("PrevYr"), "August 10, 2001", Earliest},
        {"next year", {"8", "31", "2001"}, Button("NextYr"), "September 5, 2001", Latest},
        {"Today within", {"9", "3", "2001"}, Button("Today"), "August 15, 2001", ""},
    };
    Form->SorvelDialog1->SetMinDate("2001-08-10");
    Form->SorvelDialog1->SetMaxDate("2001-09-05");
    for (const TLimitCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TypeDate(C.Start[0], C.Start[1], C.Start[2]);
        EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
            Hide();
            EXPECT_TRUE(GridFocused(Box));
            C.Act(Box);
            EXPECT_EQ(Heading(Box), C.Heading);
            EXPECT_EQ(Told(), C.Told);
            ClickOK(Box);
        }));
    }
    Hide();
}

TEST_F(ProgramTest, TodayOutsideTheLimitsChangesNothingAndSaysSo)
{
    Form->SorvelDialog1->SetMinDate("2001-09-01");
    TypeDate("9", "3", "2001");
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_TRUE(GridFocused(Box));
        Click(Box.Today);
        EXPECT_EQ(Heading(Box), "September 3, 2001");
        EXPECT_EQ(Told(), "Today is outside the dates that can be picked");
        ClickCancel(Box);
    }));
    Hide();
}

// Weekends unavailable: Saturday 18 August 2001 can be reached and seen, but not taken.
TEST_F(ProgramTest, AnUnavailableDayIsReachedButNotAccepted)
{
    Form->SorvelDialog1->SetUnavailableWeekdays(wdSaturday | wdSunday);
    TypeDate("8", "17", "2001");
    const String Why = "Saturday, 18 August 2001 is unavailable: pick another day";
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_TRUE(GridFocused(Box));
        Press(&Box, Qt::Key_Right);
        EXPECT_EQ(Heading(Box), "August 18, 2001");
        for (const auto& Accept : std::vector<std::function<void()>>{
                 [&] { ClickOK(Box); }, [&] { Press(&Box, Qt::Key_Return); }, [&] { DoubleClickDay(Box, 18); }}) {
            Hide();
            Accept();
            EXPECT_EQ(Box.ModalResult(), 0);
            EXPECT_EQ(Told(), Why);
        }
        // A weekday is accepted by a double-click as always.
        DoubleClickDay(Box, 20);
        EXPECT_EQ(Box.ModalResult(), mrOk);
    }));
    EXPECT_EQ(Boxes(), (Texts{"8", "20", "2001"}));
    Hide();
}

TEST_F(ProgramTest, TheProgramsRuleMakesDaysUnavailable)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    std::vector<int> Asked;
    Dialog->OnDayAvailable = [&](int Year, int Month, int Day, bool& Available) {
        Asked.push_back(Day);
        Available = !(Year == 2001 && Month == 8 && Day == 22);
    };
    Dialog->SetYear(2001);
    Dialog->SetMonth(8);
    Dialog->SetDay(22);
    auto Ran = WhenDialogUp([](TSorvelBox& Box) {
        EnterIsRefused(Box);
        ClickCancel(Box);
    });
    EXPECT_FALSE(Dialog->Execute());
    EXPECT_TRUE(*Ran);
    // Cancelled after the refusal: the date handed in stays.
    EXPECT_EQ(Dialog->Day(), 22);
    EXPECT_FALSE(Asked.empty());
    Dialog->OnDayAvailable = nullptr;
    Hide();
}

// A rule that fails is reported once, however often the grid asks it, and its day is not taken.
TEST_F(ProgramTest, ARuleThatThrowsIsShownOnceAndItsDayNotTaken)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->OnDayAvailable = [](int, int, int, bool&) { throw Exception("the booking service does not answer"); };
    int Boxes = 0;
    String Seen;
    // Whatever loop runs when an error box comes up, this reads it and clicks its OK.
    QTimer Closer;
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        QMessageBox* Box = ErrorBox();
        if (!Box || !Box->isVisible()) return;
        ++Boxes;
        Seen = Readable(Box->text());
        Box->button(QMessageBox::Ok)->click();
    });
    Closer.start(20);
    auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
        for (int Round = 0; Round < 3; ++Round) {
            Box.Calendar1->Handle()->repaint();
            QTest::qWait(60);
        }
        EnterIsRefused(Box);
        ClickCancel(Box);
    });
    EXPECT_FALSE(Dialog->Execute());
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(Boxes, 1);
    EXPECT_EQ(Seen, "the booking service does not answer.");
    Dialog->OnDayAvailable = nullptr;
    Hide();
}

// In German the messages, and the words a screen reader hears after a date, are German.
TEST_F(ProgramTest, MessagesAndSpokenWordsAreInTheDialogsLanguage)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->SetLocale("de_DE");
    Dialog->SetMinDate("2001-08-10");
    Dialog->SetUnavailableWeekdays(wdSaturday | wdSunday);
    Dialog->SetShowWeekNumbers(true);
    Dialog->SetMarkToday(true);
    TypeDate("8", "11", "2001");
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_TRUE(GridFocused(Box));
        Hide();
        Click(Box.OKBtn);
        EXPECT_EQ(Told(), "Samstag, 11. August 2001 ist nicht verfügbar: Bitte einen anderen Tag wählen");
        Box.Calendar1->SetFocus();  // the click took it to the button
        EXPECT_TRUE(GridFocused(Box));
        Press(&Box, Qt::Key_Left);
        Press(&Box, Qt::Key_Left);
        EXPECT_EQ(Told(), "Frühestes wählbares Datum");
        QAccessibleInterface* Grid = QAccessible::queryAccessibleInterface(Box.Calendar1->Handle());
        ASSERT_NE(Grid, nullptr);
        QAccessibleTableInterface* Table = Grid->tableInterface();
        // Monday first: Wednesday 15 August is in row 3, column 2; Sunday the 12th ends row 2.
        EXPECT_EQ(Table->cellAt(2, 2)->text(QAccessible::Name).toStdString(), "Mittwoch, 15. August 2001, heute");
        EXPECT_EQ(Table->cellAt(1, 6)->text(QAccessible::Name).toStdString(),
                  "Sonntag, 12. August 2001, nicht verfügbar");
        EXPECT_EQ(Table->rowDescription(2).toStdString(), "Woche 33");
        ClickCancel(Box);
    }));
    Hide();
}

TEST_F(ProgramTest, LimitsThatAreNoDatesOrCrossAreClearErrors)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    const struct {
        String Min, Max, Message;
    } Bad[] = {
        {"2001-02-29", "", "MinDate '2001-02-29' is no date YYYY-MM-DD between 0001-01-01 and 9999-12-31"},
        {"", "10000-01-01", "MaxDate '10000-01-01' is no date YYYY-MM-DD between 0001-01-01 and 9999-12-31"},
        {"0000-12-31", "", "MinDate '0000-12-31' is no date YYYY-MM-DD between 0001-01-01 and 9999-12-31"},
        {"15.8.2001", "", "MinDate '15.8.2001' is no date YYYY-MM-DD between 0001-01-01 and 9999-12-31"},
    };
    for (const auto& B : Bad) {
        try {
            if (!B.Min.empty()) Dialog->SetMinDate(B.Min);
            if (!B.Max.empty()) Dialog->SetMaxDate(B.Max);
            ADD_FAILURE() << "taken: " << B.Min << B.Max;
        } catch (const EDateError& E) {
            EXPECT_EQ(String(E.what()), B.Message);
        }
    }
    EXPECT_EQ(Dialog->MinDate(), "");
    EXPECT_EQ(Dialog->MaxDate(), "");
    // Crossed limits are found when the dialog would open: nothing is shown.
    Dialog->SetMinDate("2001-09-01");
    Dialog->SetMaxDate("2001-08-31");
    try {
        Dialog->Execute();
        ADD_FAILURE() << "the dialog opened";
    } catch (const EDateError& E) {
        EXPECT_STREQ(E.what(), "MinDate 2001-09-01 is after MaxDate 2001-08-31");
    }
    EXPECT_EQ(SorvelBox, nullptr);
}

// A slow rule costs what the grid draws: a move asks for the two cells it repaints, a new month
// for its days, an acceptance for the day taken; never the whole grid on every key.
TEST_F(ProgramTest, TheRuleIsAskedOnlyForTheDaysAKeyRepaints)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    std::vector<int> Asked;
    Dialog->OnDayAvailable = [&](int, int, int Day, bool&) { Asked.push_back(Day); };
    std::vector<int> September(30);
    std::iota(September.begin(), September.end(), 1);
    // From Friday 10 August 2001, Sunday first.
    const struct {
        Qt::Key Key;
        std::vector<int> Days;
    } Steps[] = {
        {Qt::Key_Right, {10, 11}}, {Qt::Key_Right, {}},  // refused at the row's end
        {Qt::Key_Down, {11, 18}},  {Qt::Key_PageDown, September}, {Qt::Key_Left, {17, 18}},
        {Qt::Key_End, {17, 30}},   {Qt::Key_Return, {30}},
    };
    TypeDate("8", "10", "2001");
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_TRUE(GridFocused(Box));
        QTest::qWait(50);
        for (const auto& Step : Steps) {
            SCOPED_TRACE(Step.Key);
            Asked.clear();
            Press(&Box, Step.Key);
            QTest::qWait(20);
            std::sort(Asked.begin(), Asked.end());
            EXPECT_EQ(Asked, Step.Days);
        }
        EXPECT_EQ(Box.ModalResult(), mrOk);
    }));
    EXPECT_EQ(Boxes(), (Texts{"9", "30", "2001"}));
    Dialog->OnDayAvailable = nullptr;
}

}  // namespace
}  // namespace Program
