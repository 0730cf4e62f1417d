// Inside the calendar dialog: the heading in both orders, and the stepping buttons with the
// ends of the date range, worked through the real buttons.
#include "tests/program/ProgramFixture.h"

using namespace Sorvel;

namespace Program {
namespace {

using Texts = std::vector<String>;

TControl* Named(TSorvelBox& Box, const char* Name)
{
    auto* Control = qobject_cast<TControl*>(Box.FindComponent(Name));
    EXPECT_NE(Control, nullptr) << Name;
    return Control;
}

// One walk through the dialog from 23 May 1992: the heading after each step, month first and
// day first.
struct TWalkStep {
    const char* Action;  // a button's name, or "day 4" for a click on that day's cell
    const char* MonthFirst;
    const char* DayFirst;
};

const TWalkStep Walk[] = {
    {"day 4", "May 4, 1992", "4 May 1992"},      {"PrevDay", "May 3, 1992", "3 May 1992"},
    {"NextDay", "May 4, 1992", "4 May 1992"},    {"PrevMo", "April 4, 1992", "4 April 1992"},
    {"NextMo", "May 4, 1992", "4 May 1992"},     {"PrevYr", "May 4, 1991", "4 May 1991"},
    {"NextYr", "May 4, 1992", "4 May 1992"},     {"day 31", "May 31, 1992", "31 May 1992"},
    {"NextMo", "June 30, 1992", "30 June 1992"}, {"Today", "August 15, 2001", "15 August 2001"},
};

class HeadingLine : public ProgramTest, public testing::WithParamInterface<TDateOrder> {};

TEST_P(HeadingLine, FollowsEveryClickAndStep)
{
    const bool DayFirst = GetParam() == DayMonthYear;
    Form->SorvelDialog1->SetDateDisplayOrder(GetParam());
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        EXPECT_EQ(Heading(Box), DayFirst ? "23 May 1992" : "May 23, 1992");
        for (const TWalkStep& Step : Walk) {
            const String Action = Step.Action;
            if (Action.rfind("day ", 0) == 0)
                ClickDay(Box, std::stoi(Action.substr(4)));
            else
                Click(Named(Box, Step.Action));
            EXPECT_EQ(Heading(Box), DayFirst ? Step.DayFirst : Step.MonthFirst) << "after " << Action;
        }
        ClickOK(Box);
    }));
    // The order is only how the heading reads: the date comes back the same.
    EXPECT_EQ(Boxes(), (Texts{"8", "15", "2001"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, HeadingLine, testing::Values(MonthDayYear, DayMonthYear),
                         [](const auto& Info) { return Info.param == MonthDayYear ? "MonthDayYear" : "DayMonthYear"; });

// A clock outside the calendar: the boxes hold no date, so the dialog opens on today, which is
// the nearest end of the range; Today goes there too, and OK hands back a date the boxes hold.
TEST_F(ProgramTest, TodayOutsideTheCalendarIsItsNearestEnd)
{
    const struct {
        TDateTime Clock;
        const char* Heading;
        Texts Back;
    } Cases[] = {
        {EncodeDate(9999, 12, 31) + 1.0 + 0.25, "December 31, 9999", {"12", "31", "9999"}},
        {-1000.0, "January 1, 1", {"1", "1", "1"}},
    };
    for (const auto& C : Cases) {
        Clock.Set(C.Clock);
        TypeDate("0", "0", "0");
        EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
            EXPECT_EQ(Heading(Box), C.Heading);
            ClickDay(Box, 2);  // another day, then Today back
            Click(Box.Today);
            EXPECT_EQ(Heading(Box), C.Heading);
            ClickOK(Box);
        }));
        EXPECT_EQ(Boxes(), C.Back) << C.Heading;
    }
}

TEST_F(ProgramTest, HeadingIsMonthFirstAgainOnceTheOrderIsSetBack)
{
    Form->SorvelDialog1->SetDateDisplayOrder(DayMonthYear);
    Form->SorvelDialog1->SetDateDisplayOrder(MonthDayYear);
    EXPECT_TRUE(PopUp([](TSorvelBox& Box) {
        EXPECT_EQ(Heading(Box), "May 23, 1992");
        ClickCancel(Box);
    }));
}

// One press of a stepping button from a typed date, then OK.
struct TStepCase {
    const char* Name;
    const char *Month, *Day, *Year;
    const char* Button;
    const char* Heading;  // after the press
    const char* Error;    // the error box's text, or "" for none
    Texts Accepted;       // the boxes once OK is clicked
    int Today[3] = {TodayYear, TodayMonth, TodayDay};
};

void PrintTo(const TStepCase& C, std::ostream* Out) { *Out << C.Name; }

