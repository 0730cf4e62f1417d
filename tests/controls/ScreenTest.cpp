// Screen's active form: set as a form is shown, before its window appears, and given up on hide.
#include <QAccessible>

#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

TEST(Screen, AFormBeingShownBecomesActiveBeforeItsWindowAppears)
{
    std::vector<std::pair<TForm*, bool>> Seen;  // the active form, and whether its window showed
    Screen->OnActiveFormChange = [&] {
        TForm* Form = Screen->ActiveForm();
        Seen.push_back({Form, Form && Form->Handle()->isVisible()});
    };
    auto* First = new TForm(Application);
    auto* Second = new TForm(Application);
    First->Show();
    ASSERT_TRUE(TestSupport::WaitActive(First));
    Second->Show();
    ASSERT_TRUE(TestSupport::WaitActive(Second));
    EXPECT_EQ(Screen->ActiveForm(), Second);
    Second->Hide();
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
    // Shown again, a form that stayed visible is raised and active once more.
    First->Show();
    EXPECT_EQ(Screen->ActiveForm(), First);
    Screen->OnActiveFormChange = nullptr;
    delete Second;
    delete First;
    const std::vector<std::pair<TForm*, bool>> Expected = {
        {First, false}, {Second, false}, {nullptr, false}, {First, true}};
    EXPECT_EQ(Seen, Expected);
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST(Screen, AFormsDescriptionIsReadBesideItsTitle)
{
    TForm Form(Application);
    Form.SetCaption("Due date");
    Form.SetAccessibleDescription("When is the report due?");
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Form.Handle());
    ASSERT_TRUE(I);
    EXPECT_EQ(I->text(QAccessible::Name).toStdString(), "Due date");
    EXPECT_EQ(I->text(QAccessible::Description).toStdString(), "When is the report due?");
    EXPECT_EQ(Form.AccessibleDescription(), "When is the report due?");
}

}  // namespace
