// sorvel-pick in-process through the real dialog: what the options make of it, driven by keys.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <clocale>
#include <cstdlib>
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
    // The same keys and buttons in both looks.
    for (const String Look : {"--look=designed", "--look=desktop"})
        for (TCase C : Cases) {
            C.Args.push_back(Look);
            EXPECT_EQ(Run(C.Args, C.Action), C.Expected) << ::testing::PrintToString(C.Args);
        }
}

// The prompt is read once, as the dialog's text: the window carries no description that says it
// again.
TEST_F(PickDialog, TitleHeadingAndThePromptAScreenReaderReads)
{
    auto Seen = [](TSorvelBox& Box) {
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Box.Handle());
        QAccessibleInterface* Prompt = QAccessible::queryAccessibleInterface(Box.PromptLabel()->Handle());
        const bool Showing = Box.PromptLabel()->Handle()->isVisible();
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

// Both looks are spoken alike: each button by the words on it and described by the same hint, a
// picture by its hint; the heading labels the grid; the same day is read.
TEST_F(PickDialog, BothLooksAreSpokenAlike)
{
    struct TButtonCase {
        const char* Control;
        String Designed, Desktop, Description;
    };
    const std::vector<TButtonCase> Cases = {
        {"PrevMo", "Prev Mo", "Previous month", "Go back 1 month"},
        {"NextMo", "Next Mo", "Next month", "Go forward 1 month"},
        {"PrevYr", "Prev Yr", "Previous year", "Go back 1 year"},
        {"NextYr", "Next Yr", "Next year", "Go forward 1 year"},
        {"Today", "Today", "Today", "Go to today"},
        {"PrevDay", "Go back 1 day", "Go back 1 day", "Go back 1 day"},
        {"NextDay", "Go forward 1 day", "Go forward 1 day", "Go forward 1 day"},
        {"OKBtn", "Accept this date", "OK", "Accept this date"},
        {"CancelBtn", "Cancel date assignment", "Cancel", "Cancel date assignment"},
    };
    for (const bool Desktop : {false, true}) {
        SCOPED_TRACE(Desktop ? "desktop" : "designed");
        Run({Desktop ? "--look=desktop" : "--look=designed", "--day=23", "--month=5", "--year=1992"},
            [&](TSorvelBox& Box) {
                for (const TButtonCase& C : Cases) {
                    auto* Button = qobject_cast<TControl*>(Box.FindComponent(C.Control));
                    ASSERT_TRUE(Button) << C.Control;
                    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Button->Handle());
                    const String Name = Desktop ? C.Desktop : C.Designed;
                    EXPECT_EQ(I->text(QAccessible::Name).toStdString(), Name) << C.Control;
                    // A picture's hint is its name, not said again as its description.
                    if (Name != C.Description) {
                        EXPECT_EQ(I->text(QAccessible::Description).toStdString(), C.Description) << C.Control;
                    }
                }
                QAccessibleInterface* Grid = QAccessible::queryAccessibleInterface(Box.Calendar1->Handle());
                const auto LabelledBy = Grid->relations(QAccessible::Label);
                ASSERT_EQ(LabelledBy.size(), 1);
                EXPECT_EQ(LabelledBy.front().first->object(), Box.Label1->Handle());
                EXPECT_EQ(TestSupport::Spoken(Box.Calendar1), "Saturday, 23 May 1992");
                Press(Box, Qt::Key_Escape);
            });
    }
}

// What a person sees of the dialog: where each control is and what it shows.
struct TSeen {
    int ClientWidth, ClientHeight;
    bool PromptShowing;
    String Prompt;
    int PanelLeft, PanelTop, OKLeft, OKTop, OKWidth, CancelLeft, CancelWidth;
    bool ExtraShowing;
    String Description;
};

TSeen See(TSorvelBox& Box)
{
    // The prompt as a screen reader reads it: the label's text.
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Box.PromptLabel()->Handle());
    return {Box.ClientWidth(),
            Box.ClientHeight(),
            Box.PromptLabel()->Handle()->isVisible(),
            Box.PromptLabel()->Caption(),
            Box.Panel1->Left(),
            Box.Panel1->Top(),
            Box.OKBtn->Left(),
            Box.OKBtn->Top(),
            Box.OKBtn->Width(),
            Box.CancelBtn->Left(),
            Box.CancelBtn->Width(),
            Box.ExtraBtn()->Handle()->isVisible(),
            I ? I->text(QAccessible::Name).toStdString() : "<none>"};
}

