// sorvel-pick in-process through the real dialog: what the options make of it, driven by keys.
#include <QAccessible>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "tests/pick/PickInProcess.h"
#include "tests/pick/PickRun.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using namespace SorvelPick;

class PickDialog : public ::testing::Test {
protected:
    TestSupport::TFixedClock Clock{EncodeDate(2026, 12, 22) + 0.5};

    // The date printed as ISO unless the case says otherwise, whatever the test's locale.
    TRun Run(std::vector<String> Args, std::function<void(TSorvelBox&)> Action)
    {
        Args.insert(Args.begin(), "--date-format=%F");
        const TRequest Request = ParseArgs(Args);
        return RunPick(Request, Action);
    }
};

void Press(TSorvelBox& Box, Qt::Key Key) { QTest::keyClick(Box.Handle()->windowHandle(), Key); }

TEST_F(PickDialog, KeysInTheDialogGiveTheLinePrintedAndTheStatus)
{
    auto Keys = [](std::vector<Qt::Key> Keys) {
        return [Keys](TSorvelBox& Box) {
            for (Qt::Key K : Keys) Press(Box, K);
        };
    };
    struct TCase {
        std::vector<String> Args;
        std::function<void(TSorvelBox&)> Action;
        TRun Expected;
    };
    const std::vector<TCase> Cases = {
        {{}, Keys({Qt::Key_Return}), {0, "2026-12-22\n", ""}},
        // 23 May 1992 is a Saturday, in the grid's last column: Right stays.
        {{"--day=23", "--month=5", "--year=1992"},
         Keys({Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Enter}),
         {0, "1992-05-29\n", ""}},
        {{"--day=5"}, Keys({Qt::Key_Return}), {0, "2026-12-05\n", ""}},
        {{"--year", "1992", "--date-format", "%d.%m.%Y %u"}, Keys({Qt::Key_Return}), {0, "22.12.1992 2\n", ""}},
        // 30 February opens on today, by the component's own rule.
        {{"--day=30", "--month=2", "--year=1992"}, Keys({Qt::Key_Return}), {0, "2026-12-22\n", ""}},
        {{"--day=0"}, Keys({Qt::Key_Return}), {0, "2026-12-22\n", ""}},
        {{"--day=31", "--month=12", "--year=9999"}, Keys({Qt::Key_Return}), {0, "9999-12-31\n", ""}},
        {{"--day=2", "--month=1", "--year=992"}, Keys({Qt::Key_Return}), {0, "992-01-02\n", ""}},
        {{"--day=23", "--month=5", "--year=1992"}, Keys({Qt::Key_Right, Qt::Key_Escape}), {1, "", ""}},
        {{}, [](TSorvelBox& Box) { TestSupport::Click(Box.CancelBtn); }, {1, "", ""}},
        {{}, [](TSorvelBox& Box) { Box.Handle()->close(); }, {1, "", ""}},
        {{}, [](TSorvelBox& Box) { TestSupport::Click(Box.OKBtn); }, {0, "2026-12-22\n", ""}},
    };
    for (const TCase& C : Cases) EXPECT_EQ(Run(C.Args, C.Action), C.Expected) << ::testing::PrintToString(C.Args);
}

