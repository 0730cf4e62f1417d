// Push buttons, driven by mouse and keys.
#include <QHelpEvent>
#include <QToolTip>

#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

namespace {
// Each test puts buttons on the fixture's form, sends them real Qt events or a direct call, and
// reads the outcome from a ClickLog and the form's modal result. The first test runs once for each
// way of clicking and expects the same result from all of them. The others cover access letters, a
// missing modal result, a throwing handler, a disabled button, the default look and the hint.
// ClickLog reads the form inside its handler, so a test sets Log.Form before anything can click.
enum class Way { Mouse, Space, AccessKey, EnterOnButton, EnterAsDefault, Code };

std::string WayName(const ::testing::TestParamInfo<Way>& Info)
{
    // Indexed by the enumerator's value, so the names must stay in the order of Way: Way::Space is
    // 1 and gives "Space".
    const char* Names[] = {"Mouse", "Space", "AccessKey", "EnterOnButton", "EnterAsDefault", "Code"};
    return Names[int(Info.param)];
}

// WithParamInterface only adds GetParam(); the form, Make and ShowForm come from the ControlsTest
// fixture.
class ButtonClickTest : public ControlsTest, public ::testing::WithParamInterface<Way> {};
}  // namespace

TEST_P(ButtonClickTest, ClicksOnceThenSetsResult)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Edit = Make<TEdit>(10, 60, 100, 24);
    auto* Button = Make<TButton>(10, 10, 89, 33);
    // The '&' marks P, the letter that the AccessKey case presses with Alt.
    Button->SetCaption("&Pop Up");
    Button->SetModalResult(mrOk);
    Button->SetDefault(true);
    Button->OnClick = TNotifyEvent(&Log, "ButtonClick");
    // Focus and Alt shortcuts work only in the active window, so being exposed is not enough here.
    ShowForm(true);
    QWidget* W = Button->Handle();

    switch (GetParam()) {
    case Way::Mouse: QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center()); break;
    case Way::Space:
        Button->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return W->hasFocus(); }));
        QTest::keyClick(W, Qt::Key_Space);
        break;
    case Way::AccessKey: QTest::keyClick(Form->Handle(), Qt::Key_P, Qt::AltModifier); break;
    case Way::EnterOnButton:
        // With Default off, Return can click the button only because the button has the focus.
        Button->SetDefault(false);
        Button->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return W->hasFocus(); }));
        QTest::keyClick(W, Qt::Key_Return);
        break;
    case Way::EnterAsDefault:
        // The focus is moved off the button, so Return has to reach it through its Default
        // property.
        Edit->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
        QTest::keyClick(Edit->Handle(), Qt::Key_Return);
        break;
    case Way::Code: Button->Click(); break;
    }
    // An access key animates the press and clicks a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Log.Clicks > 0; }, 1000));
    // The wait above ends at the first click; this pause gives a second one time to arrive and be
    // counted.
    QTest::qWait(250);
    EXPECT_EQ(Log.Clicks, 1);
    EXPECT_EQ(Log.LastSender, Button);
    // The handler runs before the button's result reaches the form, so it still sees mrNone there,
    // and mrOk is found only afterwards.
    EXPECT_EQ(Log.ResultDuringClick, mrNone);
    EXPECT_EQ(Form->ModalResult(), mrOk);
}

INSTANTIATE_TEST_SUITE_P(Ways, ButtonClickTest,
                         ::testing::Values(Way::Mouse, Way::Space, Way::AccessKey, Way::EnterOnButton,
                                           Way::EnterAsDefault, Way::Code),
                         WayName);

