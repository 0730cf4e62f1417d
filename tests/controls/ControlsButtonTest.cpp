// Push buttons and edit boxes, driven by mouse and keys.
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "platform/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

namespace {
class ClickLog : public QObject {
    Q_OBJECT

public:
    TForm* Form = nullptr;
    int Clicks = 0;
    TObject* LastSender = nullptr;
    TModalResult ResultDuringClick = -1;
    bool Fail = false;

    Q_INVOKABLE void ButtonClick(TObject* Sender)
    {
        ++Clicks;
        LastSender = Sender;
        ResultDuringClick = Form->GetModalResult();
        if (Fail) throw Exception("Handler failed");
    }
};

enum class Way { Mouse, Space, AccessKey, EnterOnButton, EnterAsDefault, Code };

std::string WayName(const ::testing::TestParamInfo<Way>& Info)
{
    const char* Names[] = {"Mouse", "Space", "AccessKey", "EnterOnButton", "EnterAsDefault", "Code"};
    return Names[int(Info.param)];
}

class ButtonClickTest : public ControlsTest, public ::testing::WithParamInterface<Way> {};
}  // namespace

TEST_P(ButtonClickTest, FiresOnClickOnceThenSetsTheFormsModalResult)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Edit = Make<TEdit>(10, 60, 100, 24);
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->SetCaption("&Pop Up");
    Button->SetModalResult(mrOk);
    Button->SetDefault(true);
    Button->FOnClick = TNotifyEvent(&Log, "ButtonClick");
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
        Button->SetDefault(false);
        Button->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return W->hasFocus(); }));
        QTest::keyClick(W, Qt::Key_Return);
        break;
    case Way::EnterAsDefault:
        Edit->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
        QTest::keyClick(Edit->Handle(), Qt::Key_Return);
        break;
    case Way::Code: Button->Click(); break;
    }
    // An access key animates the press and clicks a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Log.Clicks > 0; }, 1000));
    QTest::qWait(250);
    EXPECT_EQ(Log.Clicks, 1);
    EXPECT_EQ(Log.LastSender, Button);
    EXPECT_EQ(Log.ResultDuringClick, mrNone);
    EXPECT_EQ(Form->GetModalResult(), mrOk);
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
    Button->FOnClick = TNotifyEvent(&Log, "ButtonClick");
    ShowForm(true);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Caption);
        Log.Clicks = 0;
        Button->SetCaption(C.Caption);
        QTest::keyClick(Form->Handle(), C.Key, C.Modifiers);
        QTest::qWait(250);
        EXPECT_EQ(Log.Clicks, C.Clicks);
    }
}

TEST_F(ControlsTest, ButtonWithoutModalResultLeavesTheFormsAlone)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->FOnClick = TNotifyEvent(&Log, "ButtonClick");
    ShowForm();
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    EXPECT_EQ(Log.Clicks, 1);
    EXPECT_EQ(Form->GetModalResult(), mrNone);
}

TEST_F(ControlsTest, FailingOnClickIsReportedAndTheModalResultStillSet)
{
    std::vector<String> Errors;
    Application->OnException = [&](const String& Message) { Errors.push_back(Message); };
    ClickLog Log;
    Log.Form = Form.get();
    Log.Fail = true;
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->SetModalResult(mrCancel);
    Button->FOnClick = TNotifyEvent(&Log, "ButtonClick");
    ShowForm();
    QTest::mouseClick(Button->Handle(), Qt::LeftButton);
    Application->OnException = nullptr;
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "Handler failed.");
    EXPECT_EQ(Form->GetModalResult(), mrCancel);
}

TEST_F(ControlsTest, DisabledButtonIgnoresTheMouse)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Button = Make<TButton>(10, 10, 89, 33);
    Button->FOnClick = TNotifyEvent(&Log, "ButtonClick");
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
    for (TButton* B : {Plain, Default}) B->Handle()->setFocusPolicy(Qt::NoFocus);
    ShowForm();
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
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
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

TEST_F(ControlsTest, EditBoxTakesAtMost255Characters)
{
    int Changes = 0;
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
    EXPECT_EQ(Edit->GetMaxLength(), 255);

    QObject::connect(static_cast<QLineEdit*>(Edit->Handle()), &QLineEdit::textChanged, [&] { ++Changes; });
    QTest::keyClicks(Edit->Handle(), QString(300, QLatin1Char('7')));
    EXPECT_EQ(Edit->GetText(), String(255, '7'));
    EXPECT_EQ(Changes, 255);

    Edit->SetText(String(254, 'a') + "\xC3\xA9\xC3\xA9");  // 256 characters, two of them two bytes
    EXPECT_EQ(Edit->GetText(), String(254, 'a') + "\xC3\xA9");
    Edit->SetMaxLength(0);  // "no limit" still means the text property's 255
    EXPECT_EQ(Edit->GetMaxLength(), 255);
}

TEST_F(ControlsTest, EditBoxCountsCharactersNotUtf16Units)
{
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    QWidget* W = Edit->Handle();
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->hasFocus(); }));
    const auto Smiles = [](int Count) {
        String S;
        for (int i = 0; i < Count; ++i) S += "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units each
        return S;
    };
    const auto Paste = [&](const String& S) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(S));
        QTest::keyClick(W, Qt::Key_V, Qt::ControlModifier);
    };

    Paste(Smiles(200));
    EXPECT_EQ(Edit->GetText(), Smiles(200));
    Paste(Smiles(100));  // cut where the box is full
    EXPECT_EQ(Edit->GetText(), Smiles(255));

    // A full box takes nothing more, and what it held can still be undone.
    int Changes = 0;
    QObject::connect(static_cast<QLineEdit*>(W), &QLineEdit::textChanged, [&] { ++Changes; });
    QTest::keyClick(W, Qt::Key_Home);
    QTest::keyClick(W, Qt::Key_Right);
    QTest::keyClick(W, Qt::Key_X);
    EXPECT_EQ(Edit->GetText(), Smiles(255));
    EXPECT_EQ(Changes, 0);
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit->GetText(), Smiles(200));

    // Qt's own limit in UTF-16 units ends in the middle of a character; no half of it is kept.
    Edit->SetText("");
    Paste("a" + Smiles(300));
    EXPECT_EQ(Edit->GetText(), "a" + Smiles(254));
    Edit->SetText(Smiles(300));
    EXPECT_EQ(Edit->GetText(), Smiles(255));
    Edit->SetMaxLength(3);
    EXPECT_EQ(Edit->GetText(), Smiles(3));
}

TEST_F(ControlsTest, EditBoxFiresOnChangeForTypedAndSetText)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    Edit->FOnChange = TNotifyEvent(&Log, "ButtonClick");
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
    QTest::keyClicks(Edit->Handle(), "19");
    EXPECT_EQ(Log.Clicks, 2);
    Edit->SetText("1992");
    EXPECT_EQ(Log.Clicks, 3);
    EXPECT_EQ(Log.LastSender, Edit);
    EXPECT_EQ(Edit->GetText(), "1992");
}

#include "ControlsButtonTest.moc"
