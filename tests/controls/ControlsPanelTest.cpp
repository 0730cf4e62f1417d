// Panels' bevels and captions.
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

namespace {
// The values index the Colour array in the test below, so both must keep the same order.
enum Role { F, L, D };  // face, light edge, dark edge

// The points are relative to the panel's own corner and are samples, not the full ring. With both
// bevels at width 1 the outer ring is at 0 and 19, the inner at 1 and 18, and the face starts at
// (2, 2). One ring of width 2 covers the same pixels.
struct BevelCase {
    const char* Name;
    TBevelCut Outer, Inner;
    int Width;
    std::vector<std::pair<QPoint, Role>> Pixels;
};
}  // namespace

TEST_F(ControlsTest, PanelBevelPixels)
{
    // A 20 x 20 panel. The light edge of a raised ring takes its top row but the top-right
    // pixel, and all of its left column; the dark edge the rest.
    const BevelCase Cases[] = {
        {"raised",
         bvRaised,
         bvNone,
         1,
         {{{0, 0}, L}, {{18, 0}, L}, {{19, 0}, D}, {{0, 19}, L}, {{1, 19}, D}, {{19, 19}, D}, {{1, 1}, F}}},
        {"lowered", bvLowered, bvNone, 1, {{{0, 0}, D}, {{0, 19}, D}, {{19, 0}, L}, {{19, 19}, L}, {{1, 1}, F}}},
        {"about box: lowered outside, raised inside",
         bvLowered,
         bvRaised,
         1,
         {{{0, 0}, D}, {{19, 19}, L}, {{1, 1}, L}, {{18, 18}, D}, {{1, 18}, L}, {{18, 1}, D}, {{2, 2}, F}}},
        {"no bevel", bvNone, bvNone, 1, {{{0, 0}, F}, {{19, 19}, F}, {{10, 10}, F}}},
        {"raised, width 2", bvRaised, bvNone, 2, {{{1, 1}, L}, {{18, 18}, D}, {{2, 2}, F}}},
    };
    ShowForm();
    for (const BevelCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Panel = Make<TPanel>(10, 10, 20, 20);
        Panel->SetBevelOuter(C.Outer);
        Panel->SetBevelInner(C.Inner);
        Panel->SetBevelWidth(C.Width);
        const QPalette& P = Panel->Handle()->palette();
        const QRgb Colour[] = {P.color(QPalette::Window).rgb(), P.color(QPalette::Light).rgb(),
                               P.color(QPalette::Dark).rgb()};
        // If the palette gave an edge the face's colour, a missing bevel would pass the pixel
        // checks.
        ASSERT_NE(Colour[F], Colour[L]);
        ASSERT_NE(Colour[F], Colour[D]);
        const QImage Image = Shot(Panel);
        for (const auto& [Point, Expected] : C.Pixels)
            EXPECT_EQ(Image.pixel(Point), Colour[Expected]) << "at " << Point.x() << "," << Point.y();
        // The cases share the same place on the form, so each panel goes before the next is made.
        delete Panel;
    }
}

TEST_F(ControlsTest, PanelCaptionIsCentredAndChildrenSitInside)
{
    auto* Panel = Make<TPanel>(8, 8, 120, 40);
    // Same size as the first panel but without a caption, so the columns where the two shots
    // differ are those of the text.
    auto* Plain = Make<TPanel>(8, 60, 120, 40);
    Panel->SetCaption("Sorvel");
    auto* Child = Make<TLabel>(12, 14, 30, 13, Panel);
    // A visible label would draw into the shot and could be taken for part of the caption.
    Child->SetVisible(false);
    ShowForm();
    const auto [First, Last] = InkColumns(Shot(Panel), Shot(Plain));
    ASSERT_GE(First, 0);
    // Column 119 is the last of 120, so this compares the left gap with the right one. Ink from 40
    // to 79 gives 40 on both sides; 2 pixels of difference are allowed.
    EXPECT_NEAR(First, 119 - Last, 2);
    EXPECT_EQ(Child->Handle()->parentWidget(), Panel->Handle());
    EXPECT_EQ(Child->Handle()->geometry(), QRect(12, 14, 30, 13));
}
