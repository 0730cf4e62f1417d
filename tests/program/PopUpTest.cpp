// The main window end to end: what is typed into the boxes goes into the dialog, and what the
// dialog ends with comes back into the boxes.
#include "tests/program/ProgramFixture.h"

#include <QHelpEvent>
#include <QToolTip>

using namespace Sorvel;

namespace Program {
namespace {

using Texts = std::vector<String>;

// The hint a person sees when resting the mouse on the control; empty when none shows.
String HintShown(TControl* Control)
{
    QWidget* W = Control->Handle();
    const QPoint P = W->rect().center();
    QHelpEvent Event(QEvent::ToolTip, P, W->mapToGlobal(P));
    QApplication::sendEvent(W, &Event);
    // A widget with no hint ignores the event and leaves any tip before it to fade.
    return Event.isAccepted() && QToolTip::isVisible() ? Text(QToolTip::text()) : String();
}

struct THint {
    TControl* Button;
    const char* Hint;
};

std::vector<THint> NineButtons(TSorvelBox& B)
{
    return {{B.PrevMo, "Go back 1 month"},    {B.PrevDay, "Go back 1 day"},  {B.NextDay, "Go forward 1 day"},
            {B.NextMo, "Go forward 1 month"}, {B.PrevYr, "Go back 1 year"},  {B.Today, "Go to today"},
            {B.NextYr, "Go forward 1 year"},  {B.OKBtn, "Accept this date"}, {B.CancelBtn, "Cancel date assignment"}};
}

TEST_F(ProgramTest, OpensOnTheStoredDateAndCancelKeepsTheBoxes)
{
    EXPECT_EQ(Text(Form->Handle()->windowTitle()), "Sorvel Test Bed");
    EXPECT_EQ(Boxes(), (Texts{"5", "23", "1992"}));
    EXPECT_EQ(SorvelBox, nullptr);
    const bool Up = PopUp([this](TSorvelBox& Box) {
        // The main window behind takes no clicks while the dialog is up.
        Click(Form->Button1);
        EXPECT_EQ(SorvelBox, &Box);
        EXPECT_EQ(QApplication::activeModalWidget(), Box.Handle());
        EXPECT_EQ(Text(Box.Handle()->windowTitle()), "Calendar Test Bed");
        EXPECT_EQ(Heading(Box), "May 23, 1992");
        for (const THint& H : NineButtons(Box)) EXPECT_EQ(HintShown(H.Button), H.Hint) << H.Button->Name();
        EXPECT_EQ(HintShown(Box.Calendar1), "");
        // The grid has the focus, so the arrow keys pick days at once.
        EXPECT_EQ(QApplication::focusWidget(), Box.Calendar1->Handle());
        Press(&Box, Qt::Key_Left);
        EXPECT_EQ(Heading(Box), "May 22, 1992");
        Press(&Box, Qt::Key_Up);
        EXPECT_EQ(Heading(Box), "May 15, 1992");
        QToolTip::hideText();
        ClickCancel(Box);
    });
    EXPECT_TRUE(Up);
    EXPECT_EQ(SorvelBox, nullptr) << "the dialog is freed when Execute returns";
    EXPECT_EQ(Boxes(), (Texts{"5", "23", "1992"}));
}

TEST_F(ProgramTest, HintsOffAndNoCaptionShowNoHintsAndAnEmptyTitle)
{
    Form->SorvelDialog1->SetShowHint(false);
    Form->SorvelDialog1->SetCaption("");
    EXPECT_TRUE(PopUp([](TSorvelBox& Box) {
        EXPECT_EQ(Text(Box.Handle()->windowTitle()), "");
        for (const THint& H : NineButtons(Box)) EXPECT_EQ(HintShown(H.Button), "") << H.Button->Name();
        ClickCancel(Box);
    }));
}

// After Next Mo the grid is on 23 June 1992; each way picks day 4 and ends the dialog.
struct TEnding {
    const char* Name;
    std::function<void(TSorvelBox&)> PickAndEnd;
    bool Accepts;
};

void PrintTo(const TEnding& E, std::ostream* Out) { *Out << E.Name; }

// clang-format off (laid out as a table)
const TEnding Endings[] = {
    {"OKButton",
     [](TSorvelBox& B) {
         ClickDay(B, 4);
         ClickOK(B);
     },
     true},
    {"Enter",
     [](TSorvelBox& B) {
         ClickDay(B, 4);
         Press(&B, Qt::Key_Return);
     },
     true},
    {"DoubleClick", [](TSorvelBox& B) { DoubleClickDay(B, 4); }, true},
    {"CancelButton",
     [](TSorvelBox& B) {
         ClickDay(B, 4);
         ClickCancel(B);
     },
     false},
    {"Esc",
     [](TSorvelBox& B) {
         ClickDay(B, 4);
         Press(&B, Qt::Key_Escape);
     },
     false},
    {"SystemClose",
     [](TSorvelBox& B) {
         ClickDay(B, 4);
         B.Handle()->close();
     },
     false},
};
// clang-format on

class EndingTheDialog : public ProgramTest, public testing::WithParamInterface<TEnding> {
protected:
    // Next Mo, then the way under test: the grid ends on 4 June 1992 whichever way is taken.
    static void NextMonthThenEnd(TSorvelBox& Box)
    {
        Click(Box.NextMo);
        EXPECT_EQ(Heading(Box), "June 23, 1992");
        GetParam().PickAndEnd(Box);
        EXPECT_EQ(Heading(Box), "June 4, 1992");
    }
};

TEST_P(EndingTheDialog, AcceptGivesPickedDate)
{
    EXPECT_TRUE(PopUp(NextMonthThenEnd));
    EXPECT_EQ(Boxes(), (GetParam().Accepts ? Texts{"6", "4", "1992"} : Texts{"5", "23", "1992"}));
}

TEST_P(EndingTheDialog, ExecuteTellsIfAccepted)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->SetYear(1992);
    Dialog->SetMonth(5);
    Dialog->SetDay(23);
    auto Ran = WhenDialogUp(NextMonthThenEnd);
    const bool Result = Dialog->Execute();
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(Result, GetParam().Accepts);
    const bool Accepted = GetParam().Accepts;
    EXPECT_EQ(Dialog->Month(), Accepted ? 6 : 5);
    EXPECT_EQ(Dialog->Day(), Accepted ? 4 : 23);
    EXPECT_EQ(Dialog->Year(), 1992);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTheDialog, testing::ValuesIn(Endings),
                         [](const auto& Info) { return String(Info.param.Name); });

// Boxes the dialog takes: the date it opens on, and what Cancel and then OK write back.
struct TTypedCase {
    const char* Name;
    const char *Month, *Day, *Year;
    const char* Heading;
    Texts AfterCancel, AfterOK;
};

void PrintTo(const TTypedCase& C, std::ostream* Out) { *Out << C.Name; }

const Texts TodayTexts{"8", "15", "2001"};
const char* const TodayHeading = "August 15, 2001";

const TTypedCase TypedCases[] = {
    {"MonthThirteen", "13", "23", "1992", TodayHeading, {"13", "23", "1992"}, TodayTexts},
    {"MonthZero", "0", "23", "1992", TodayHeading, {"0", "23", "1992"}, TodayTexts},
    {"DayZero", "5", "0", "1992", TodayHeading, {"5", "0", "1992"}, TodayTexts},
    {"YearZero", "5", "23", "0", TodayHeading, {"5", "23", "0"}, TodayTexts},
    {"FebruaryThirtieth", "2", "30", "1992", TodayHeading, {"2", "30", "1992"}, TodayTexts},
    {"NegativeMonth", "-3", "23", "1992", TodayHeading, {"-3", "23", "1992"}, TodayTexts},
    {"NegativeYear", "5", "23", "-1992", TodayHeading, {"5", "23", "-1992"}, TodayTexts},
    {"YearAfter9999", "5", "23", "10000", TodayHeading, {"5", "23", "10000"}, TodayTexts},
    // 32768 keeps its low 16 bits, -32768, and comes back with its sign.
    {"Year32768", "5", "23", "32768", TodayHeading, {"5", "23", "-32768"}, TodayTexts},
    // 70000 - 65536: a year the dialog can show.
    {"Year70000", "5", "23", "70000", "May 23, 4464", {"5", "23", "4464"}, {"5", "23", "4464"}},
    {"HexadecimalMonth", "$C", "23", "1992", "December 23, 1992", {"12", "23", "1992"}, {"12", "23", "1992"}},
    {"LeadingBlanksAndPlus", "  +5", "023", "1992", "May 23, 1992", {"5", "23", "1992"}, {"5", "23", "1992"}},
};

class TypedBoxes : public ProgramTest, public testing::WithParamInterface<TTypedCase> {};

TEST_P(TypedBoxes, OpenOnTheirDateOrToday)
{
    const TTypedCase& C = GetParam();
    TypeDate(C.Month, C.Day, C.Year);
    EXPECT_EQ(Boxes(), (Texts{C.Month, C.Day, C.Year}));
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_EQ(Heading(Box), C.Heading);
        ClickCancel(Box);
    }));
    EXPECT_EQ(Boxes(), C.AfterCancel);
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_EQ(Heading(Box), C.Heading);
        ClickOK(Box);
    }));
    EXPECT_EQ(Boxes(), C.AfterOK);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedBoxes, testing::ValuesIn(TypedCases),
                         [](const auto& Info) { return String(Info.param.Name); });

// Opens the File menu with its access key, as a person would; the menu's popup, once up.
QWidget* OpenFileMenu(TForm1* Form)
{
    Press(Form, Qt::Key_F, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000)) return nullptr;
    return QApplication::activePopupWidget();
}

TEST_F(ProgramTest, TestPopUpInTheFileMenuRunsTheDialogLikeTheButton)
{
    TypeDate("7", "4", "1776");
    QWidget* Menu = OpenFileMenu(Form);
    ASSERT_NE(Menu, nullptr) << "Alt+F did not open the File menu";
    auto Ran = WhenDialogUp([](TSorvelBox& Box) {
        EXPECT_EQ(Text(Box.Handle()->windowTitle()), "Calendar Test Bed");
        EXPECT_EQ(Heading(Box), "July 4, 1776");
        ClickDay(Box, 14);
        ClickOK(Box);
    });
    QTest::keyClick(Menu, Qt::Key_T);
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(Boxes(), (Texts{"7", "14", "1776"}));
}

}  // namespace
}  // namespace Program
