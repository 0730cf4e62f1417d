// Memos: lines set by code and typed, read-only, scroll bars and wrapping.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

namespace {
// The cast is unchecked: it relies on a memo's handle being a QPlainTextEdit.
QPlainTextEdit* Widget(TMemo* Memo) { return static_cast<QPlainTextEdit*>(Memo->Handle()); }
}  // namespace

TEST_F(ControlsTest, MemoShowsTheLinesCodeAppends)
{
    auto* Memo = Make<TMemo>(6, 102, 271, 55);
    TStrings* Lines = Memo->Lines();
    EXPECT_EQ(Lines->Count(), 0);
    // Add returns the index of the new line, so the three calls give 0, 1 and 2. The empty string
    // counts as a line of its own.
    EXPECT_EQ(Lines->Add("This About form appears only during design."), 0);
    EXPECT_EQ(Lines->Add(""), 1);
    EXPECT_EQ(Lines->Add("Third"), 2);
    EXPECT_EQ(Widget(Memo)->toPlainText(), QStringLiteral("This About form appears only during design.\n\nThird"));
    EXPECT_EQ(Lines->Count(), 3);
    EXPECT_EQ((*Lines)[2], "Third");
    // The list ends each line with a line feed, the last included, whereas the widget's text has
    // them only between lines: three here against two above.
    EXPECT_EQ(Lines->Text(), "This About form appears only during design.\n\nThird\n");
    EXPECT_THROW(Lines->Strings(3), Exception);
    EXPECT_THROW(Lines->Strings(-1), Exception);

    // Both CR LF and a lone LF end a line, and the final one adds no empty line, so this gives
    // two.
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
    Memo->Lines()->Add("first");
    ShowForm(true);
    Memo->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Memo->Handle()->hasFocus(); }));
    QWidget* Viewport = Widget(Memo)->viewport();
    // Ctrl+End puts the cursor after "first"; from the start of the text, Return would push that
    // line down instead.
    QTest::keyClick(Viewport, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(Viewport, Qt::Key_Return);
    QTest::keyClicks(Viewport, "second");
    // Stops the test before index 1 is read from a list that may be shorter.
    ASSERT_EQ(Memo->Lines()->Count(), 2);
    EXPECT_EQ((*Memo->Lines())[1], "second");

    Memo->SetReadOnly(true);
    // Neither an insertion nor a deletion may change the text once the memo is read-only.
    QTest::keyClicks(Viewport, "more");
    QTest::keyClick(Viewport, Qt::Key_Backspace);
    EXPECT_EQ(Memo->Lines()->Text(), "first\nsecond\n");
}

TEST_F(ControlsTest, MemoScrollBarsAndWordWrap)
{
    auto* Memo = Make<TMemo>(6, 6, 120, 55);
    Memo->SetScrollBars(ssVertical);
    Memo->Lines()->Add(LongText);
    ShowForm();
    // A memo's vertical scroll bar shows even with nothing to scroll.
    EXPECT_TRUE(Widget(Memo)->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Widget(Memo)->horizontalScrollBar()->isVisible());
    // The appended text is one block, however often it wraps, so the block's layout gives the
    // number of rows it takes: several when wrapped, one when not.
    const auto LinesShown = [&] { return Widget(Memo)->document()->firstBlock().layout()->lineCount(); };
    EXPECT_GT(LinesShown(), 3);
    Memo->SetWordWrap(false);
    // Runs the pending events, so that the new layout is in place before it is measured.
    QTest::qWait(0);
    EXPECT_EQ(LinesShown(), 1);
    Memo->SetScrollBars(ssNone);
    QTest::qWait(0);
    EXPECT_FALSE(Widget(Memo)->verticalScrollBar()->isVisible());
}
