// What the control base classes give every control: fonts, the focus order, the parent and
// owner relations, and forms read from a stored layout.
#include "tests/support/TestSupport.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <memory>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/FormsLayoutForm.h"

using namespace TestSupport;

namespace {

struct FontCase {
    const char* Name;
    String FontName;
    int Height;
    TFontStyles Style;
    bool Bold, Italic, Underline;
    int PixelSize;  // -1: given in points
    int PointSize;
};

class FormsFontTest : public testing::TestWithParam<FontCase> {};

// The font a control's widget is drawn with, as the font database resolves it.
TEST_P(FormsFontTest, DrawsWithLiberationSans)
{
    const FontCase& C = GetParam();
    std::unique_ptr<TForm> Form(new TForm(Application));
    auto* Edit = new TEdit(Form.get());
    Edit->SetParent(Form.get());
    Edit->Font()->SetName(C.FontName);
    Edit->Font()->SetHeight(C.Height);
    Edit->Font()->SetStyle(C.Style);
    const QFont F = Edit->Handle()->font();
    const QFontInfo Info(F);
    EXPECT_EQ(Info.family(), QString("Liberation Sans"));
    EXPECT_EQ(Info.bold(), C.Bold);
    EXPECT_EQ(Info.italic(), C.Italic);
    EXPECT_EQ(F.underline(), C.Underline);
    if (C.PixelSize > 0)
        EXPECT_EQ(Info.pixelSize(), C.PixelSize);
    else
        EXPECT_EQ(F.pointSize(), C.PointSize);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormsFontTest,
                         testing::Values(FontCase{"System", "System", -13, {}, true, false, false, 13, 0},
                                         FontCase{"MsSansSerif", "MS Sans Serif", -11, {}, false, false, false, 11, 0},
                                         FontCase{"ArialBoldItalic", "Arial", -11, TFontStyles(fsBold | fsItalic), true,
                                                  true, false, 11, 0},
                                         FontCase{"UnknownInPoints", "Courier New", 10, TFontStyles(fsUnderline), false,
                                                  false, true, -1, 10}),
                         [](const testing::TestParamInfo<FontCase>& Info) { return Info.param.Name; });

class FormsParentFontTest : public testing::Test {
protected:
    void SetUp() override
    {
        Panel = new TPanel(Form.get());
        Panel->SetParent(Form.get());
        Edit = new TEdit(Form.get());
        Edit->SetParent(Panel);
    }
    void TearDown() override { Form.reset(); }
    static int Pixels(TControl* C) { return QFontInfo(C->Handle()->font()).pixelSize(); }
    static bool Bold(TControl* C) { return QFontInfo(C->Handle()->font()).bold(); }

