// TSorvelDialog as a Qt programmer uses it: QDate in and out, the one-call GetDate, the signals
// and Open, and what sorvel-pick needs of the dialog, all through the public interface.
#include <QLocale>
#include <QMap>
#include <QSignalSpy>

#include "tests/program/ProgramFixture.h"

namespace Program {
namespace {

// Checks the dialog component by giving it Qt values, running it and reading its state back
// through its getters and signals. Execute and GetDate block in the dialog's own modal loop, so a
// test first queues its key presses and clicks with WhenDialogUp, then makes the blocking call,
// and looks at the results once it has returned. The flag from WhenDialogUp has to be checked as
// well, since expectations inside the queued action count for nothing if it never ran. Dates are
// compared as three plain numbers where the parts themselves matter, and as QDate elsewhere.
struct TYmd {
    int Year, Month, Day;
    bool operator==(const TYmd&) const = default;
};
// Reads the three parts and not Date(), which is null for any combination that is no date and so
// could not show which part had changed.
TYmd Ymd(const TSorvelDialog& D) { return {D.Year(), D.Month(), D.Day()}; }
// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as 2000-2-29
// instead of raw bytes.
void PrintTo(const TYmd& D, std::ostream* Out) { *Out << D.Year << "-" << D.Month << "-" << D.Day; }

// Keys pressed on the grid once it has the focus, as a person would once the dialog is up.
void PressOnGrid(TSorvelBox& Box, std::initializer_list<Qt::Key> Keys)
{
    // Press sends keys to the window, which hands them to whichever control has the focus, so
    // arrows sent too early would not reach the grid. A timeout is recorded but does not return:
    // the keys still go out, and a closing Return or Esc at the end of the list can still end the
    // modal loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Box.Calendar1->Handle(); }, 2000));
    for (Qt::Key Key : Keys) Press(&Box, Key);
}

TEST_F(ProgramTest, QDateGoesInAndOutAndABadOneIsRefusedWhole)
{
    TSorvelDialog Dialog(nullptr);
    EXPECT_TRUE(Dialog.Date().isNull()) << "no date set";
    Dialog.SetDate(QDate(2000, 2, 29));
    EXPECT_EQ(Ymd(Dialog), (TYmd{2000, 2, 29}));
    EXPECT_EQ(Dialog.Date(), QDate(2000, 2, 29));
    // Qt itself holds the first three as invalid dates, while years -5, 10000 and 70000 are valid
    // to Qt and must be refused by the range of the dialog. 70000 cut to 16 bits would be 4464, a
    // year the dialog accepts, so a check made after narrowing would miss it.
    for (const QDate& Bad :
         {QDate(), QDate(2026, 2, 30), QDate(0, 1, 1), QDate(-5, 1, 1), QDate(10000, 1, 1), QDate(70000, 1, 1)}) {
        SCOPED_TRACE(Text(Bad.toString(Qt::ISODate)));
        EXPECT_THROW(Dialog.SetDate(Bad), EDateError);
        EXPECT_EQ(Ymd(Dialog), (TYmd{2000, 2, 29})) << "never wrapped to 16 bits";
    }
    // This block only reads the message. It would pass silently if nothing were thrown, but the
    // loop above has already required a throw for the same date.
    try {
        Dialog.SetDate(QDate(70000, 1, 1));
    } catch (const EDateError& E) {
        EXPECT_EQ(E.Message(), "Date: 70000-01-01 is no date between 0001-01-01 and 9999-12-31");
    }
    // A single part is stored without checking the whole, so 2000-02-29 turns into 2001-02-29 and
    // stays that way until something asks for it as a date.
    Dialog.SetYear(2001);  // 29 February 2001 is no date
    EXPECT_TRUE(Dialog.Date().isNull());
    // QObject::setProperty returns true only for a declared property that took the value; an
    // undeclared name would become a dynamic property and return false.
    EXPECT_TRUE(Dialog.setProperty("Date", QDate(1999, 12, 31)));
    EXPECT_EQ(Ymd(Dialog), (TYmd{1999, 12, 31}));
}

TEST_F(ProgramTest, LimitsMarksLocaleAndWeekStartTakeQtsTypes)
{
    TSorvelDialog Dialog(nullptr);
    Dialog.SetDateRange(QDate(2026, 12, 22), QDate(2027, 1, 31));
    EXPECT_EQ(Dialog.MinDate(), "2026-12-22");
    EXPECT_EQ(Dialog.MaximumDate(), QDate(2027, 1, 31));
    Dialog.SetMinimumDate(QDate());
    EXPECT_EQ(Dialog.MinDate(), "") << "a null date for no limit";
    EXPECT_TRUE(Dialog.MinimumDate().isNull());
    // Sets a lower limit again, so that both ends hold a value the refused ranges below could
    // damage.
    Dialog.SetMinimumDate(QDate(2027, 1, 1));
    // Refused whole: the order, or a date beyond years 1 to 9999 at either end.
    for (const auto& [Min, Max] : std::vector<std::pair<QDate, QDate>>{
             {QDate(2027, 2, 1), QDate(2027, 1, 31)}, {QDate(10000, 1, 1), {}}, {{}, QDate(-1, 12, 31)}}) {
        EXPECT_THROW(Dialog.SetDateRange(Min, Max), EDateError);
        // Both ends are read together: a range that stored its minimum before refusing its maximum
        // would show here.
        EXPECT_EQ(Dialog.MinDate() + " " + Dialog.MaxDate(), "2027-01-01 2027-01-31");
    }
    // One day before the minimum of 2027-01-01, so setting a single end is also checked against
    // the other.
    EXPECT_THROW(Dialog.SetMaximumDate(QDate(2026, 12, 31)), EDateError);

    // QMap iterates in key order, so the 25th comes out before the 31st although it is given
    // second. A day without text keeps its colon, as in "2026-12-31:".
    Dialog.SetMarkedDays(
        QMap<QDate, QString>{{QDate(2026, 12, 31), ""}, {QDate(2026, 12, 25), "Weihnachten \u00fcber"}});
    EXPECT_EQ(Dialog.MarkedDays(), (std::vector<String>{"2026-12-25:Weihnachten \u00fcber", "2026-12-31:"}));
    EXPECT_THROW(Dialog.SetMarkedDays(QMap<QDate, QString>{{QDate(10000, 1, 1), "x"}}), EDateError);
    EXPECT_EQ(Dialog.MarkedDays().size(), 2u);

    Dialog.SetLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Dialog.Locale(), "de_DE");
    Dialog.SetLocale(QLocale::c());
    EXPECT_EQ(Dialog.Locale(), "") << "C: the English dialog";
    // Qt numbers Monday as 1 through Sunday as 7; pairing the names keeps the test independent of
    // how TCalDayOfWeek is numbered.
    for (const auto& [Qt, Ours] : std::vector<std::pair<Qt::DayOfWeek, TCalDayOfWeek>>{
             {Qt::Monday, dowMonday}, {Qt::Saturday, dowSaturday}, {Qt::Sunday, dowSunday}}) {
        Dialog.SetFirstDayOfWeek(Qt);
        EXPECT_EQ(Dialog.FirstDayOfWeek(), Ours);
    }
}

TEST_F(ProgramTest, ABadDateWrittenByNameFailsAndChangesNothing)
{
    TSorvelDialog Dialog(nullptr);
    Dialog.SetMinDate("2026-12-22");
    Dialog.SetMarkedDays({"2026-12-25:X"});
    // The bad values come as QString, String, QDate and both list types, since each reaches the
    // property by its own conversion. The first list starts with a good entry, which must not be
    // kept when the second fails.
    const std::vector<std::pair<const char*, QVariant>> Bad = {
        {"MinDate", "not a date"},
        {"MinDate", QString("2026-13-01")},
        {"MaxDate", QVariant::fromValue(String("2026-02-30"))},
        {"MaxDate", QDate(10000, 1, 1)},
        {"MarkedDays", QStringList{"2026-12-24", "Christmas"}},
        {"MarkedDays", QVariant::fromValue(std::vector<String>{"24.12.2026:Eve"})},
    };
    for (const auto& [Name, Value] : Bad) {
        SCOPED_TRACE(std::string(Name) + " " + Text(Value.toString()));
        // Starts as true so that a call that throws, and so assigns nothing, also fails the check
        // for false. Written by name, a bad date is reported by the return value, where the direct
        // QDate setters throw.
        bool Written = true;
        EXPECT_NO_THROW(Written = Dialog.setProperty(Name, Value));
        EXPECT_FALSE(Written);
    }
    EXPECT_EQ(Dialog.MinDate(), "2026-12-22");
    EXPECT_EQ(Dialog.MaxDate(), "");
    EXPECT_EQ(Dialog.MarkedDays(), std::vector<String>{"2026-12-25:X"});
    // What the property takes, in the same forms.
    EXPECT_TRUE(Dialog.setProperty("MaxDate", QVariant::fromValue(String("2027-01-31"))));
    EXPECT_TRUE(Dialog.setProperty("MarkedDays", QStringList{"2026-12-24", "2026-12-31:Silvester"}));
    // Empty text removes the limit, hence nothing before the bar in the next check.
    EXPECT_TRUE(Dialog.setProperty("MinDate", ""));
    EXPECT_EQ(Dialog.MinDate() + "|" + Dialog.MaxDate(), "|2027-01-31");
    EXPECT_EQ(Dialog.MarkedDays(), (std::vector<String>{"2026-12-24", "2026-12-31:Silvester"}));
}

TEST_F(ProgramTest, GetDateIsTheDialogInOneCall)
{
    struct TCase {
        QDate Initial, Min, Max;
        std::vector<Qt::Key> Keys;
        std::optional<QDate> Got;
    };
    // The second case moves to 27 February before Esc, so an empty result shows that a moved day
    // is dropped on cancel too.
    const std::vector<TCase> Cases = {
        {QDate(2000, 2, 28), {}, {}, {Qt::Key_Right, Qt::Key_Return}, QDate(2000, 2, 29)},
        {QDate(2000, 2, 28), {}, {}, {Qt::Key_Left, Qt::Key_Escape}, std::nullopt},
        // Beyond the limit it opens on it, and a step past it stays.
        {QDate(2027, 3, 1), QDate(2027, 1, 1), QDate(2027, 1, 31), {Qt::Key_Right, Qt::Key_Return}, QDate(2027, 1, 31)},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(Text(C.Initial.toString(Qt::ISODate)) + " " + std::to_string(C.Keys.size()));
        // Filled from inside the dialog and checked afterwards, because the box is freed by the
        // time the call returns.
        String Title;
        auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
            Title = Text(Box.Handle()->windowTitle());
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Box.Calendar1->Handle(); }));
            for (Qt::Key Key : C.Keys) Press(&Box, Key);
        });
        EXPECT_EQ(TSorvelDialog::GetDate(nullptr, C.Initial, "Anreise", C.Min, C.Max), C.Got);
        EXPECT_TRUE(*Ran);
        EXPECT_EQ(Title, "Anreise");
    }
}