// The prompt is read once, as the dialog's text: the window carries no description that says it
// again.
TEST_F(PickDialog, TitleHeadingAndThePromptAScreenReaderReads)
{
    auto Seen = [](TSorvelBox& Box) {
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Box.Handle());
        QAccessibleInterface* Prompt = QAccessible::queryAccessibleInterface(Box.PromptLabel->Handle());
        const bool Showing = Box.PromptLabel->Handle()->isVisible();
        return std::vector<String>{Box.Caption(), Box.Label1->Caption(),
                                   Showing && Prompt ? Prompt->text(QAccessible::Name).toStdString() : "",
                                   Window ? Window->text(QAccessible::Description).toStdString() : "<none>"};
    };
    std::vector<String> Got;
    Run({"--title", "Due date", "--text=When is the report due?", "--day=23", "--month=5", "--year=1992",
         "--day-first"},
        [&](TSorvelBox& Box) {
            Got = Seen(Box);
            Press(Box, Qt::Key_Escape);
        });
    EXPECT_EQ(Got, (std::vector<String>{"Due date", "23 May 1992", "When is the report due?", ""}));
    Run({}, [&](TSorvelBox& Box) {
        Got = Seen(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Got, (std::vector<String>{"Select a date", "December 22, 2026", "", ""}));
}

// What a person sees of the dialog: where each control is and what it shows.
struct TSeen {
    int ClientWidth, ClientHeight;
    bool PromptShowing;
    String Prompt;
    TFontStyles PromptStyle;
    int PanelLeft, PanelTop, OKLeft, OKTop, OKWidth, CancelLeft, CancelWidth;
    bool ExtraShowing;
    String Description;
};

TSeen See(TSorvelBox& Box)
{
    // The prompt as a screen reader reads it: the label's text.
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Box.PromptLabel->Handle());
    return {Box.ClientWidth(),
            Box.ClientHeight(),
            Box.PromptLabel->Handle()->isVisible(),
            Box.PromptLabel->Caption(),
            Box.PromptLabel->Font()->Style(),
            Box.Panel1->Left(),
            Box.Panel1->Top(),
            Box.OKBtn->Left(),
            Box.OKBtn->Top(),
            Box.OKBtn->Width(),
            Box.CancelBtn->Left(),
            Box.CancelBtn->Width(),
            Box.ExtraBtn->Handle()->isVisible(),
            I ? I->text(QAccessible::Name).toStdString() : "<none>"};
}

