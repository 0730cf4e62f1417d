// The parent and owner relations of controls: what freeing and reparenting do to their widgets.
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

TEST(FormsParentTest, FreeingAControlFreesTheControlsItParents)
{
    RegisterClasses<TFormsLayoutForm>();
    auto* Form = new TFormsLayoutForm(Application);
    QPointer<TEdit> Edit2 = Form->Edit2;
    // Owned elsewhere, placed in the panel: the parent frees it all the same.
    QPointer<TEdit> Stranger = new TEdit(nullptr);
    Stranger->SetParent(Form->Panel1);
    auto* Inner = new TPanel(Form);
    Inner->SetParent(Form->Panel1);
    QPointer<TLabel> Deep = new TLabel(Form);
    Deep->SetParent(Inner);

    delete Form->Panel1;
    EXPECT_EQ(Form->Panel1, nullptr) << "the form's field is cleared";
    EXPECT_EQ(Form->Edit2, nullptr);
    EXPECT_TRUE(!Edit2 && !Stranger && !Deep);
    EXPECT_EQ(Form->ControlCount(), 1);
    EXPECT_EQ(Form->ComponentCount(), 1);
    EXPECT_EQ(Form->ActiveControl(), nullptr) << "the freed edit box is no longer the active control";
    Form->Show();
    EXPECT_TRUE(WaitActive(Form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->ActiveControl() == Form->OKBtn; }));

    QPointer<TEdit> OnTheForm = new TEdit(nullptr);
    OnTheForm->SetParent(Form);
    QPointer<TButton> OKBtn = Form->OKBtn;
    delete Form;
    EXPECT_TRUE(!OnTheForm && !OKBtn);
}

// Every control class, in a panel whose widget the window system takes away: the controls stay,
// and no property write or read reaches the widgets that are gone.
class FormsDeadWidgetTest : public testing::TestWithParam<const char*> {};

TEST_P(FormsDeadWidgetTest, SettersSkipAGoneWidget)
{
    std::unique_ptr<TForm> Form(new TForm(Application));
    auto* Panel = new TPanel(Form.get());
    Panel->SetParent(Form.get());
    auto* Control = static_cast<TControl*>(CreateComponent(GetParam(), Form.get()));
    Control->SetParent(Panel);
    // A fresh control gives each property a value the class accepts.
    std::unique_ptr<TComponent> Fresh(CreateComponent(GetParam(), nullptr));
    Form->Show();

    delete Panel->Handle();
    ASSERT_EQ(Control->Handle(), nullptr);
    for (TControl* C : {static_cast<TControl*>(Panel), Control}) {
        const QMetaObject* Meta = C->metaObject();
        for (int i = 0; i < Meta->propertyCount(); ++i) {
            const QMetaProperty P = Meta->property(i);
            if (!P.isWritable() || QByteArray(P.name()) == "objectName" || QByteArray(P.name()) == "Name") continue;
            P.read(C);
            const QVariant Value = C == Control ? P.read(Fresh.get()) : P.read(C);
            SafeCall([&] { P.write(C, Value); });
        }
        C->SetBounds(1, 2, 30, 40);
        C->SetVisible(false);
        C->Font()->SetHeight(-20);
        C->SetParentFont(true);
        if (auto* Win = qobject_cast<TWinControl*>(C)) {
            Win->SetFocus();
            EXPECT_FALSE(Win->Focused());
        }
    }
    Control->SetParent(Form.get());
    Form->Hide();
}

// Freeing the parent frees the control, owned by the form or by no one, and clears the form's
// list: no setter is left to call on it.
TEST_P(FormsDeadWidgetTest, ParentFreesTheControl)
{
    std::unique_ptr<TForm> Form(new TForm(Application));
    auto* Panel = new TPanel(Form.get());
    Panel->SetParent(Form.get());
    QPointer<TComponent> Owned = CreateComponent(GetParam(), Form.get());
    QPointer<TComponent> Unowned = CreateComponent(GetParam(), nullptr);
    static_cast<TControl*>(Owned.data())->SetParent(Panel);
    static_cast<TControl*>(Unowned.data())->SetParent(Panel);
    Form->Show();

    delete Panel;
    EXPECT_TRUE(!Owned && !Unowned);
    EXPECT_EQ(Form->ControlCount(), 0);
    EXPECT_EQ(Form->ComponentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, FormsDeadWidgetTest,
                         testing::Values("TLabel", "TEdit", "TButton", "TMemo", "TBitBtn", "TPanel", "TImage",
                                         "TCalendar"),
                         [](const auto& Info) { return String(Info.param); });

TEST(FormsParentTest, ReparentingMovesTheWidgetAndKeepsVisibility)
{
    std::unique_ptr<TForm> Form(new TForm(Application));
    auto* P1 = new TPanel(Form.get());
    P1->SetParent(Form.get());
    auto* P2 = new TPanel(Form.get());
    P2->SetParent(Form.get());
    auto* Edit = new TEdit(Form.get());
    Edit->SetBounds(5, 6, 70, 20);
    Edit->SetParentComponent(P1);  // what the layout reader does
    Edit->SetVisible(false);
    Edit->SetParent(P2);
    EXPECT_EQ(Edit->Handle()->parentWidget(), P2->Handle());
    EXPECT_EQ(P1->ControlCount(), 0);
    EXPECT_EQ(P2->Controls(0), Edit);
    EXPECT_EQ(Edit->Handle()->geometry(), QRect(5, 6, 70, 20));
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    EXPECT_FALSE(Edit->Handle()->isVisible());
    Edit->SetVisible(true);
    EXPECT_TRUE(Edit->Handle()->isVisible());
}

}  // namespace

using namespace Sorvel;