TEST_F(ControlsTest, AccessKeyClicksOnlyTheMarkedLetter)
{
    struct Case {
        const char* Caption;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Clicks;
    };
    const Case Cases[] = {
        {"&Pop Up", Qt::Key_P, Qt::AltModifier, 1},
        {"Pop &Up", Qt::Key_U, Qt::AltModifier, 1},
        {"Pop &Up", Qt::Key_P, Qt::AltModifier, 0},
        {"&&Pop", Qt::Key_P, Qt::AltModifier, 0},  // a doubled '&' is shown, not a marker
        {"OK", Qt::Key_O, Qt::AltModifier, 0},
    };
    ClickLog Log;
    Log.Form = Form.get();
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->OnClick = TNotifyEvent(&Log, "ButtonClick");
    ShowForm(true);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Caption);
        // One log serves all cases, so the count starts again for each.
        Log.Clicks = 0;
        // The same button takes each caption in turn, so the old letter must stop working: P
        // clicks under "&Pop Up" but not under "Pop &Up".
        Button->SetCaption(C.Caption);
        QTest::keyClick(Form->Handle(), C.Key, C.Modifiers);
        // A case that expects 0 clicks has no event to wait for, so every case waits a fixed time.
        QTest::qWait(250);
        EXPECT_EQ(Log.Clicks, C.Clicks);
    }
}

TEST_F(ControlsTest, ButtonWithoutModalResultLeavesTheFormsAlone)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->OnClick = TNotifyEvent(&Log, "ButtonClick");
    ShowForm();
    // The event goes straight to the widget and is handled before the call returns, so no active
    // window or wait is needed.
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    EXPECT_EQ(Log.Clicks, 1);
    EXPECT_EQ(Form->ModalResult(), mrNone);
}

TEST_F(ControlsTest, FailingOnClickIsReportedAndResultStillSet)
{
    std::vector<String> Errors;
    // TearDown clears this handler, so it does not reach the next test.
    Application->OnException = [&](const String& Message) { Errors.push_back(Message); };
    ClickLog Log;
    Log.Form = Form.get();
    Log.Fail = true;
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->SetModalResult(mrCancel);
    Button->OnClick = TNotifyEvent(&Log, "ButtonClick");
    ShowForm();
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    // Must stop the test on failure, since Errors[0] is read next.
    ASSERT_EQ(Errors.size(), 1u);
    // ClickLog throws the text without a full stop; the report adds one.
    EXPECT_EQ(Errors[0], "Handler failed.");
    EXPECT_EQ(Form->ModalResult(), mrCancel);
}

TEST_F(ControlsTest, DisabledButtonIgnoresTheMouse)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->OnClick = TNotifyEvent(&Log, "ButtonClick");
    Button->SetEnabled(false);
    ShowForm();
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    EXPECT_EQ(Log.Clicks, 0);
}

TEST_F(ControlsTest, DefaultButtonDrawsAsDefault)
{
    auto* Plain = Make<TButton>(10, 10, 89, 33);
    auto* Default = Make<TButton>(110, 10, 89, 33);
    Plain->SetCaption("Go");
    Default->SetCaption("Go");
    Default->SetDefault(true);
    // Without this, one button could take the focus when the form is shown, and its focus mark
    // would make the pictures differ.
    for (TButton* B : {Plain, Default}) B->Handle()->setFocusPolicy(Qt::NoFocus);
    ShowForm();
    // Size and caption are equal, and Shot cuts out just the control, so only the default state
    // can make a difference.
    EXPECT_NE(Shot(Plain), Shot(Default));
    Default->SetDefault(false);
    EXPECT_EQ(Shot(Plain), Shot(Default));
}

TEST_F(ControlsTest, HintShowsAsTooltipOnlyWithShowHint)
{
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->SetCaption("Prev Mo");
    Button->SetHint("Go back 1 month");
    ShowForm(true);
    QWidget* W = Button->Handle();
    const auto Hover = [&] {
        // An old tooltip may linger after hideText, and its text would be taken for the answer to
        // this hover, so wait until it is gone.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        // Sending the event directly avoids waiting for the real hover delay.
        QHelpEvent Event(QEvent::ToolTip, W->rect().center(), W->mapToGlobal(W->rect().center()));
        QApplication::sendEvent(W, &Event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(Hover(), QString());
    Button->SetShowHint(true);
    EXPECT_EQ(Hover(), QStringLiteral("Go back 1 month"));
    Button->SetShowHint(false);
    EXPECT_EQ(Hover(), QString());
    QToolTip::hideText();
}
