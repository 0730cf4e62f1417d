// A form read from its layout at the font in effect: scaled by the ratio of text heights unless
// Scaled is false, and each control grown where its text does not fit, its row moving with it.
#include <QApplication>

#include "sorvel/forms/Forms.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {
class TRowForm : public TForm {
public:
    explicit TRowForm(const String& Layout) : TForm(nullptr) { LoadLayout(Layout); }
    TControl* Control(const char* Name) const { return static_cast<TControl*>(FindComponent(Name)); }
};

struct TBounds {
    int Left, Top, Width, Height;
    bool operator==(const TBounds&) const = default;
};
void PrintTo(const TBounds& B, std::ostream* Out)
{
    *Out << B.Left << "," << B.Top << " " << B.Width << "x" << B.Height;
}
TBounds Of(const TControl* C) { return {C->Left(), C->Top(), C->Width(), C->Height()}; }

class TAppFont {
public:
    explicit TAppFont(int Points) : FSaved(QApplication::font())
    {
        QFont Font(QStringLiteral("DejaVu Sans"));
        Font.setPointSize(Points);
        QApplication::setFont(Font);
    }
    ~TAppFont() { QApplication::setFont(FSaved); }

private:
    QFont FSaved;
};
}  // namespace

TEST(ScaledForm, FollowsATallerApplicationFontUnlessScaledIsFalse)
{
    struct TCase {
        const char* Layout;
        int Points;
        int ClientWidth;
        TBounds Button;
    };
    // DejaVu Sans at 16 pt is 25 pixels high: 12 eighths of the 16 designed. At 6 pt the
    // designed pixels stay: a form is never scaled down.
    const TCase Cases[] = {
        {":/fixtures/ScaledRow.lyt", 16, 300, {12, 12, 86, 26}},  // edges 8, 65 and 8, 25 scaled
        {":/fixtures/ScaledRow.lyt", 6, 200, {8, 8, 57, 17}},
        {":/fixtures/Unscaled.lyt", 16, 200, {8, 8, 57, 17}},
    };
    for (const TCase& C : Cases) {
        const TAppFont Font(C.Points);
        TRowForm Form(C.Layout);
        EXPECT_EQ(Form.ClientWidth(), C.ClientWidth) << C.Layout << " " << C.Points;
        EXPECT_EQ(Of(Form.Control("Button1")), C.Button) << C.Layout << " " << C.Points;
    }
    const TAppFont Font(16);
    TRowForm Form(":/fixtures/ScaledRow.lyt");
    // The fonts of its own and the form's, which the others take.
    EXPECT_EQ(Form.Control("Button1")->Font()->Height(), -17);
    EXPECT_EQ(Form.Font()->Height(), -20);
    EXPECT_EQ(Form.TextHeight(), 24);
}

// A caption longer than its button, shown: the button grows, the one beyond it moves on by as
// much, the label under both widens with them, and so does the form.
TEST(ScaledForm, AButtonGrowsToItsCaptionAndItsRowMovesOn)
{
    TRowForm Form(":/fixtures/ScaledRow.lyt");
    auto* Button1 = static_cast<TButton*>(Form.Control("Button1"));
    Button1->SetCaption("Previous month");
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    const int Grown = Button1->Width() - 57;
    EXPECT_GT(Grown, 20);
    EXPECT_EQ(Of(Form.Control("Button2")), (TBounds{72 + Grown, 8, 57, 17}));
    EXPECT_EQ(Of(Form.Control("Label1")), (TBounds{8, 32, 121 + Grown, 16}));
    EXPECT_EQ(Form.ClientWidth(), 200 + Grown);
    // Shown again, it stays as it is.
    Form.Hide();
    Form.Show();
    EXPECT_EQ(Button1->Width(), 57 + Grown);
}