const char* const RangeError = "Invalid argument to date encode.";

// clang-format off (laid out as a table)
const TStepCase StepCases[] = {
    {"NextDayOverTheYearEnd", "12", "31", "1992", "NextDay", "January 1, 1993", "", {"1", "1", "1993"}},
    {"NextDayOverTheMonthEnd", "1", "31", "1992", "NextDay", "February 1, 1992", "", {"2", "1", "1992"}},
    {"PrevDayToTheLeapDay", "3", "1", "1992", "PrevDay", "February 29, 1992", "", {"2", "29", "1992"}},
    {"PrevDayInACommonYear", "3", "1", "1993", "PrevDay", "February 28, 1993", "", {"2", "28", "1993"}},
    {"PrevDayOverTheYearStart", "1", "1", "1993", "PrevDay", "December 31, 1992", "", {"12", "31", "1992"}},
    {"NextMonthToAShorterOne", "1", "31", "1992", "NextMo", "February 29, 1992", "", {"2", "29", "1992"}},
    {"PrevMonthToAShorterOne", "3", "31", "1993", "PrevMo", "February 28, 1993", "", {"2", "28", "1993"}},
    {"NextMonthOverTheYearEnd", "12", "15", "1992", "NextMo", "January 15, 1993", "", {"1", "15", "1993"}},
    {"NextYearFromTheLeapDay", "2", "29", "1992", "NextYr", "February 28, 1993", "", {"2", "28", "1993"}},
    {"PrevYearFromTheLeapDay", "2", "29", "1992", "PrevYr", "February 28, 1991", "", {"2", "28", "1991"}},
    {"NextYear", "6", "10", "1992", "NextYr", "June 10, 1993", "", {"6", "10", "1993"}},
    // The ends of the range: a step that fails changes nothing.
    {"NextYearIn9999", "5", "23", "9999", "NextYr", "May 23, 9999", RangeError, {"5", "23", "9999"}},
    {"NextMonthFromDecember9999", "12", "15", "9999", "NextMo", "December 15, 9999", RangeError, {"12", "15", "9999"}},
    {"PrevMonthFromJanuaryOfYear1", "1", "15", "1", "PrevMo", "January 15, 1", RangeError, {"1", "15", "1"}},
    {"NextDayFromTheLastDay", "12", "31", "9999", "NextDay", "December 31, 9999", RangeError, {"12", "31", "9999"}},
    {"PrevYearFromYear1IsIgnored", "6", "10", "1", "PrevYr", "June 10, 1", "", {"6", "10", "1"}},
    {"PrevDayFromTheFirstDayIsIgnored", "1", "1", "1", "PrevDay", "January 1, 1", "", {"1", "1", "1"}},
    // Today lands on today's date, whatever day of the month the grid was on.
    {"TodayFromALeapDayInACommonYear", "2", "29", "1992", "Today", "August 15, 2001", "", {"8", "15", "2001"}},
    {"TodayOnThe31stFromTheTenthOfFebruary",
     "2",
     "10",
     "1992",
     "Today",
     "March 31, 2003",
     "",
     {"3", "31", "2003"},
     {2003, 3, 31}},
    // The clock at either end of the dates the calendar holds.
    {"TodayOnTheLastDayOfTheRange",
     "5",
     "23",
     "1992",
     "Today",
     "December 31, 9999",
     "",
     {"12", "31", "9999"},
     {9999, 12, 31}},
    {"TodayOnTheFirstDayOfTheRange", "5", "23", "1992", "Today", "January 1, 1", "", {"1", "1", "1"}, {1, 1, 1}},
};
// clang-format on

class Stepping : public ProgramTest, public testing::WithParamInterface<TStepCase> {};

TEST_P(Stepping, OnePress)
{
    const TStepCase& C = GetParam();
    Clock.Set(MidMorning(C.Today[0], C.Today[1], C.Today[2]));
    TypeDate(C.Month, C.Day, C.Year);
    auto Seen = std::make_shared<std::vector<TBoxSeen>>();
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        ReadErrorBoxWhenUp(Seen);
        Click(Named(Box, C.Button));
        QCoreApplication::processEvents();
        EXPECT_EQ(Heading(Box), C.Heading);
        EXPECT_EQ(SorvelBox, &Box) << "the dialog stays open";
        ClickOK(Box);
    }));
    std::vector<TBoxSeen> Expected;
    if (*C.Error) Expected.push_back({AppTitle(), C.Error, true});
    EXPECT_EQ(*Seen, Expected);
    EXPECT_EQ(Boxes(), C.Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Stepping, testing::ValuesIn(StepCases),
                         [](const auto& Info) { return String(Info.param.Name); });

}  // namespace
}  // namespace Program