    std::unique_ptr<TForm> Form{new TForm(Application)};
    TPanel* Panel = nullptr;
    TEdit* Edit = nullptr;
};

TEST_F(FormsParentFontTest, FormFontReachesEveryChildThatTakesIt)
{
    EXPECT_EQ(Pixels(Edit), 11);  // the default "MS Sans Serif" -11
    Form->Font()->SetName("System");
    Form->Font()->SetHeight(-13);
    EXPECT_TRUE(Bold(Panel));
    EXPECT_EQ(Pixels(Edit), 13);
    EXPECT_TRUE(Edit->ParentFont());
    EXPECT_EQ(Edit->Font()->Name(), "System");

    // A control parented later starts with its parent's font.
    auto* Late = new TEdit(Form.get());
    Late->SetParent(Form.get());
    EXPECT_EQ(Pixels(Late), 13);
    EXPECT_EQ(Late->Font()->Height(), -13);
}

TEST_F(FormsParentFontTest, OwnFontStopsInheritanceUntilReset)
{
    // A layout may store the very font a control inherits: that is no font of its own.
    Edit->Font()->SetHeight(Edit->Font()->Height());
    EXPECT_TRUE(Edit->ParentFont());
    Panel->Font()->SetHeight(-20);
    EXPECT_FALSE(Panel->ParentFont());
    EXPECT_EQ(Pixels(Edit), 20);  // the panel's children still follow the panel
    Form->Font()->SetHeight(-15);
    EXPECT_EQ(Pixels(Panel), 20);
    EXPECT_EQ(Pixels(Edit), 20);

    Panel->SetParentFont(true);
    EXPECT_EQ(Pixels(Panel), 15);
    EXPECT_EQ(Pixels(Edit), 15);
}

TEST_F(FormsParentFontTest, FontColourIsTheWidgetsTextColour)
{
    auto* Label = new TLabel(Form.get());
    Label->SetParent(Form.get());
    Label->Font()->SetColor(clRed);
    EXPECT_EQ(Label->Handle()->palette().color(QPalette::WindowText), QColor(Qt::red));
    Form->Font()->SetColor(clBlue);
    EXPECT_EQ(Edit->Handle()->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(Label->Handle()->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Disabled text keeps the style's grey.
    EXPECT_NE(Edit->Handle()->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
}

class FormsTabOrderTest : public testing::Test {
protected:
    TEdit* AddEdit(TWinControl* Parent, int Top)
    {
        auto* E = new TEdit(Form.get());
        E->SetParent(Parent);
        E->SetBounds(10, Top, 80, 22);
        return E;
    }
    void TearDown() override { Form.reset(); }

    // The controls that focus visits from First on, one Tab at a time.
    std::vector<TControl*> TabWalk(TWinControl* First, int Steps)
    {
        First->SetFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return First->Focused(); }));
        std::vector<TControl*> Seen{First};
        for (int i = 0; i < Steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Seen.push_back(TControl::FindControl(QApplication::focusWidget()));
        }
        return Seen;
    }

    std::unique_ptr<TForm> Form{new TForm(Application)};
};

TEST_F(FormsTabOrderTest, GappedValuesGiveTheOrderAndReadBack)
{
    const String Layout = "object Tabs: TForm\n"
                          "  object A: TButton\n    TabOrder = 7\n  end\n"
                          "  object B: TButton\n    TabOrder = 1\n  end\n"
                          "  object C: TButton\n    TabOrder = 3\n  end\n"
                          "  object D: TButton\n    TabOrder = 3\n  end\n"
                          "end\n";
    auto Order = [](TForm* F) {
        String S;
        for (const char* Name : {"A", "B", "C", "D"})
            S += IntToStr(static_cast<TWinControl*>(F->FindComponent(Name))->TabOrder());
        return S;
    };
    ReadComponent(Form.get(), Layout);
    // By the values read; a repeat keeps the layout's order.
    EXPECT_EQ(Order(Form.get()), "3012");
    std::unique_ptr<TForm> Again(new TForm(Application));
    ReadComponent(Again.get(), WriteComponent(Form.get()));
    EXPECT_EQ(Order(Again.get()), "3012");
}

TEST_F(FormsTabOrderTest, ObjectNestedWhereItCannotSitIsAnError)
{
    // Each would be left out of what shows it, and the writer would move it.
    const struct {
        const char* Layout;
        const char* Message;
    } Cases[] = {
        {"object Tabs: TForm\n  object L: TLabel\n    object B: TButton\n    end\n  end\nend\n",
         "Line 3: B cannot be placed in L, which holds no controls"},
        {"object Tabs: TForm\n  object P: TPanel\n    object Item1: TMenuItem\n      Caption = 'Exit'\n    end\n  "
         "end\nend\n",
         "Line 3: Item1 cannot be placed in P, which is not a menu or menu item"},
        {"object Tabs: TForm\n  object Item1: TMenuItem\n  end\nend\n",
         "Line 2: Item1 cannot be placed in Tabs, which is not a menu or menu item"},
    };
    for (const auto& C : Cases) {
        try {
            ReadComponent(Form.get(), C.Layout);
            ADD_FAILURE() << "read without error: " << C.Layout;
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), C.Message);
        }
        EXPECT_EQ(Form->ComponentCount(), 0);
    }
    // Where they belong they read.
    ReadComponent(Form.get(), "object Tabs: TForm\n  object M: TMainMenu\n    object File1: TMenuItem\n"
                              "      object Exit1: TMenuItem\n      end\n    end\n  end\nend\n");
    EXPECT_EQ(Form->ComponentCount(), 3);
}

