// The test bed and its calendar dialog as a screen reader speaks them.
#include <QAccessible>
#include <functional>
#include <tuple>

#include "tests/program/ProgramFixture.h"

using namespace Sorvel;

namespace Program {
namespace {

using TestSupport::Spoken;

using AccessibleProgram = ProgramTest;

TEST_F(AccessibleProgram, BoxesAreSpokenAsTheLabelsAboveThem)
{
    EXPECT_EQ(Spoken(Form), "Sorvel Test Bed");
    EXPECT_EQ(Spoken(Form->Edit1), "Month");
    EXPECT_EQ(Spoken(Form->Edit2), "Day");
    EXPECT_EQ(Spoken(Form->Edit3), "Year");
    EXPECT_EQ(Spoken(Form->Edit2->Handle(), QAccessible::Value), "23");
    EXPECT_EQ(Spoken(Form->Button1), "Pop Up");
    EXPECT_EQ(Spoken(Form->Label4).rfind("To display the Sorvel:", 0), 0u);
}

TEST_F(AccessibleProgram, ButtonsAreNamedAndTheGridFollowsAClick)
{
    EXPECT_TRUE(PopUp([](TSorvelBox& Box) {
        EXPECT_EQ(Spoken(&Box), "Calendar Test Bed");
        // Every button is spoken as its caption, as a sighted helper reads it, and its hint in
        // words; a picture's hint is its name (and, shown as its tooltip, its description: the
        // same words, which a reader does not say twice).
        const std::vector<std::tuple<TControl*, std::string, std::string>> Buttons = {
            {Box.PrevMo, "Prev Mo", "Go back 1 month"},
            {Box.PrevDay, "Go back 1 day", "Go back 1 day"},
            {Box.NextDay, "Go forward 1 day", "Go forward 1 day"},
            {Box.NextMo, "Next Mo", "Go forward 1 month"},
            {Box.PrevYr, "Prev Yr", "Go back 1 year"},
            {Box.Today, "Today", "Go to today"},
            {Box.NextYr, "Next Yr", "Go forward 1 year"},
            {Box.OKBtn, "Accept this date", "Accept this date"},
            {Box.CancelBtn, "Cancel date assignment", "Cancel date assignment"}};
        for (const auto& [Button, Name, Description] : Buttons) {
            EXPECT_EQ(Spoken(Button), Name) << Button->Name();
            EXPECT_EQ(Spoken(Button, QAccessible::Description), Description) << Button->Name();
        }
        // No button is left unnamed, whatever the list above names.
        for (int i = 0; i < Box.ComponentCount(); ++i)
            if (auto* Button = qobject_cast<TButton*>(Box.Components(i))) {
                EXPECT_NE(Spoken(Button), "") << Button->Name();
            }

        // The dialog is a modal dialog, and the transfer labels are not in its tree.
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Box.Handle());
        EXPECT_EQ(Window->role(), QAccessible::Dialog);
        EXPECT_TRUE(Window->state().modal);
        std::vector<std::string> Labels;
        std::function<void(QAccessibleInterface*)> Walk = [&](QAccessibleInterface* I) {
            for (int i = 0; i < I->childCount(); ++i)
                if (QAccessibleInterface* C = I->child(i)) {
                    if (C->role() == QAccessible::StaticText)
                        Labels.push_back(C->text(QAccessible::Name).toStdString());
                    if (C->role() != QAccessible::Grouping) Walk(C);
                }
        };
        Walk(Window);
        EXPECT_EQ(Labels, std::vector<std::string>{"May 23, 1992"});

        EXPECT_EQ(Spoken(Box.Calendar1), "Saturday, 23 May 1992");
        EXPECT_EQ(Spoken(Box.Label1), "May 23, 1992");
        // The heading labels the grid, so a reader does not read it out with the dialog as a
        // loose text of the window: the date would be heard twice.
        const auto LabelledBy =
            QAccessible::queryAccessibleInterface(Box.Calendar1->Handle())->relations(QAccessible::Label);
        ASSERT_EQ(LabelledBy.size(), 1);
        EXPECT_EQ(LabelledBy.front().first->object(), Box.Label1->Handle());
        ClickDay(Box, 3);
        EXPECT_EQ(Spoken(Box.Calendar1), "Sunday, 3 May 1992");
        Click(Box.NextDay);
        EXPECT_EQ(Spoken(Box.Calendar1), "Monday, 4 May 1992");
        ClickCancel(Box);
    }));
}

}  // namespace
}  // namespace Program
