// Labels: sizing, alignment, access-key markers.
#include <QLabel>

#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

// Checks how labels size themselves, place their text and treat '&' markers, comparing measured
// sizes and drawn ink rather than fixed text widths, which depend on the font. Sizes are read in
// two ways: Width and Height on the label make a hidden one fit itself first, while Handle shows
// the widget as it stands, so the choice and order of reads matter. For ink, a picture is compared
// by InkColumns with a plain one filled from a background pixel.
TEST_F(ControlsTest, AutoSizeLabelFollowsItsCaption)
{
    auto* Label = Make<TLabel>(144, 128, 40, 16);
    Label->Font()->SetName("System");
    Label->Font()->SetHeight(-13);
    Label->SetCaption("Month");
    const int Short = Label->Width();
    Label->SetCaption("Month and more");
    EXPECT_GT(Label->Width(), Short);
    Label->SetCaption("Month");
    EXPECT_EQ(Label->Width(), Short);
    EXPECT_EQ(Label->Left(), 144);
    ShowForm();
    // All of the text shows: ink in the first and last columns' neighbourhood, none cut off.
    QImage Wide = Label->Handle()->parentWidget()->grab(QRect(144, 128, Short + 20, Label->Height())).toImage();
    QImage Face(Wide.size(), Wide.format());
    // The grab reaches 20 pixels past the label, so its top right pixel is the form's background.
    Face.fill(Wide.pixel(Wide.width() - 1, 0));
    const auto [First, Last] = InkColumns(Wide, Face);
    EXPECT_LE(First, 2);
    EXPECT_LT(Last, Short);
}

// A hidden label is measured only once its size is asked for, set or shown, and then as if it had
// been measured at each change.
TEST_F(ControlsTest, HiddenAutoSizeLabelFitsWhenAskedOrShown)
{
    auto* Seen = Make<TLabel>(8, 8, 40, 16);
    Seen->SetCaption("Month and more");
    const QSize Fitted(Seen->Width(), Seen->Height());
    // Were the fitted width 40 by chance, the checks below could not tell a measured label from an
    // untouched one.
    ASSERT_NE(Fitted.width(), 40);

    auto* Asked = Make<TLabel>(8, 40, 40, 16);
    Asked->SetVisible(false);
    Asked->SetCaption("Month");
    Asked->SetCaption("Month and more");
    // Must come before Width is asked for, as that would do the measuring.
    EXPECT_EQ(Asked->Handle()->width(), 40);  // not measured yet
    EXPECT_EQ(QSize(Asked->Width(), Asked->Height()), Fitted);
    EXPECT_EQ(Asked->Handle()->size(), Fitted);

    auto* Shown = Make<TLabel>(8, 72, 40, 16);
    Shown->SetVisible(false);
    Shown->SetCaption("Month and more");
    Shown->SetVisible(true);
    // Read from the widget, so that showing the label, not asking for its width, must have fitted
    // it.
    EXPECT_EQ(Shown->Handle()->size(), Fitted);

    auto* Placed = Make<TLabel>(8, 104, 40, 16);
    Placed->SetVisible(false);
    Placed->SetCaption("Month and more");
    Placed->SetBounds(20, 104, 100, 30);  // set after the caption: it stays
    Placed->SetVisible(true);
    EXPECT_EQ(Placed->Handle()->geometry(), QRect(20, 104, 100, 30));
}

TEST_F(ControlsTest, FixedSizeLabelKeepsItsSize)
{
    auto* Label = Make<TLabel>(88, 16, 177, 13);
    // Comes before the caption, which would otherwise resize the label to its text.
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
    EXPECT_EQ(Label->Width(), 297);
    // The text needs at least three lines at this width; the bound follows the font's line height.
    EXPECT_GE(Label->Height(), 3 * QFontMetrics(Label->Handle()->font()).height());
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
        // InkColumns gives -1 when nothing is drawn, which would pass the left-aligned check
        // below.
        ASSERT_GE(First, 0);
        // The columns run 0..192, so this counts the empty ones right of the text: a Last of 190
        // leaves 2.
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
        // The next label takes the same place, and Shot grabs the parent, so this one's text would
        // show in its picture.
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
    // Equal pictures mean that neither the marker nor an underline is drawn.
    EXPECT_EQ(Shot(Marked), Shot(Plain));
    EXPECT_EQ(static_cast<QLabel*>(Doubled->Handle())->text(), QStringLiteral("A&B"));
    EXPECT_EQ(Marked->Caption(), "&Name");
}