TEST_F(FormsParentFontTest, FontTakenFromTheParentIsNotStored)
{
    Form->SetName("Form1");
    Panel->SetName("Panel1");
    Edit->SetName("Edit1");
    Form->Font()->SetName("System");
    Panel->Font()->SetHeight(-20);
    const String Text = WriteComponent(Form.get());
    // The form and the panel have fonts of their own; the edit box takes the panel's.
    EXPECT_NE(Text.find("\n  Font.Name = 'System'\n"), String::npos) << Text;
    EXPECT_NE(Text.find("\n    Font.Height = -20\n"), String::npos) << Text;
    EXPECT_EQ(Text.find("      Font."), String::npos) << Text;
    std::unique_ptr<TForm> Copy(new TForm(Application));
    ReadComponent(Copy.get(), Text);
    auto* CopyEdit = static_cast<TControl*>(Copy->FindComponent("Edit1"));
    EXPECT_TRUE(CopyEdit->ParentFont());
    EXPECT_EQ(Pixels(CopyEdit), 20);
}

TEST_F(FormsTabOrderTest, TabFollowsTabOrderIntoContainers)
{
    TEdit* A = AddEdit(Form.get(), 10);
    auto* Panel = new TPanel(Form.get());
    Panel->SetParent(Form.get());
    Panel->SetBounds(100, 0, 120, 100);
    TEdit* P1 = AddEdit(Panel, 10);
    TEdit* P2 = AddEdit(Panel, 40);
    TEdit* B = AddEdit(Form.get(), 40);
    TEdit* C = AddEdit(Form.get(), 70);
    // As a layout sets them: each assignment moves the control, the others make room.
    C->SetTabOrder(0);
    B->SetTabOrder(1);
    Panel->SetTabOrder(2);
    P2->SetTabOrder(0);
    EXPECT_EQ(A->TabOrder(), 3);
    EXPECT_EQ(P1->TabOrder(), 1);
    Form->Show();
    ASSERT_TRUE(WaitActive(Form.get()));

    EXPECT_EQ(TabWalk(C, 5), (std::vector<TControl*>{C, B, P2, P1, A, C}));

    // A change later reorders the walk; a control that is not a tab stop is skipped.
    A->SetTabOrder(0);
    B->SetTabStop(false);
    EXPECT_EQ(TabWalk(A, 4), (std::vector<TControl*>{A, C, P2, P1, A}));
}

class FormsLayoutTest : public testing::Test {
protected:
    void SetUp() override { RegisterClasses<TFormsLayoutForm>(); }
};

TEST_F(FormsLayoutTest, FormReadsItsLayoutThenRunsOnCreate)
{
    std::unique_ptr<TFormsLayoutForm> Form(new TFormsLayoutForm(Application));
    EXPECT_EQ(Form->CaptionInCreate, "OK");
    EXPECT_FALSE(Form->LoadingInCreate);
    EXPECT_FALSE(Form->Visible());
    EXPECT_EQ(Form->ClientWidth(), 240);
    EXPECT_EQ(Form->Width(), 246);
    EXPECT_EQ(Form->Handle()->windowTitle(), QString("Layout"));
    EXPECT_EQ(QFontInfo(Form->Edit2->Handle()->font()).pixelSize(), 13);  // from the form
    EXPECT_EQ(QFontInfo(Form->OKBtn->Handle()->font()).pixelSize(), 11);  // its own

    // Shown: the stored active control has the focus, and Enter reaches the default button.
    const TModalResult Result = ShowModalWith(Form.get(), [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Form->Edit2->Focused(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(Result, mrOk);
    EXPECT_EQ(Form->Shows, 1);
}

}  // namespace

using namespace Sorvel;