// What a receiver of each signal saw, in order.
struct TSignals {
    explicit TSignals(TSorvelDialog& Dialog)
    {
        QObject::connect(&Dialog, &TSorvelDialog::DateShown, &Context, [this](const QDate& D) { Shown.push_back(D); });
        QObject::connect(&Dialog, &TSorvelDialog::DateAccepted, &Context,
                         [this](const QDate& D) { Accepted.push_back(D); });
        QObject::connect(&Dialog, &TSorvelDialog::Finished, &Context, [this](bool A) { Finished.push_back(A); });
        // Reads the date back from the dialog while the signal is being delivered, which records
        // whether all three parts were stored before it was sent. The dialog is held by reference
        // and must outlive these connections.
        QObject::connect(&Dialog, &TSorvelDialog::DateChanged, &Context,
                         [this, &Dialog] { Changed.push_back(Dialog.Date()); });
    }
    QObject Context;  // the connections end with it
    std::vector<QDate> Shown, Accepted, Changed;
    std::vector<bool> Finished;
};

TEST_F(ProgramTest, SignalsTellEachMoveTheDateAcceptedAndTheEnd)
{
    TSorvelDialog Dialog(nullptr);
    Dialog.SetDate(QDate(2000, 3, 7));
    // The connected lambdas hold this object's address, so it must not move. Replacing it through
    // the pointer gives the second run empty lists and drops the old connections.
    auto Seen = std::make_unique<TSignals>(Dialog);
    auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
        EXPECT_TRUE(Seen->Shown.empty()) << "the day it opens on is no move";
        // From 7 March the keys lead to the 8th, 9th, 16th and 15th, and Return accepts the 15th:
        // four moves, one acceptance.
        PressOnGrid(Box, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return});
    });
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(Seen->Shown,
              (std::vector<QDate>{QDate(2000, 3, 8), QDate(2000, 3, 9), QDate(2000, 3, 16), QDate(2000, 3, 15)}));
    EXPECT_EQ(Seen->Accepted, std::vector<QDate>{QDate(2000, 3, 15)});
    EXPECT_EQ(Seen->Changed, std::vector<QDate>{QDate(2000, 3, 15)}) << "Year, Month and Day already set";
    EXPECT_EQ(Seen->Finished, std::vector<bool>{true});

    // Cancelled: it moved, but nothing was accepted or changed.
    Seen = std::make_unique<TSignals>(Dialog);
    // The dialog now holds 15 March from the first run, so Up shows the 8th before Esc discards
    // it.
    Ran = WhenDialogUp([&](TSorvelBox& Box) { PressOnGrid(Box, {Qt::Key_Up, Qt::Key_Escape}); });
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Seen->Shown, std::vector<QDate>{QDate(2000, 3, 8)});
    EXPECT_TRUE(Seen->Accepted.empty() && Seen->Changed.empty());
    EXPECT_EQ(Seen->Finished, std::vector<bool>{false});
    EXPECT_EQ(Dialog.Date(), QDate(2000, 3, 15));
}