TEST_F(PickDialog, WithoutOptionsTheDialogIsAsLaidOut)
{
    TSeen Seen{};
    Run({}, [&](TSorvelBox& Box) {
        Seen = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Seen.ClientWidth, 207);
    EXPECT_EQ(Seen.ClientHeight, 217);
    EXPECT_FALSE(Seen.PromptShowing);
    EXPECT_EQ(Seen.PanelTop, 0);
    EXPECT_EQ(std::vector<int>({Seen.OKLeft, Seen.OKTop, Seen.OKWidth, Seen.CancelLeft}),
              std::vector<int>({60, 186, 37, 108}));
    EXPECT_FALSE(Seen.ExtraShowing);
}

TEST_F(PickDialog, ThePromptWrapsAboveTheGridAndTheDialogGrows)
{
    struct TCase {
        String Text;
        String Shown;
        TFontStyles Style;
    };
    const std::vector<TCase> Cases = {
        {"When to leave?", "When to leave?", {}},
        // The escapes are expanded by the command line; the markup's look is drawn where it
        // covers the whole text, and never shown as tags.
        {R"(<b>Select the END date</b>\nof the trip)", "Select the END date\nof the trip", {}},
        {"<span font='Sans Bold 12'><i>Due</i> &amp; <i>paid</i></span>", "Due && paid", fsBold},
        {"<b><u>Start</u></b>", "Start", TFontStyles(fsBold | fsUnderline)},
        {"a < b, <blink>c</blink>, <b>d", "a < b, <blink>c</blink>, d", {}},
    };
    for (const TCase& C : Cases) {
        TSeen Seen{};
        Run({"--text=" + C.Text}, [&](TSorvelBox& Box) {
            Seen = See(Box);
            Press(Box, Qt::Key_Escape);
        });
        EXPECT_TRUE(Seen.PromptShowing) << C.Text;
        EXPECT_EQ(Seen.Prompt, C.Shown) << C.Text;
        EXPECT_EQ(Seen.PromptStyle, C.Style) << C.Text;
        // The calendar and the buttons move down by the prompt's height; nothing overlaps.
        EXPECT_GE(Seen.PanelTop, 8 + 12) << C.Text;
        EXPECT_EQ(Seen.OKTop, 186 + Seen.PanelTop) << C.Text;
        EXPECT_EQ(Seen.ClientHeight, 217 + Seen.PanelTop) << C.Text;
        EXPECT_EQ(Seen.ClientWidth, 207) << C.Text;
        EXPECT_EQ(Seen.Description, PromptText(ExpandEscapes(C.Text))) << C.Text;
    }
    // A long prompt wraps to the dialog's width, and to a wider one when the window is wider.
    const String Long = "Pick the day on which the quarterly report is due to the board of directors";
    TSeen Narrow{}, Wide{};
    Run({"--text", Long}, [&](TSorvelBox& Box) {
        Narrow = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    Run({"--text", Long, "--width=600"}, [&](TSorvelBox& Box) {
        Wide = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_GT(Narrow.PanelTop, 8 + 3 * 12);
    EXPECT_LT(Wide.PanelTop, Narrow.PanelTop);
    EXPECT_EQ(Wide.Description, Long);
}

TEST_F(PickDialog, SizeAndButtonLabels)
{
    TSeen Big{}, Small{}, Labels{};
    TRun Ran = Run({"--width=500", "--height", "400"}, [&](TSorvelBox& Box) {
        Big = See(Box);
        Press(Box, Qt::Key_Return);
    });
    EXPECT_EQ(Ran, (TRun{0, "2026-12-22\n", ""}));
    // The outer size asked for, the content centred in it.
    EXPECT_EQ(Big.ClientWidth, 500 - 6);
    EXPECT_EQ(Big.ClientHeight, 400 - 26);
    EXPECT_EQ(Big.PanelLeft, (494 - 207) / 2);
    EXPECT_EQ(Big.OKLeft, 60 + (494 - 207) / 2);
    // Never smaller than laid out.
    Run({"--width=50", "--height=10"}, [&](TSorvelBox& Box) {
        Small = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(std::pair(Small.ClientWidth, Small.ClientHeight), std::pair(207, 217));
    std::vector<String> Captions;
    Ran = Run({"--ok-label=_Select", "--cancel-label=Not now", "--extra-button=Later"}, [&](TSorvelBox& Box) {
        Labels = See(Box);
        Captions = {Box.OKBtn->Caption(), Box.CancelBtn->Caption(), Box.ExtraBtn->Caption()};
        TestSupport::Click(Box.ExtraBtn);
    });
    // zenity prints the extra button's label as given, and ends with 1.
    EXPECT_EQ(Ran, (TRun{1, "Later\n", ""}));
    EXPECT_EQ(Captions, (std::vector<String>{"&Select", "Not now", "Later"}));
    EXPECT_TRUE(Labels.ExtraShowing);
    EXPECT_GT(Labels.OKWidth, 37 + 30);
    EXPECT_GT(Labels.CancelWidth, 37 + 30);
    EXPECT_GE(Labels.CancelLeft, Labels.OKLeft + Labels.OKWidth);
    EXPECT_GE(Labels.ClientWidth, 207);
    // The access key of the label clicks it.
    Ran = Run({"--ok-label=_Select"},
              [&](TSorvelBox& Box) { QTest::keyClick(Box.Handle()->windowHandle(), Qt::Key_S, Qt::AltModifier); });
    EXPECT_EQ(Ran, (TRun{0, "2026-12-22\n", ""}));
}

// The real binary on a virtual X display of its own, keys sent as a person's would be.
// A booking form from a script: from today (Tuesday 22 December 2026) to 90 days ahead, weekends
// unavailable, holidays marked.
TEST_F(PickDialog, LimitsUnavailableWeekdaysMarksWeeksAndToday)
{
    const std::vector<String> Booking = {"--min-date=2026-12-22",
                                         "--max-date",
                                         "2027-03-22",
                                         "--unavailable-weekdays=6,sunday",
                                         "--mark=2026-12-25:Christmas Day",
                                         "--mark",
                                         "2027-01-01:New Year's Day",
                                         "--show-weeks",
                                         "--mark-today"};
    auto With = [&](std::vector<String> More) {
        More.insert(More.begin(), Booking.begin(), Booking.end());
        return More;
    };
    TSeen Plain;
    Run({}, [&](TSorvelBox& Box) {
        Plain = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Run(With({}),
                  [&](TSorvelBox& Box) {
                      TCalendar* Grid = Box.Calendar1;
                      EXPECT_EQ(Grid->MinDate(), EncodeDate(2026, 12, 22));
                      EXPECT_EQ(Grid->MaxDate(), EncodeDate(2027, 3, 22));
                      EXPECT_TRUE(Grid->ShowWeekNumbers());
                      EXPECT_TRUE(Grid->MarkToday());
                      ASSERT_TRUE(Grid->MarkOf(EncodeDate(2027, 1, 1)));
                      EXPECT_EQ(*Grid->MarkOf(EncodeDate(2027, 1, 1)), "New Year's Day");
                      EXPECT_GT(See(Box).ClientWidth, Plain.ClientWidth);
                      Press(Box, Qt::Key_PageUp);  // held at the minimum
                      Press(Box, Qt::Key_Return);
                  }),
              (TRun{0, "2026-12-22\n", ""}));
    // Saturday the 26th is reached but not taken; Friday the 25th is.
    EXPECT_EQ(Run(With({"--day=26"}),
                  [](TSorvelBox& Box) {
                      Press(Box, Qt::Key_Return);
                      EXPECT_EQ(Box.ModalResult(), 0);
                      Press(Box, Qt::Key_Left);
                      Press(Box, Qt::Key_Return);
                  }),
              (TRun{0, "2026-12-25\n", ""}));
    // Opened on a day past the maximum: on the maximum.
    EXPECT_EQ(Run(With({"--day=1", "--month=6", "--year=2027"}), [](TSorvelBox& Box) { Press(Box, Qt::Key_Return); }),
              (TRun{0, "2027-03-22\n", ""}));
}

// Texts past the 255 characters a Caption keeps: the prompt wrapped, the title, the button labels
// cut short with an ellipsis where the screen cannot hold them, and each whole to a screen reader.
TEST_F(PickDialog, LongTextsAreShownWholeOrCutShortAndReadWhole)
{
    String Words;
    for (int i = 1; i <= 100; ++i)
        Words += (i > 1 ? " word" : "word") + String(i < 10 ? "00" : i < 100 ? "0" : "") + IntToStr(i);
    String Label;
    for (int i = 0; i < 60; ++i) Label += "Later ";
    Label += "end";
    auto Name = [](TControl* Control) {
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Control->Handle());
        return I ? I->text(QAccessible::Name).toStdString() : "<none>";
    };
    std::vector<String> Read;
    size_t CaptionLength = 0;
    int Outer = 0, RowRight = 0, PromptBottom = 0;
    const TRun Ran = Run({"--text=" + Words, "--title=" + Words, "--ok-label=" + Label, "--extra-button=" + Label},
                         [&](TSorvelBox& Box) {
                             Read = {Name(Box.PromptLabel), Box.Handle()->windowTitle().toStdString(), Name(Box.OKBtn),
                                     Name(Box.ExtraBtn)};
                             CaptionLength = Box.Caption().size();
                             Outer = Box.Width();
                             RowRight = Box.ExtraBtn->Left() + Box.ExtraBtn->Width();
                             PromptBottom = Box.PromptLabel->Top() + Box.PromptLabel->Height();
                             TestSupport::Click(Box.ExtraBtn);
                         });
    EXPECT_EQ(Ran, (TRun{1, Label + "\n", ""}));
    EXPECT_EQ(Read, (std::vector<String>{Words, Words, Label, Label}));
    EXPECT_EQ(CaptionLength, 255u);
    // The window within the screen, the row within the window, the prompt on many lines.
    EXPECT_LE(Outer, QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_LE(RowRight, Outer);
    EXPECT_GT(PromptBottom, 8 * 12);
}

}  // namespace