TEST_F(PickDialog, WithoutOptionsTheDialogIsAsLaidOut)
{
    TSeen Seen{};
    Run({"--look=designed"}, [&](TSorvelBox& Box) {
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

// The prompt as drawn: its stretches of text, each with the styles it is drawn in ("b", "i",
// "u", "s"; +1 a step larger, -1 smaller, a size in points, a colour, " mono"), neighbours in the same
// styles joined; and whether anything but text is in it.
struct TStretch {
    String Text, Styles;
    bool operator==(const TStretch&) const = default;
};
void PrintTo(const TStretch& S, std::ostream* Out) { *Out << '"' << S.Text << "\" " << S.Styles; }

std::vector<TStretch> Drawn(TSorvelBox& Box, bool& OnlyText)
{
    auto* Label = qobject_cast<QLabel*>(Box.PromptLabel()->Handle());
    QTextDocument Document;
    Document.setHtml(Label->textFormat() == Qt::RichText ? Label->text() : Label->text().toHtmlEscaped());
    std::vector<TStretch> Out;
    OnlyText = true;
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
        // A line break belongs to the stretch after it.
        String Break = Block == Document.begin() ? "" : "\n";
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Part = It.fragment();
            const QTextCharFormat F = Part.charFormat();
            OnlyText = OnlyText && !F.isImageFormat() && !F.isAnchor();
            const int Larger = F.property(QTextFormat::FontSizeAdjustment).toInt();
            String Styles =
                String(F.fontWeight() >= QFont::Bold ? "b" : "") + (F.fontItalic() ? "i" : "") +
                (F.fontUnderline() ? "u" : "") + (F.fontStrikeOut() ? "s" : "") + (Larger > 0 ? "+" : "") +
                (Larger != 0 ? std::to_string(Larger) : "") +
                (F.fontPointSize() > 0 ? std::to_string(int(F.fontPointSize())) + "pt" : "") +
                (F.foreground().style() != Qt::NoBrush ? " " + F.foreground().color().name().toStdString() : "") +
                (F.fontFamilies().toStringList().contains("Monospace") ? " mono" : "");
            const String Text = std::exchange(Break, "") + Part.text().toStdString();
            if (!Out.empty() && Out.back().Styles == Styles)
                Out.back().Text += Text;
            else
                Out.push_back({Text, Styles});
        }
    }
    return Out;
}

TEST_F(PickDialog, ThePromptIsDrawnStretchByStretchAboveTheGrid)
{
    struct TCase {
        String Text;
        std::vector<TStretch> Shown;
    };
    const std::vector<TCase> Cases = {
        {"When to leave?", {{"When to leave?", ""}}},
        // The escapes are expanded by the command line; each stretch keeps its look, and no tag
        // is ever shown as a tag.
        {"<b>When?</b> Pick a day", {{"When?", "b"}, {" Pick a day", ""}}},
        {R"(<b>Select the END date</b>\nof the trip)", {{"Select the END date", "b"}, {"\nof the trip", ""}}},
        {"<span font='Sans Bold 12'><i>Due</i> &amp; <i>paid</i></span>",
         {{"Due", "bi12pt"}, {" & ", "b12pt"}, {"paid", "bi12pt"}}},
        {"<b><u>Start</u></b> <s>end</s>", {{"Start", "bu"}, {" ", ""}, {"end", "s"}}},
        {"<span weight='bold' style='italic' underline='single' strikethrough='true'>all</span>", {{"all", "bius"}}},
        {"<big>a</big><big><big>b</big></big><small>c</small><span size='x-large'>d</span>"
         "<span font='Serif 20'>e</span><span foreground='#c00000'>f</span><tt>g</tt>",
         {{"a", "+1"}, {"b", "+2"}, {"c", "-1"}, {"d", "+2"}, {"e", "20pt"}, {"f", " #c00000"}, {"g", " mono"}}},
        // What is no tag of the markup's is text, however much it looks like rich text.
        {"a < b, <blink>c</blink>, <img src='x.png'> <a href='y'>z</a>",
         {{"a < b, <blink>c</blink>, <img src='x.png'> <a href='y'>z</a>", ""}}},
        // A value of an attribute cannot reach the rich text as markup.
        {"<span font_family=\"x'&quot;&gt;&lt;img src=y&gt;\">w</span>", {{"w", ""}}},
    };
    for (const TCase& C : Cases) {
        TSeen Seen{};
        std::vector<TStretch> Shown;
        bool OnlyText = false;
        Run({"--look=designed", "--text=" + C.Text}, [&](TSorvelBox& Box) {
            Seen = See(Box);
            Shown = Drawn(Box, OnlyText);
            Press(Box, Qt::Key_Escape);
        });
        EXPECT_TRUE(Seen.PromptShowing) << C.Text;
        EXPECT_EQ(Shown, C.Shown) << C.Text;
        EXPECT_TRUE(OnlyText) << C.Text;
        // The calendar and the buttons move down by the prompt's height; nothing overlaps.
        EXPECT_GE(Seen.PanelTop, 8 + 12) << C.Text;
        EXPECT_EQ(Seen.OKTop, 186 + Seen.PanelTop) << C.Text;
        EXPECT_EQ(Seen.ClientHeight, 217 + Seen.PanelTop) << C.Text;
        // A screen reader reads the plain text.
        EXPECT_EQ(Seen.Description, PromptText(ExpandEscapes(C.Text))) << C.Text;
        EXPECT_EQ(Seen.Prompt, PromptText(ExpandEscapes(C.Text))) << C.Text;
    }
}

TEST_F(PickDialog, ALongPromptWidensTheDialogUpToALimitThenWraps)
{
    const String Short = "Pick the day on which the report is due to the board";
    const String Long = "Pick the day on which the quarterly report is due to the board of directors, who meet on "
                        "Thursdays";
    auto Seen = [&](std::vector<String> Args) {
        TSeen Got{};
        Args.push_back("--look=designed");
        Run(Args, [&](TSorvelBox& Box) {
            Got = See(Box);
            Press(Box, Qt::Key_Escape);
        });
        return Got;
    };
    const TSeen One = Seen({"--text", Short}), Limited = Seen({"--text", Long});
    const TSeen Wider = Seen({"--text", Long, "--width=700"});
    // One line, the dialog wider than laid out.
    EXPECT_GT(One.ClientWidth, 207);
    EXPECT_LT(One.ClientWidth, TSorvelBox::PromptWidthLimit);
    EXPECT_LT(One.PanelTop, 8 + 2 * 12);
    // At the limit the rest wraps; a wider window wraps it less.
    EXPECT_EQ(Limited.ClientWidth, TSorvelBox::PromptWidthLimit);
    EXPECT_GT(Limited.PanelTop, 8 + 2 * 12);
    EXPECT_LT(Wider.PanelTop, Limited.PanelTop);
    EXPECT_EQ(Limited.Description, Long);
}

// A size asked for stretches the calendar: its cells grow, the heading widens, the buttons keep
// their rows, centred below the grid; in both looks.
TEST_F(PickDialog, AWindowSizeStretchesTheCalendar)
{
    struct TLaid {
        const char* Look;
        int ClientWidth, ClientHeight, GridWidth, GridHeight, HeadingWidth, OKLeft, OKTop;
    };
    for (const TLaid L : {TLaid{"--look=designed", 207, 217, 190, 100, 193, 60, 186},
                          TLaid{"--look=desktop", 344, 342, 328, 188, 260, 58, 304}}) {
        SCOPED_TRACE(L.Look);
        TSeen Laid{};
        Run({L.Look}, [&](TSorvelBox& Box) {
            Laid = See(Box);
            Press(Box, Qt::Key_Escape);
        });
        EXPECT_EQ(std::tuple(Laid.ClientWidth, Laid.ClientHeight, Laid.OKLeft, Laid.OKTop),
                  std::tuple(L.ClientWidth, L.ClientHeight, L.OKLeft, L.OKTop));
        TSeen Big{};
        QRect Grid, Heading, PrevMo, NextMo, Today;
        const TRun Ran = Run({L.Look, "--width=700", "--height", "560"}, [&](TSorvelBox& Box) {
            Big = See(Box);
            Grid = Box.Calendar1->Handle()->geometry();
            Heading = Box.Label1->Handle()->geometry();
            PrevMo = Box.PrevMo->Handle()->geometry();
            NextMo = Box.NextMo->Handle()->geometry();
            Today = Box.Today->Handle()->geometry();
            Press(Box, Qt::Key_Return);
        });
        EXPECT_EQ(Ran, (TRun{0, "2026-12-22\n", ""}));
        const int Wider = 694 - L.ClientWidth, Taller = 534 - L.ClientHeight;
        EXPECT_EQ(std::pair(Big.ClientWidth, Big.ClientHeight), std::pair(694, 534));
        EXPECT_EQ(Grid.size(), QSize(L.GridWidth + Wider, L.GridHeight + Taller));
        EXPECT_EQ(Heading.width(), L.HeadingWidth + Wider);
        // The rows of buttons below the grid, centred, as wide as laid out.
        EXPECT_GT(PrevMo.top(), Grid.bottom());
        EXPECT_EQ(PrevMo.top(), NextMo.top());
        EXPECT_GT(Today.top(), PrevMo.bottom());
        EXPECT_NEAR(PrevMo.left() + NextMo.right(), Grid.left() + Grid.right(), 2);
        EXPECT_EQ(Big.OKLeft, L.OKLeft + Wider / 2);
        EXPECT_EQ(Big.OKTop, L.OKTop + Taller);
    }
}

TEST_F(PickDialog, SizeAndButtonLabels)
{
    TSeen Small{}, Labels{};
    // Never smaller than laid out.
    Run({"--look=designed", "--width=50", "--height=10"}, [&](TSorvelBox& Box) {
        Small = See(Box);
        Press(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(std::pair(Small.ClientWidth, Small.ClientHeight), std::pair(207, 217));
    std::vector<String> Captions;
    TRun Ran = Run({"--look=designed", "--ok-label=_Select", "--cancel-label=Not now", "--extra-button=Later"},
                   [&](TSorvelBox& Box) {
                       Labels = See(Box);
                       Captions = {Box.OKBtn->Caption(), Box.CancelBtn->Caption(), Box.ExtraBtn()->Caption()};
                       TestSupport::Click(Box.ExtraBtn());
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
                             Read = {Name(Box.PromptLabel()), Box.Handle()->windowTitle().toStdString(),
                                     Name(Box.OKBtn), Name(Box.ExtraBtn())};
                             CaptionLength = Box.Caption().size();
                             Outer = Box.Width();
                             RowRight = Box.ExtraBtn()->Left() + Box.ExtraBtn()->Width();
                             PromptBottom = Box.PromptLabel()->Top() + Box.PromptLabel()->Height();
                             TestSupport::Click(Box.ExtraBtn());
                         });
    EXPECT_EQ(Ran, (TRun{1, Label + "\n", ""}));
    EXPECT_EQ(Read, (std::vector<String>{Words, Words, Label, Label}));
    EXPECT_EQ(CaptionLength, 255u);
    // The window within the screen, the row within the window, the prompt on many lines.
    EXPECT_LE(Outer, QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_LE(RowRight, Outer);
    EXPECT_GT(PromptBottom, 8 * 12);
}

// What the dialog shows agrees with what is printed: a Persian calendar asked for, and th_TH,
// whose %x writes the Buddhist era's year, showing that year by itself.
TEST_F(PickDialog, TheCalendarShownAndTheDatePrinted)
{
    String Heading;
    const auto Accept = [&Heading](TSorvelBox& Box) {
        Heading = Box.Label1->Caption();
        Press(Box, Qt::Key_Return);
    };
    const std::vector<String> Day = {"--day=15", "--month=1", "--year=2027"};
    std::vector<String> Args = Day;
    Args.insert(Args.end(), {"--locale=fa_IR", "--calendar-system=persian"});
    EXPECT_EQ(Run(Args, Accept), (TRun{0, "2027-01-15\n", ""}));
    EXPECT_EQ(Heading, "۲۵ دی ۱۴۰۵");
    EXPECT_THROW(ParseArgs({"--calendar-system=julian"}), EUsage);

    QTemporaryDir Folder;
    const String Path = TestSupport::LocalePath(Folder, "th_TH.UTF-8");
    if (Path.empty()) GTEST_SKIP() << "needs localedef and the locale sources (locales in scripts/packages.txt)";
    setenv("LOCPATH", Path.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_TIME, "th_TH.UTF-8"), nullptr);
    Args = Day;
    Args.insert(Args.end(), {"--locale=th_TH", "--date-format=%x"});
    const TRun Thai = Run(Args, Accept);
    const String ThaiHeading = Heading;
    const String Iso = Run({"--locale=th_TH", "--day=15", "--month=1", "--year=2027"}, Accept).Out;
    const String IsoHeading = Heading;
    std::setlocale(LC_TIME, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(Thai, (TRun{0, "15/01/2570\n", ""}));
    EXPECT_EQ(ThaiHeading, "15 มกราคม 2570");
    EXPECT_EQ(Iso, "2027-01-15\n");  // %F: the Gregorian years, shown and printed
    EXPECT_EQ(IsoHeading, "15 มกราคม 2027");
}

}  // namespace
