// Showing a form: OnShow, its active control, its place and its caption.
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/PaintScope.h"
#include "sorvel/forms/StdCtrls.h"

using namespace TestSupport;
#include "tests/controls/FormsHandlers.h"

namespace {

// Holds a form that is not yet shown, so each test can set its events, position or active control
// first.
class FormShowTest : public testing::Test {
protected:
    void TearDown() override
    {
        Form.reset();
        Application->OnException = nullptr;
    }
    // Outlives Form, whose OnShow is given this object's address.
    Handlers H;
    std::unique_ptr<TForm> Form{new TForm(Application)};
};

TEST_F(FormShowTest, OnShowFiresEachTimeTheFormBecomesShown)
{
    Form->OnShow = TNotifyEvent(&H, "CountShow");
    Form->Show();
    // The form is already shown, so this call must not fire OnShow: the count stays at 1 until
    // Hide and another Show make it 2.
    Form->Show();
    EXPECT_EQ(H.Shows, 1);
    Form->Hide();
    Form->Show();
    EXPECT_EQ(H.Shows, 2);
    EXPECT_TRUE(Form->Visible());
    // Running modally fires OnShow once more even though the form was visible, and Close ends the
    // loop with mrCancel.
    EXPECT_EQ(ShowModalWith(Form.get(), [&] { Form->Close(); }), mrCancel);
    EXPECT_EQ(H.Shows, 3);
}

TEST_F(FormShowTest, ErrorInOnShowIsReportedAndTheFormStillShows)
{
    std::vector<String> Seen;
    Application->OnException = [&](const String& Message) { Seen.push_back(Message); };
    Form->OnShow = TNotifyEvent(&H, "ThrowInShow");
    Form->Show();
    // The reported text has gained a full stop that the thrown message lacks.
    EXPECT_EQ(Seen, std::vector<String>{"Cannot show."});
    EXPECT_TRUE(Form->Handle()->isVisible());
}

TEST_F(FormShowTest, ActiveControlHasFocusWhenShown)
{
    auto* First = new TEdit(Form.get());
    First->SetParent(Form.get());
    auto* Second = new TEdit(Form.get());
    Second->SetParent(Form.get());
    Second->SetTop(40);
    // Chosen before the form is shown, and not the first edit box created, so focus on Second
    // comes from this setting rather than from creation order.
    Form->SetActiveControl(Second);
    Form->Show();
    ASSERT_TRUE(WaitActive(Form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Second->Focused(); }));
    First->SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return First->Focused(); }));
    // ActiveControl follows the focus as it moves, and does not stay at the value set before
    // showing.
    EXPECT_EQ(Form->ActiveControl(), First);
}

TEST_F(FormShowTest, ScreenCentredFormIsCentredWhenShown)
{
    Form->SetPosition(poScreenCenter);
    // Left and Top of 10 are there to be overridden; the width and height are kept and decide the
    // centre.
    Form->SetBounds(10, 10, 213, 243);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    const QRect Area = Form->Handle()->screen()->availableGeometry();
    // Integer division drops the half pixel: in an area 1920 wide starting at 0, (1920 - 213) / 2
    // gives 853.
    EXPECT_EQ(Form->Left(), Area.x() + (Area.width() - 213) / 2);
    EXPECT_EQ(Form->Top(), Area.y() + (Area.height() - 243) / 2);
    // The window system may move the window later than Left and Top change, so the widget's
    // position is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->Handle()->pos() == QPoint(Form->Left(), Form->Top()); }))
        << Form->Handle()->pos().x() << "," << Form->Handle()->pos().y();
}

TEST_F(FormShowTest, CaptionIsTheWindowTitleAndKeeps255Characters)
{
    Form->SetCaption("Sorvel Test Bed");
    EXPECT_EQ(Form->Handle()->windowTitle(), QString("Sorvel Test Bed"));
    const String Long = String(300, 'x');
    Form->SetCaption(Long);
    // Of the 300 characters set, the first 255 are kept, and the window title is cut to match.
    EXPECT_EQ(Form->Caption(), String(255, 'x'));
    EXPECT_EQ(Form->Handle()->windowTitle().size(), 255);
}

// The outer size is the client area plus a fixed frame: 4 pixels a side when sizeable,
// 3 otherwise, a 20-pixel caption, and the menu bar when there is one.
}  // namespace