TEST_F(ProgramTest, OpenReturnsAtOnceAndReportsThroughFinished)
{
    for (const auto& [Key, Accepted, Date] : std::vector<std::tuple<Qt::Key, bool, QDate>>{
             {Qt::Key_Return, true, QDate(1992, 5, 22)}, {Qt::Key_Escape, false, QDate(1992, 5, 23)}}) {
        SCOPED_TRACE(Accepted);
        TSorvelDialog Dialog(nullptr);
        Dialog.SetDate(QDate(1992, 5, 23));
        // The spy is attached before Open so that it cannot miss the signal. Its wait below runs
        // the event loop, and it is in there that the dialog appears, takes its keys and closes.
        QSignalSpy Finished(&Dialog, &TSorvelDialog::Finished);
        Dialog.Open();
        EXPECT_EQ(SorvelBox, nullptr) << "nothing shows before the event loop runs";
        auto Ran = WhenDialogUp([Key = Key](TSorvelBox& Box) { PressOnGrid(Box, {Qt::Key_Left, Key}); });
        ASSERT_TRUE(Finished.wait(5000));
        EXPECT_TRUE(*Ran);
        EXPECT_EQ(Finished.count(), 1);
        EXPECT_EQ(Finished.at(0).at(0).toBool(), Accepted);
        EXPECT_EQ(Dialog.Date(), Date);
    }
    // Limits in the wrong order throw from Open itself, before anything is queued.
    TSorvelDialog Dialog(nullptr);
    // These text setters do not compare the two limits, unlike SetMaximumDate, so a reversed pair
    // can be stored and is only refused on opening.
    Dialog.SetMinDate("2027-02-01");
    Dialog.SetMaxDate("2027-01-01");
    EXPECT_THROW(Dialog.Open(), EDateError);
}

