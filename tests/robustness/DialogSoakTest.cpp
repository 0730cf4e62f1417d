// Many dialog cycles in one process: half accepted, half cancelled, each date checked, and no
// window or component left behind. SORVEL_SOAK_CYCLES sets the count (the suite runs a few
// hundred; a soak under the sanitizers runs ten thousand, where any leak shows at exit).
// a11y_soak.py runs it on a display with the accessibility bus on and a listener attached.
#include "tests/program/ProgramFixture.h"

#include <cstdlib>
#include <random>

using namespace Sorvel;

namespace Program {
namespace {

int SoakCycles()
{
    const char* Env = std::getenv("SORVEL_SOAK_CYCLES");
    const int N = Env ? std::atoi(Env) : 0;
    return N > 0 ? N : 200;
}

enum TWay {
    // Accepting.
    OKButton,
    EnterKey,
    NextDayThenOK,
    DoubleClickADay,
    // Cancelling.
    CancelButton,
    EscKey,
    SystemClose,
    NextMonthThenCancel
};

struct TCycle {
    TWay Way;
    int Year, Month, Day;  // handed in
    int Pick = 0;          // the day double-clicked
    bool IsDate() const
    {
        TDateTime D;
        return TryEncodeDate(Year, Month, Day, D);
    }
};

// Values that are no date: the dialog opens on today and a cancel gives them back.
constexpr int NoDates[][3] = {{1992, 13, 23}, {1992, 0, 23},  {1992, 5, 0},   {0, 5, 23},
                              {1992, 2, 30},  {1992, -3, 23}, {10000, 5, 23}, {-32768, -32768, -32768}};

// Half the cycles accept, half cancel; the ways take turns, the dates are drawn from a fixed seed.
class TCycles {
public:
    TCycle Next(int i)
    {
        const bool Accept = i % 2 == 0;
        const int Kind = (i / 2) % 4;
        TCycle C{TWay(Accept ? OKButton + Kind : CancelButton + Kind), 0, 0, 0};
        if (!Accept && Kind % 2 == 1) {
            const auto& V = NoDates[(i / 4) % std::size(NoDates)];
            C.Year = V[0], C.Month = V[1], C.Day = V[2];
            return C;
        }
        // Year 9999 is left out so that the next day always exists.
        C.Year = Draw(1, 9998);
        C.Month = Draw(1, 12);
        C.Day = Draw(1, DaysInMonth(C.Year, C.Month));
        C.Pick = Draw(1, DaysInMonth(C.Year, C.Month));
        return C;
    }

private:
    int Draw(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(Random); }
    std::mt19937 Random{19920523};
};

String HeadingFor(int Year, int Month, int Day)
{
    return String(MonthNames[Month]) + " " + std::to_string(Day) + ", " + std::to_string(Year);
}

// A key that ends the dialog. With the accessibility bus on, Qt's bridge holds each key until the
// screen reader's registry has seen it and then hands it on: the dialog ends a moment later.
void PressToEnd(TSorvelBox& Box, Qt::Key Key)
{
    Press(&Box, Key);
    // The cycle's own checks report a key that never ended the dialog.
    (void)QTest::qWaitFor([&] { return Box.ModalResult() != 0; }, 2000);
}

// Ends the dialog the cycle's way.
void Act(TSorvelBox& Box, const TCycle& C)
{
    switch (C.Way) {
    case OKButton: ClickOK(Box); break;
    case EnterKey: PressToEnd(Box, Qt::Key_Return); break;
    case NextDayThenOK:
        Click(Box.NextDay);
        ClickOK(Box);
        break;
    case DoubleClickADay: DoubleClickDay(Box, C.Pick); break;
    case CancelButton: ClickCancel(Box); break;
    case EscKey: PressToEnd(Box, Qt::Key_Escape); break;
    case SystemClose: Box.Handle()->close(); break;
    case NextMonthThenCancel:
        Click(Box.NextMo);
        ClickCancel(Box);
        break;
    }
}

// The date the cycle should give back: a cancel gives back what was handed in.
void Expected(const TCycle& C, int& Year, int& Month, int& Day)
{
    Year = C.Year, Month = C.Month, Day = C.Day;
    if (C.Way == NextDayThenOK)
        DecodeDate(EncodeDate(C.Year, C.Month, C.Day) + 1, Year, Month, Day);
    else if (C.Way == DoubleClickADay)
        Day = C.Pick;
}

// The windows that stay: forms and boxes, not tooltips or menus that come and go.
int LastingWindows()
{
    int N = 0;
    for (QWidget* W : QApplication::topLevelWidgets()) {
        const Qt::WindowType Type = W->windowType();
        if (Type != Qt::ToolTip && Type != Qt::Popup) ++N;
    }
    return N;
}

class DialogSoak : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSorvelComponents(); }

    TestSupport::TFixedClock Clock{MidMorning(TodayYear, TodayMonth, TodayDay)};

    void SetUp() override
    {
        Form = new TForm1(Application);
        Form->Show();
        ASSERT_TRUE(TestSupport::WaitActive(Form));
    }

    void TearDown() override { delete Form; }

    TForm1* Form = nullptr;
};

TEST_F(DialogSoak, EveryCycleGivesTheDateAndLeavesNothing)
{
    const int N = SoakCycles();
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    const int Components = Application->ComponentCount();
    const int Windows = LastingWindows();
    TCycles Cycles;
    QTimer Watchdog;
    Watchdog.setSingleShot(true);
    QObject::connect(&Watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the dialog did not end";
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* Box = qobject_cast<QMessageBox*>(W); Box && Box->isVisible()) Box->close();
        if (SorvelBox) SorvelBox->SetModalResult(mrCancel);
    });
    int Accepted = 0;
    for (int i = 0; i < N && !HasFailure(); ++i) {
        const TCycle C = Cycles.Next(i);
        SCOPED_TRACE(testing::Message() << "cycle " << i << ": way " << C.Way << ", " << C.Year << "-" << C.Month << "-"
                                        << C.Day);
        Dialog->SetYear(Smallint(C.Year));
        Dialog->SetMonth(Smallint(C.Month));
        Dialog->SetDay(Smallint(C.Day));
        const String OpensOn = C.IsDate() ? HeadingFor(C.Year, C.Month, C.Day) : "August 15, 2001";
        auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
            EXPECT_EQ(Heading(Box), OpensOn);
            Act(Box, C);
        });
        Watchdog.start(5000);
        const bool Result = Dialog->Execute();
        Watchdog.stop();

        const bool ShouldAccept = C.Way < CancelButton;
        ASSERT_TRUE(*Ran);
        EXPECT_EQ(Result, ShouldAccept);
        int Year, Month, Day;
        Expected(C, Year, Month, Day);
        EXPECT_EQ(Dialog->Year(), Smallint(Year));
        EXPECT_EQ(Dialog->Month(), Smallint(Month));
        EXPECT_EQ(Dialog->Day(), Smallint(Day));
        EXPECT_EQ(SorvelBox, nullptr);
        EXPECT_EQ(Application->ComponentCount(), Components);
        EXPECT_EQ(LastingWindows(), Windows);
        Accepted += Result;
    }
    EXPECT_EQ(Accepted, (N + 1) / 2);
}

}  // namespace
}  // namespace Program
