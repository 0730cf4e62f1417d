// Labels and memos: sizing, alignment, access-key markers, lines.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

namespace {
const char* const LongText =
    "To display the Sorvel:  click on the Pop Up button.  Then select a new date.  To return "
    "the date, either click on the check-mark button or double-click the date.";

QPlainTextEdit* Widget(TMemo* Memo) { return static_cast<QPlainTextEdit*>(Memo->Handle()); }
}  // namespace

TEST_F(ControlsTest, AutoSizeLabelFollowsItsCaption)
{
    auto* Label = Make<TLabel>(144, 128, 40, 16);
    Label->GetFont()->SetName("System");
    Label->GetFont()->SetHeight(-13);
    Label->SetCaption("Month");
    const int Short = Label->GetWidth();
    Label->SetCaption("Month and more");
    EXPECT_GT(Label->GetWidth(), Short);
    Label->SetCaption("Month");
    EXPECT_EQ(Label->GetWidth(), Short);
    EXPECT_EQ(Label->GetLeft(), 144);
    ShowForm();
    // All of the text shows: ink in the first and last columns' neighbourhood, none cut off.
    QImage Wide = Label->Handle()->parentWidget()->grab(QRect(144, 128, Short + 20, Label->GetHeight())).toImage();
    QImage Face(Wide.size(), Wide.format());
    Face.fill(Wide.pixel(Wide.width() - 1, 0));
    const auto [First, Last] = InkColumns(Wide, Face);
    EXPECT_LE(First, 2);
    EXPECT_LT(Last, Short);
}

TEST_F(ControlsTest, FixedSizeLabelKeepsItsSize)
{
    auto* Label = Make<TLabel>(88, 16, 177, 13);
    Label->SetAutoSize(false);
    Label->SetCaption(LongText);
    EXPECT_EQ(Label->Handle()->size(), QSize(177, 13));
    Label->SetCaption("V");
    EXPECT_EQ(Label->Handle()->size(), QSize(177, 13));
}

TEST_F(ControlsTest, WordWrapLabelKeepsItsWidthAndGrowsInHeight)
{
    auto* Label = Make<TLabel>(24, 16, 297, 20);
    Label->SetWordWrap(true);
    Label->SetCaption(LongText);
    EXPECT_EQ(Label->GetWidth(), 297);
    EXPECT_GE(Label->GetHeight(), 3 * QFontMetrics(Label->Handle()->font()).height());
}

TEST_F(ControlsTest, AlignmentPlacesTheTextInTheLabel)
{
    struct Case {
        TAlignment Alignment;
        const char* Name;
    };
    for (const Case C : {Case{taLeftJustify, "left"}, Case{taCenter, "centre"}, Case{taRightJustify, "right"}}) {
        SCOPED_TRACE(C.Name);
        auto* Label = Make<TLabel>(8, 8, 193, 17);
        Label->SetAutoSize(false);
        Label->SetAlignment(C.Alignment);
        Label->SetCaption("May 23, 1992");
        ShowForm();
        const QImage Image = Shot(Label);
        QImage Face(Image.size(), Image.format());
        Face.fill(Image.pixel(0, 0));
        const auto [First, Last] = InkColumns(Image, Face);
        ASSERT_GE(First, 0);
        const int Right = 192 - Last;
        if (C.Alignment == taLeftJustify) {
            EXPECT_LE(First, 2);
        }
        if (C.Alignment == taCenter) {
            EXPECT_NEAR(First, Right, 2);
        }
        if (C.Alignment == taRightJustify) {
            EXPECT_LE(Right, 2);
        }
        delete Label;
    }
}

TEST_F(ControlsTest, LabelDropsTheAccessKeyMarker)
{
    auto* Marked = Make<TLabel>(10, 10, 80, 16);
    auto* Plain = Make<TLabel>(10, 40, 80, 16);
    auto* Doubled = Make<TLabel>(10, 70, 80, 16);
    Marked->SetCaption("&Name");
    Plain->SetCaption("Name");
    Doubled->SetCaption("A&&B");
    ShowForm();
    EXPECT_EQ(Shot(Marked), Shot(Plain));
    EXPECT_EQ(static_cast<QLabel*>(Doubled->Handle())->text(), QStringLiteral("A&B"));
    EXPECT_EQ(Marked->GetCaption(), "&Name");
}

TEST_F(ControlsTest, MemoShowsTheLinesCodeAppends)
{
    auto* Memo = Make<TMemo>(6, 102, 271, 55);
    TStrings* Lines = Memo->GetLines();
    EXPECT_EQ(Lines->Count(), 0);
    EXPECT_EQ(Lines->Add("This About form appears only during design."), 0);
    EXPECT_EQ(Lines->Add(""), 1);
    EXPECT_EQ(Lines->Add("Third"), 2);
    EXPECT_EQ(Widget(Memo)->toPlainText(), QStringLiteral("This About form appears only during design.\n\nThird"));
    EXPECT_EQ(Lines->Count(), 3);
    EXPECT_EQ((*Lines)[2], "Third");
    EXPECT_EQ(Lines->GetText(), "This About form appears only during design.\n\nThird\n");
    EXPECT_THROW(Lines->Strings(3), Exception);
    EXPECT_THROW(Lines->Strings(-1), Exception);

    Lines->SetText("a\r\nb\n");
    EXPECT_EQ(Lines->Count(), 2);
    EXPECT_EQ(Widget(Memo)->toPlainText(), QStringLiteral("a\nb"));
    Lines->Clear();
    EXPECT_EQ(Lines->Count(), 0);
    EXPECT_EQ(Widget(Memo)->toPlainText(), QString());
}

TEST_F(ControlsTest, TypingReachesTheLinesUnlessReadOnly)
{
    auto* Memo = Make<TMemo>(6, 6, 271, 80);
    Memo->GetLines()->Add("first");
    ShowForm(true);
    Memo->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Memo->Handle()->hasFocus(); }));
    QWidget* Viewport = Widget(Memo)->viewport();
    QTest::keyClick(Viewport, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(Viewport, Qt::Key_Return);
    QTest::keyClicks(Viewport, "second");
    ASSERT_EQ(Memo->GetLines()->Count(), 2);
    EXPECT_EQ((*Memo->GetLines())[1], "second");

    Memo->SetReadOnly(true);
    QTest::keyClicks(Viewport, "more");
    QTest::keyClick(Viewport, Qt::Key_Backspace);
    EXPECT_EQ(Memo->GetLines()->GetText(), "first\nsecond\n");
}

TEST_F(ControlsTest, MemoScrollBarsAndWordWrap)
{
    auto* Memo = Make<TMemo>(6, 6, 120, 55);
    Memo->SetScrollBars(ssVertical);
    Memo->GetLines()->Add(LongText);
    ShowForm();
    // A memo's vertical scroll bar shows even with nothing to scroll.
    EXPECT_TRUE(Widget(Memo)->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Widget(Memo)->horizontalScrollBar()->isVisible());
    const auto LinesShown = [&] { return Widget(Memo)->document()->firstBlock().layout()->lineCount(); };
    EXPECT_GT(LinesShown(), 3);
    Memo->SetWordWrap(false);
    QTest::qWait(0);
    EXPECT_EQ(LinesShown(), 1);
    Memo->SetScrollBars(ssNone);
    QTest::qWait(0);
    EXPECT_FALSE(Widget(Memo)->verticalScrollBar()->isVisible());
}