TEST_F(ProgramTest, ButtonsTitleSizeAndTheDayShownThroughTheComponent)
{
    TSorvelDialog Dialog(nullptr);
    Dialog.SetDate(QDate(2026, 12, 24));
    const String Title(300, 'T');
    Dialog.SetTitle(Title);
    Dialog.SetOKCaption("&Take it");
    Dialog.SetCancelCaption("&Not now");
    Dialog.SetExtraCaption("&Later");
    Dialog.SetDialogWidth(600);
    Dialog.SetDialogHeight(400);
    // Values are copied out while the box exists; Execute frees it before the checks run.
    struct {
        String Title, Ok, Cancel, Extra;
        bool ExtraShown = false;
        int Width = 0, Height = 0;
    } Seen;
    auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
        Seen = {Text(Box.Handle()->windowTitle()),
                Box.OKBtn->Caption(),
                Box.CancelBtn->Caption(),
                Box.ExtraBtn()->Caption(),
                Box.ExtraBtn()->Handle()->isVisible(),
                Box.Width(),
                Box.Height()};
        // Moves to the 25th first, so that finding the 24th afterwards proves the extra button did
        // not store the day shown.
        PressOnGrid(Box, {Qt::Key_Right});
        Click(Box.ExtraBtn());
    });
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(Seen.Title, Title) << "whole, past Caption's 255 characters";
    EXPECT_EQ(Seen.Ok + "|" + Seen.Cancel + "|" + Seen.Extra, "&Take it|&Not now|&Later");
    EXPECT_TRUE(Seen.ExtraShown);
    EXPECT_EQ(Seen.Width, 600);
    EXPECT_EQ(Seen.Height, 400);
    // Execute returns false for the extra button just as for Cancel; ModalResult is what tells
    // them apart.
    EXPECT_EQ(Dialog.ModalResult(), mrYes);
    EXPECT_EQ(Dialog.Date(), QDate(2026, 12, 24)) << "the extra button accepts nothing";

    // Closed from outside (a time limit): cancelled, and the day shown then is kept.
    Ran = WhenDialogUp([&](TSorvelBox& Box) {
        PressOnGrid(Box, {Qt::Key_Down});
        // Called from within the modal loop. WhenDialogUp reports a dialog whose result is still 0
        // after the action, so Close must have set one by the time it returns.
        Dialog.Close();
    });
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.ModalResult(), mrCancel);
    // Down adds a week, 24 to 31 December, and the component still reports that day after the box
    // is gone.
    EXPECT_EQ((TYmd{Dialog.ShownYear(), Dialog.ShownMonth(), Dialog.ShownDay()}), (TYmd{2026, 12, 31}));
    EXPECT_NO_THROW(Dialog.Close()) << "with no dialog up, nothing";
}

}  // namespace
}  // namespace Program
