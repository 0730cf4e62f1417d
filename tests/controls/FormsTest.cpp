// Forms on the real widgets: the modal loop and how it ends, the error box, the frame model,
// the main menu.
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

namespace {

// The published handlers a form class would have.
class Handlers : public QObject {
    Q_OBJECT

public:
    // Counters that the tests read directly. The throwing handlers count before they throw, so a
    // test can tell that a handler ran even though it did not finish.
    int Clicks = 0;
    int Shows = 0;
    // Events are bound by the handler's name as a string, which needs Q_INVOKABLE to be found
    // through the meta-object. Renaming a handler means changing those strings too, as the
    // compiler does not check them.
    Q_INVOKABLE void CountClick(TObject*) { ++Clicks; }
    Q_INVOKABLE void ThrowConvert(TObject*)
    {
        ++Clicks;
        throw EConvertError("'abc' is not a valid integer value");
    }
    Q_INVOKABLE void CountShow(TObject*) { ++Shows; }
    // Serves as a button's OnClick and as a form's own OnShow, so the object that fired the event
    // is gone when the handler returns.
    Q_INVOKABLE void FreeForm(TObject* Sender) { delete GetParentForm(qobject_cast<TControl*>(Sender)); }
    Q_INVOKABLE void ThrowInShow(TObject*)
    {
        ++Shows;
        throw Exception("Cannot show");
    }
};

// The form both owns and parents the button, so the pointer is valid only as long as the form.
// Buttons are 60 wide in one row: callers that add several must space Left by at least that, as
// with 10, 80, 150 and 220.
TButton* AddButton(TForm* Form, const String& Caption, int Left, TModalResult Result)
{
    auto* B = new TButton(Form);
    B->SetParent(Form);
    B->SetBounds(Left, 60, 60, 25);
    B->SetCaption(Caption);
    B->SetModalResult(Result);
    return B;
}

// A dialog with an edit box, a plain button, a Retry button, a default OK and a cancel button.
// The cancel button's result is mrAbort, so that Esc is told apart from closing the form.
class FormDialogTest : public testing::Test {
public:
    void SetUp() override
    {
        // A new form for each test, since the tests change captions, handlers and button flags.
        Form.reset(new TForm(Application));
        Form->SetBorderStyle(bsDialog);
        Form->SetClientWidth(400);
        Form->SetClientHeight(120);
        Edit = new TEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetBounds(10, 10, 100, 24);
        Plain = AddButton(Form.get(), "Plain", 10, mrNone);
        Plain->OnClick = TNotifyEvent(&H, "CountClick");
        Retry = AddButton(Form.get(), "Retry", 80, mrRetry);
        Ok = AddButton(Form.get(), "OK", 150, mrOk);
        Ok->SetDefault(true);
        CancelBtn = AddButton(Form.get(), "Cancel", 220, mrAbort);
        CancelBtn->SetCancel(true);
        // Puts the starting focus in the edit box, so that Enter and Esc are tested from a control
        // that is not itself a button.
        Form->SetActiveControl(Edit);
    }
    void TearDown() override
    {
        // The form goes first, while the handlers its events point to still exist. Application
        // outlives the test, and some tests store a lambda in OnException that refers to their
        // local variables, so it must be cleared.
        Form.reset();
        Application->OnException = nullptr;
    }

    // Keys go where the window system sends them: to the focused widget.
    void Key(Qt::Key K) const { QTest::keyClick(QApplication::focusWidget(), K); }

    // Declared before Form and so destroyed after it: the buttons' events hold a pointer to this
    // object.
    Handlers H;
    std::unique_ptr<TForm> Form;
    TEdit* Edit = nullptr;
    TButton *Plain = nullptr, *Retry = nullptr, *Ok = nullptr, *CancelBtn = nullptr;
};

// One way to end the dialog. Name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores. Act runs while the modal loop does, and Expected is what
// ShowModal has to return.
struct EndCase {
    const char* Name;
    std::function<void(FormDialogTest&)> Act;
    TModalResult Expected;
};

// Adds the parameter to the dialog fixture, so each EndCase gets a dialog of its own, used for
// both runs.
class FormModalEndTest : public FormDialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(FormModalEndTest, EndsWithTheResultOfWhatThePersonDid)
{
    // Twice, so that the second run also starts from ModalResult 0.
    for (int Run = 0; Run < 2; ++Run) {
        // The lambda runs inside the modal loop and this call returns when the loop has ended, so
        // what follows sees the form after closing.
        const TModalResult Result = ShowModalWith(Form.get(), [this] {
            EXPECT_TRUE(Edit->Focused());
            GetParam().Act(*this);
        });
        EXPECT_EQ(Result, GetParam().Expected) << "run " << Run;
        // The result stays on the form after the loop. That is why the second run matters: a value
        // left over from the first must not end it at once.
        EXPECT_EQ(Form->ModalResult(), GetParam().Expected);
        EXPECT_FALSE(Form->Handle()->isVisible());
        EXPECT_FALSE(Form->Modal());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormModalEndTest,
    testing::Values(EndCase{"ClickOnOk", [](FormDialogTest& T) { Click(T.Ok); }, mrOk},
                    EndCase{"ClickOnRetry", [](FormDialogTest& T) { Click(T.Retry); }, mrRetry},
                    // A button without a modal result leaves the dialog up.
                    EndCase{"PlainThenOk",
                            [](FormDialogTest& T) {
                                Click(T.Plain);
                                // Gives a wrongly started close time to take effect; checked right
                                // after the click, the dialog might be visible in either case.
                                QTest::qWait(20);
                                EXPECT_TRUE(T.Form->Handle()->isVisible());
                                EXPECT_EQ(T.Form->ModalResult(), mrNone);
                                Click(T.Ok);
                            },
                            mrOk},
                    EndCase{"EnterInEditClicksDefault", [](FormDialogTest& T) { T.Key(Qt::Key_Return); }, mrOk},
                    EndCase{"KeypadEnterClicksDefault", [](FormDialogTest& T) { T.Key(Qt::Key_Enter); }, mrOk},
                    EndCase{"EnterOnFocusedButtonClicksIt",
                            [](FormDialogTest& T) {
                                // Focus can arrive with a later event, and Key sends to whatever
                                // has the focus at that moment, so it must be on Retry first.
                                T.Retry->SetFocus();
                                EXPECT_TRUE(QTest::qWaitFor([&] { return T.Retry->Focused(); }));
                                T.Key(Qt::Key_Return);
                            },
                            mrRetry},
                    EndCase{"EscClicksCancelButton", [](FormDialogTest& T) { T.Key(Qt::Key_Escape); }, mrAbort},
                    EndCase{"EscWithoutCancelButtonDoesNothing",
                            [](FormDialogTest& T) {
                                T.CancelBtn->SetCancel(false);
                                T.Key(Qt::Key_Escape);
                                QTest::qWait(20);
                                EXPECT_EQ(T.Form->ModalResult(), mrNone);
                                // Act runs again on the same form in the second run, so the button
                                // has to be as SetUp left it.
                                T.CancelBtn->SetCancel(true);
                                Click(T.Ok);
                            },
                            mrOk},
                    // A hidden or disabled default button is not clicked.
                    EndCase{"EnterSkipsHiddenAndDisabledDefault",
                            [](FormDialogTest& T) {
                                // The first Enter meets a disabled default button and the second a
                                // hidden one; both must leave the result at mrNone. The third
                                // finds the button restored and ends the dialog with mrOk, which
                                // also shows that Enter was reaching the form.
                                T.Ok->SetEnabled(false);
                                T.Key(Qt::Key_Return);
                                T.Ok->SetEnabled(true);
                                T.Ok->SetVisible(false);
                                T.Key(Qt::Key_Return);
                                QTest::qWait(20);
                                EXPECT_EQ(T.Form->ModalResult(), mrNone);
                                T.Ok->SetVisible(true);
                                T.Key(Qt::Key_Return);
                            },
                            mrOk},
                    EndCase{"SystemClose", [](FormDialogTest& T) { T.Form->Handle()->close(); }, mrCancel},
                    EndCase{"CloseMethod", [](FormDialogTest& T) { T.Form->Close(); }, mrCancel},
                    EndCase{"ModalResultSetByCode", [](FormDialogTest& T) { T.Form->SetModalResult(mrYes); }, mrYes}),
    [](const testing::TestParamInfo<EndCase>& Info) { return Info.param.Name; });

// A form freed while its own ShowModal runs: ShowModal touches nothing of it and returns
// mrCancel, and the next modal form runs as before.
struct FreedCase {
    // Part of the test's name, under the same limits as in EndCase.
    const char* Name;
    // Runs before ShowModal and connects whatever is to free the form.
    std::function<void(TForm* Form, TButton* Ok, Handlers& H)> Arrange;
    // Runs inside the modal loop. It is empty where OnShow has already freed the form, as neither
    // pointer may be used then.
    std::function<void(TForm* Form, TButton* Ok)> Act;
};

class FormFreedInShowModalTest : public testing::TestWithParam<FreedCase> {};

TEST_P(FormFreedInShowModalTest, ShowModalReturnsCancelAndTheNextOneRuns)
{
    Handlers H;
    // A QPointer becomes null when its object is destroyed, which is what the check after
    // ShowModal relies on. An owning pointer would delete the form a second time.
    QPointer<TForm> Form = new TForm(Application);
    TButton* Ok = AddButton(Form, "OK", 10, mrOk);
    GetParam().Arrange(Form, Ok, H);
    EXPECT_EQ(ShowModalWith(Form, [&] { GetParam().Act(Form, Ok); }), mrCancel);
    EXPECT_EQ(Form, nullptr);
    // A modal widget left registered would block input to the next form.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A full run of another dialog shows that nothing of the freed form's modal state stays
    // behind.
    std::unique_ptr<TForm> Next(new TForm(Application));
    TButton* NextOk = AddButton(Next.get(), "OK", 10, mrOk);
    EXPECT_EQ(ShowModalWith(Next.get(), [&] { Click(NextOk); }), mrOk);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormFreedInShowModalTest,
    testing::Values(FreedCase{"InItsOnShow",
                              [](TForm* F, TButton*, Handlers& H) { F->OnShow = TNotifyEvent(&H, "FreeForm"); },
                              [](TForm*, TButton*) {}},
                    // The button's own modal result would then be set on the freed form.
                    FreedCase{"InTheClickOfItsOkButton",
                              [](TForm*, TButton* Ok, Handlers& H) { Ok->OnClick = TNotifyEvent(&H, "FreeForm"); },
                              [](TForm*, TButton* Ok) { Click(Ok); }},
                    // The form's window frees itself inside its own key handler.
                    FreedCase{"ByEnterOnItsDefaultButton",
                              [](TForm*, TButton* Ok, Handlers& H) {
                                  // No button is given the focus here, so Enter reaches this one
                                  // through its default flag. The form is then freed while the key
                                  // event is still being handled.
                                  Ok->SetDefault(true);
                                  Ok->OnClick = TNotifyEvent(&H, "FreeForm");
                              },
                              [](TForm*, TButton*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
                    FreedCase{"FromATimer", [](TForm*, TButton*, Handlers&) {},
                              [](TForm* F, TButton*) { QTimer::singleShot(0, [F] { delete F; }); }}),
    [](const testing::TestParamInfo<FreedCase>& Info) { return Info.param.Name; });

// Terminate while a form is modal, as when the session ends: the modal loop ends with mrCancel
// and its window hides, a later ShowModal returns at once, and Run returns.
void RunAndTerminateWhileModal()
{
    // This runs in the child process of the death test. The outer timer fires once Run has started
    // the event loop, and the inner one must be queued before ShowModal, which blocks until the
    // dialog ends. The inner one therefore fires inside the modal loop and calls Terminate there.
    TForm* Main = nullptr;
    Application->CreateForm(Main);
    auto* Dialog = new TForm(Application);
    // A value that ShowModal does not return here, so the printed line tells a call that never
    // finished from one that gave mrCancel.
    TModalResult First = -1;
    TModalResult Again = -1;
    bool Shown = true;
    QTimer::singleShot(0, Main->Handle(), [&] {
        QTimer::singleShot(0, Dialog->Handle(), [&] {
            // Terminate has to come while the dialog is really up, not while it is still being
            // shown.
            WaitActive(Dialog);
            Application->Terminate();
        });
        First = Dialog->ShowModal();
        Shown = Dialog->Handle()->isVisible();
        // Application is already terminated at this point, so this call must return without
        // entering a loop; otherwise the watchdog below ends the process.
        Again = Dialog->ShowModal();
    });
    // After 5 seconds the process leaves with code 3 and without the line below, so a hanging loop
    // fails the test instead of stalling it. _Exit runs no destructors, which could hang as well.
    QTimer::singleShot(5000, [] { std::_Exit(3); });  // a loop that did not end
    Application->Run();
    // The death test matches its pattern against stderr, so the results have to be printed there.
    std::fprintf(stderr, "modal %d, again %d, shown %d\n", First, Again, int(Shown));
    std::exit(0);
}

// Terminated stays set for the rest of the process, so this runs in a process of its own.
TEST(FormTerminateDeathTest, TerminateWhileModalEndsTheModalLoopAndRun)
{
    // In this style the child starts the test program afresh and runs up to this test, instead of
    // continuing from a fork of a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both values print as 2, which is mrCancel, and shown 0 means that the dialog's window was
    // hidden by the time ShowModal returned.
    EXPECT_EXIT(RunAndTerminateWhileModal(), testing::ExitedWithCode(0), "modal 2, again 2, shown 0");
}

// The click is sent to the same button twice, during the modal run and after it. The second one
// proves that the first was held back by the modal form and not by a wrong position or a missing
// handler.
TEST_F(FormDialogTest, FormBehindIsBlockedWhileModalFormIsUp)
{
    std::unique_ptr<TForm> Behind(new TForm(Application));
    Behind->SetBounds(0, 0, 200, 140);
    TButton* B = AddButton(Behind.get(), "Behind", 10, mrNone);
    B->OnClick = TNotifyEvent(&H, "CountClick");
    Behind->Show();
    ASSERT_TRUE(WaitActive(Behind.get()));

    EXPECT_EQ(ShowModalWith(Form.get(),
                            [&] {
                                EXPECT_EQ(QApplication::activeModalWidget(), Form->Handle());
                                Click(B);
                                // Lets a click that was merely delayed arrive before the counter
                                // is read.
                                QTest::qWait(20);
                                EXPECT_EQ(H.Clicks, 0) << "the form behind took a click";
                                Click(Ok);
                            }),
              mrOk);
    // Afterwards the same click goes through.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    Click(B);
    EXPECT_EQ(H.Clicks, 1);
}

// What a reader is told of the window: a frame, and a modal dialog while ShowModal runs; on
// closing, the window that opened it has the focus again, as no window manager hands it back.
TEST_F(FormDialogTest, ModalFormIsAModalDialogAndTheFocusGoesBackToTheOpener)
{
    std::unique_ptr<TForm> Opener(new TForm(Application));
    Opener->SetBounds(0, 0, 200, 140);
    TButton* B = AddButton(Opener.get(), "Open", 10, mrNone);
    Opener->Show();
    ASSERT_TRUE(WaitActive(Opener.get()));
    // The focus has to be on this button before the dialog opens, as this is what must come back
    // afterwards.
    B->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return B->Focused(); }));

    // Fetched once, before the form is modal, and used to the end: role and state must follow the
    // form's mode at each query, from Window to Dialog and back to Window.
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Form->Handle());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Opener->Handle())->role(), QAccessible::Window);
    EXPECT_EQ(Window->role(), QAccessible::Window);
    EXPECT_FALSE(Window->state().modal);
    ShowModalWith(Form.get(), [&] {
        EXPECT_EQ(Window->role(), QAccessible::Dialog);
        EXPECT_TRUE(Window->state().modal);
        Click(Ok);
    });
    EXPECT_EQ(Window->role(), QAccessible::Window);
    EXPECT_FALSE(Window->state().modal);
    // Both conditions are needed, as the button could be the focus widget of a window that is not
    // active. Activation comes through the window system, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Opener->Handle()->isActiveWindow() && B->Focused(); }));
}

// A control hidden on purpose is not in the tree; one merely not shown yet is.
TEST_F(FormDialogTest, HiddenControlsAreNotInTheTree)
{
    // Hidden before the form is shown, when the other controls are not visible either, so the tree
    // has to go by the control's own setting.
    Retry->SetVisible(false);
    Form->Show();
    ASSERT_TRUE(WaitActive(Form.get()));
    QAccessibleInterface* Client = QAccessible::queryAccessibleInterface(Form->ClientHandle());
    ASSERT_NE(Client, nullptr);
    std::vector<QObject*> Children;
    for (int i = 0; i < Client->childCount(); ++i) {
        QAccessibleInterface* Child = Client->child(i);
        ASSERT_NE(Child, nullptr);
        // A reader moves both ways between a child and its index, so leaving out a hidden control
        // must shift the two alike.
        EXPECT_EQ(Client->indexOfChild(Child), i);
        Children.push_back(Child->object());
    }
    // Compares the widgets themselves and their order. Retry would stand between Plain and Ok.
    EXPECT_EQ(Children, (std::vector<QObject*>{Edit->Handle(), Plain->Handle(), Ok->Handle(), CancelBtn->Handle()}));
    Retry->SetVisible(true);
    // The same interface now counts five children: the list follows visibility and is not kept
    // from the first query.
    EXPECT_EQ(Client->childCount(), 5);
}

TEST_F(FormDialogTest, ErrorInClickHandlerShowsErrorBoxAndLoopGoesOn)
{
    // A handler set here would receive the message, and the test is about the box that appears
    // when there is none.
    ASSERT_FALSE(Application->OnException);
    Plain->OnClick = TNotifyEvent(&H, "ThrowConvert");
    // Copies of what the box showed, as it is closed and gone by the time the checks at the end
    // run.
    struct Seen {
        QString Title, Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        int Buttons = 0;
    };
    std::vector<Seen> Boxes;
    // Runs while the box is up. It has to click OK at the end, because the click on Plain does not
    // return until the box has closed.
    auto ReadAndClose = [&](QWidget* W) {
        auto* Box = qobject_cast<QMessageBox*>(W);
        ASSERT_NE(Box, nullptr);
        Boxes.push_back({Box->windowTitle(), Box->text(), Box->icon(), int(Box->buttons().size())});
        // A reader finds a modal alert and its message, once: not repeated as the description,
        // and without the marks that isolate the quoted text on screen.
        QAccessibleInterface* Alert = QAccessible::queryAccessibleInterface(Box);
        EXPECT_EQ(Alert->role(), QAccessible::AlertMessage);
        EXPECT_TRUE(Alert->state().modal);
        EXPECT_EQ(Alert->text(QAccessible::Description), "");
        QString Spoken;
        for (int i = 0; i < Alert->childCount(); ++i)
            if (Alert->child(i)->role() == QAccessible::StaticText) Spoken += Alert->child(i)->text(QAccessible::Name);
        QString Shown = Box->text();
        // U+2068 and U+2069 are Unicode's first strong isolate and pop directional isolate. They
        // are invisible, so the spoken text must match the shown one without them.
        Shown.remove(QChar(0x2068)).remove(QChar(0x2069));
        EXPECT_EQ(Spoken, Shown);
        QAbstractButton* OkButton = Box->button(QMessageBox::Ok);
        ASSERT_NE(OkButton, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Box));
        QTest::mouseClick(OkButton, Qt::LeftButton, {}, OkButton->rect().center());
    };

    const TModalResult Result = ShowModalWith(Form.get(), [&] {
        // The second round shows that the first error left the modal loop and the button's handler
        // working.
        for (int i = 0; i < 2; ++i) {
            // Must be arranged before the click, which blocks in the box's own loop.
            WhenModalBoxUp(Form->Handle(), ReadAndClose);
            Click(Plain);
            EXPECT_EQ(QApplication::activeModalWidget(), Form->Handle()) << "the box is still up";
        }
        Click(Ok);
    });

    EXPECT_EQ(Result, mrOk);
    EXPECT_EQ(H.Clicks, 2);
    ASSERT_EQ(Boxes.size(), 2u);
    for (const Seen& S : Boxes) {
        EXPECT_EQ(S.Title, QString("test_controls"));
        // The handler throws this text without a full stop; the box adds it.
        EXPECT_EQ(S.Text, QString("'abc' is not a valid integer value."));
        EXPECT_EQ(S.Icon, QMessageBox::Critical);
        EXPECT_EQ(S.Buttons, 1);
    }
}

class AppErrorTest : public testing::Test {
protected:
    void TearDown() override { Application->OnException = nullptr; }
};

TEST_F(AppErrorTest, ErrorTextEndsWithOneFullStop)
{
    // The three short messages cover a stop added, a stop already there and not doubled, and an
    // exception that does not come from the class library.
    EXPECT_EQ(TApplication::ErrorText(Exception("Invalid argument to date encode")),
              "Invalid argument to date encode.");
    EXPECT_EQ(TApplication::ErrorText(Exception("Done.")), "Done.");
    EXPECT_EQ(TApplication::ErrorText(std::runtime_error("plain")), "plain.");
    // The whole message, not what() up to the first NUL.
    EXPECT_EQ(TApplication::ErrorText(Exception(String("a\0b", 3))), String("a\0b.", 4));
}

TEST_F(AppErrorTest, ErrorInsidePaintIsReportedAfterThePaint)
{
    std::vector<String> Seen;
    Application->OnException = [&](const String& Message) { Seen.push_back(Message); };
    {
        // While this object lives, a paint is under way, and SafeCall holds the error back: a
        // message box opened now would start an event loop inside the paint. The inner braces end
        // the paint.
        TPaintScope Painting;
        SafeCall([] { throw Exception("Bad cell"); });
        EXPECT_TRUE(Seen.empty());
    }
    // The report comes from the event loop after the scope has ended, so it has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Seen.empty(); }));
    EXPECT_EQ(Seen, std::vector<String>{"Bad cell."});
}

class FormShowTest : public testing::Test {
protected:
    void TearDown() override
    {
        Form.reset();
        Application->OnException = nullptr;
    }
    // Destroyed after Form, whose OnShow points to it.
    Handlers H;
    std::unique_ptr<TForm> Form{new TForm(Application)};
};

TEST_F(FormShowTest, OnShowFiresEachTimeTheFormBecomesShown)
{
    Form->OnShow = TNotifyEvent(&H, "CountShow");
    Form->Show();
    // The form is visible already, so this call must not fire OnShow again.
    Form->Show();
    EXPECT_EQ(H.Shows, 1);
    Form->Hide();
    Form->Show();
    EXPECT_EQ(H.Shows, 2);
    EXPECT_TRUE(Form->Visible());
    // The form is still visible from the Show above, yet a modal run counts as a showing of its
    // own and takes the counter from 2 to 3.
    EXPECT_EQ(ShowModalWith(Form.get(), [&] { Form->Close(); }), mrCancel);
    EXPECT_EQ(H.Shows, 3);
}

TEST_F(FormShowTest, ErrorInOnShowIsReportedAndTheFormStillShows)
{
    std::vector<String> Seen;
    Application->OnException = [&](const String& Message) { Seen.push_back(Message); };
    Form->OnShow = TNotifyEvent(&H, "ThrowInShow");
    Form->Show();
    // Checked without a wait: outside a paint the error is reported before Show returns.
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
    // The second control is chosen because focus would be expected on the first one by default,
    // and that would prove nothing.
    Form->SetActiveControl(Second);
    Form->Show();
    ASSERT_TRUE(WaitActive(Form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Second->Focused(); }));
    First->SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return First->Focused(); }));
    // ActiveControl is not just the starting value: it follows the focus as it moves.
    EXPECT_EQ(Form->ActiveControl(), First);
}

TEST_F(FormShowTest, ScreenCentredFormIsCentredWhenShown)
{
    Form->SetPosition(poScreenCenter);
    // The position given is away from the centre, so a form that ignored poScreenCenter would fail
    // below.
    Form->SetBounds(10, 10, 213, 243);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    const QRect Area = Form->Handle()->screen()->availableGeometry();
    // Integer division drops the half pixel: in an area 800 wide, (800 - 213) / 2 is 293.
    EXPECT_EQ(Form->Left(), Area.x() + (Area.width() - 213) / 2);
    EXPECT_EQ(Form->Top(), Area.y() + (Area.height() - 243) / 2);
    // Left and Top are right at once, but the window may be moved by the window system only later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->Handle()->pos() == QPoint(Form->Left(), Form->Top()); }))
        << Form->Handle()->pos().x() << "," << Form->Handle()->pos().y();
}

TEST_F(FormShowTest, CaptionIsTheWindowTitleAndKeeps255Characters)
{
    Form->SetCaption("Sorvel Test Bed");
    EXPECT_EQ(Form->Handle()->windowTitle(), QString("Sorvel Test Bed"));
    const String Long = String(300, 'x');
    // Of 300 characters the first 255 stay, and the window title is cut in the same way as the
    // property.
    Form->SetCaption(Long);
    EXPECT_EQ(Form->Caption(), String(255, 'x'));
    EXPECT_EQ(Form->Handle()->windowTitle().size(), 255);
}

// The outer size is the client area plus a fixed frame: 4 pixels a side when sizeable,
// 3 otherwise, a 20-pixel caption, and the menu bar when there is one.
struct FormFrameCase {
    const char* Name;
    TFormBorderStyle Style;
    bool WithMenu;
    bool SetClient;  // ClientWidth/ClientHeight set, rather than Width/Height
    // Frame width of one side in pixels, so it counts twice in each direction.
    int Border;
};

class FormFrameTest : public testing::TestWithParam<FormFrameCase> {
protected:
    void TearDown() override
    {
        Form.reset();
        Application->OnException = nullptr;
    }
    std::unique_ptr<TForm> Form{new TForm(Application)};
};

// Sets one of the two sizes, checks that the other follows from the frame, then checks the real
// widget against the numbers.
TEST_P(FormFrameTest, ClientAreaIsWhatTheFrameLeaves)
{
    const FormFrameCase& C = GetParam();
    Form->SetBorderStyle(C.Style);
    // The menu is attached first when the client size is set, last (as the layout reader does
    // with references) when the outer size is: the size set is the one that stays.
    int MenuHeight = 0;
    // Also stores the bar's height for the sums below. The height depends on style and font, so it
    // is measured and not assumed; without a menu it stays 0.
    auto AttachMenu = [&] {
        auto* Menu = new TMainMenu(Form.get());
        auto* File = new TMenuItem(Form.get());
        File->SetCaption("&File");
        File->SetParentComponent(Menu);
        Form->SetMenu(Menu);
        MenuHeight = Menu->MenuBarHandle()->height();
        EXPECT_GT(MenuHeight, 10);
        EXPECT_EQ(Menu->MenuBarHandle()->geometry().top(), 0);
    };
    if (C.WithMenu && C.SetClient) AttachMenu();
    if (C.SetClient) {
        Form->SetClientWidth(207);
        Form->SetClientHeight(217);
    } else {
        Form->SetWidth(370);
        Form->SetHeight(244);
    }
    if (C.WithMenu && !C.SetClient) AttachMenu();
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));

    // Top and bottom frame, caption and menu bar. A dialog without a menu gives 2 * 3 + 20 = 26,
    // so a client height of 217 becomes 243 outside; its width is 207 + 6 = 213.
    const int FrameH = 2 * C.Border + 20 + MenuHeight;
    if (C.SetClient) {
        EXPECT_EQ(Form->Width(), 207 + 2 * C.Border);
        EXPECT_EQ(Form->Height(), 217 + FrameH);
    } else {
        // For the sizeable form this is 370 - 8 = 362. The menu bar takes from the height only.
        EXPECT_EQ(Form->ClientWidth(), 370 - 2 * C.Border);
        EXPECT_EQ(Form->ClientHeight(), 244 - FrameH);
    }
    // The area controls are placed in has the client size, below the menu bar.
    const QRect Client = Form->ClientHandle()->geometry();
    EXPECT_EQ(Client.size(), QSize(Form->ClientWidth(), Form->ClientHeight()));
    EXPECT_EQ(Client.top(), MenuHeight);
    // A control laid out at the client's bottom edge is fully inside.
    auto* Edit = new TEdit(Form.get());
    Edit->SetParent(Form.get());
    Edit->SetBounds(0, Form->ClientHeight() - 20, 40, 20);
    // The edit box's geometry is relative to the client area, which starts below the menu bar, so
    // it is moved by the client's corner before it is compared with the window.
    EXPECT_TRUE(Form->Handle()->rect().contains(Edit->Handle()->geometry().translated(Client.topLeft())));
}

INSTANTIATE_TEST_SUITE_P(Forms, FormFrameTest,
                         testing::Values(FormFrameCase{"SizeableByOuterSize", bsSizeable, false, false, 4},
                                         FormFrameCase{"SizeableWithMenu", bsSizeable, true, false, 4},
                                         FormFrameCase{"DialogByClientSize", bsDialog, false, true, 3},
                                         FormFrameCase{"SingleByOuterSize", bsSingle, false, false, 3},
                                         FormFrameCase{"DialogWithMenuByClientSize", bsDialog, true, true, 3}),
                         [](const testing::TestParamInfo<FormFrameCase>& Info) { return Info.param.Name; });

// An outer size below the default frame is read before the border style that makes the frame
// smaller: it is held to the frame only once the layout is read, so it reads back as written
// (found by fuzz_layout). Set by code, it is held to the frame at once.
TEST(FormTest, SizeBelowTheDefaultFrameReadsBackAsWritten)
{
    // The default frame is 4 pixels a side, 8 wide and 28 high with the caption, so the 6 x 27
    // that results here lies below it in both directions.
    const String Layout = "object F: TForm\n  BorderStyle = bsDialog\n  ClientHeight = 1\n  ClientWidth = -5\nend\n";
    std::unique_ptr<TForm> Form(new TForm(Application));
    ReadComponent(Form.get(), Layout);
    // A client height of 1 plus the dialog's frame is 27. The width would be -5 + 6 = 1, less than
    // the frame itself, so it is held to 6 and the client width becomes 0.
    EXPECT_EQ(Form->Height(), 1 + 2 * 3 + 20);
    EXPECT_EQ(Form->Width(), 2 * 3);
    const String Written = WriteComponent(Form.get());
    std::unique_ptr<TForm> Again(new TForm(Application));
    ReadComponent(Again.get(), Written);
    EXPECT_EQ(Again->Height(), 27);
    EXPECT_EQ(Again->Width(), 6);
    // Writing what was read gives the same text again, so repeated saving does not change the
    // size.
    EXPECT_EQ(WriteComponent(Again.get()), Written);

    // Outside a layout the limit applies at once: 1 x 1 becomes the bare dialog frame, 6 x 26.
    Again->SetBounds(0, 0, 1, 1);
    EXPECT_EQ(Again->Height(), 26);
    EXPECT_EQ(Again->Width(), 6);
}

TEST(FormTest, DialogFrameIsFixedWithCloseButtonOnly)
{
    std::unique_ptr<TForm> Form(new TForm(Application));
    Form->SetBorderIcons(TBorderIcons(biSystemMenu));
    Form->SetBorderStyle(bsDialog);
    Form->SetClientWidth(298);
    Form->SetClientHeight(213);
    QWidget* W = Form->Handle();
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(W->minimumSize(), W->maximumSize());
    const Qt::WindowFlags Flags = W->windowFlags();
    // The window type shares one value with the hint flags, so it has to be masked out before it
    // is compared.
    EXPECT_EQ(Flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Changing the border style keeps the client area the controls were laid out in.
    Form->SetBorderStyle(bsSizeable);
    EXPECT_EQ(Form->ClientWidth(), 298);
    EXPECT_EQ(Form->ClientHeight(), 213);
    EXPECT_EQ(Form->Width(), 298 + 8);
    // A sizeable form must have lost the fixed size that the dialog style gave it.
    EXPECT_NE(W->minimumSize(), W->maximumSize());
}

TEST(FormTest, UserResizingASizeableFormChangesItsOuterSize)
{
    std::unique_ptr<TForm> Form(new TForm(Application));
    Form->SetBounds(0, 0, 370, 244);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    // Resizes the widget itself, as the window system does when a person drags the border. The
    // widget has no frame in its size, so 400 is the client width and the outer width is 400 + 8.
    Form->Handle()->resize(400, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->ClientWidth() == 400; }));
    EXPECT_EQ(Form->Width(), 408);
    EXPECT_EQ(Form->ClientHeight(), 300);
    EXPECT_EQ(Form->ClientHandle()->size(), QSize(400, 300));
}

class FormMenuTest : public testing::Test {
protected:
    // Builds a bar with File holding two items, all owned by the form. The form is shown and
    // active before a test starts, because Choose works with real mouse clicks on visible widgets.
    void SetUp() override
    {
        Form->SetBounds(0, 0, 370, 244);
        Menu = new TMainMenu(Form.get());
        File = new TMenuItem(Form.get());
        File->SetCaption("&File");
        File->SetParentComponent(Menu);
        Test = new TMenuItem(Form.get());
        Test->SetCaption("&Test Pop Up");
        Test->SetParentComponent(File);
        Exit = new TMenuItem(Form.get());
        Exit->SetCaption("E&xit");
        Exit->SetParentComponent(File);
        Form->SetMenu(Menu);
        Form->Show();
        ASSERT_TRUE(WaitActive(Form.get()));
    }
    void TearDown() override
    {
        Form.reset();
        Application->OnException = nullptr;
    }

    // Opens File on the bar and chooses Item, by mouse.
    void Choose(TMenuItem* Item)
    {
        auto* Bar = static_cast<QMenuBar*>(Menu->MenuBarHandle());
        // The position comes from the bar's own layout of the File action, so it holds for any
        // font or style.
        QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(File->ActionHandle()).center());
        auto* Drop = static_cast<QMenu*>(File->MenuHandle());
        // The drop-down opens through the event loop and its items can be clicked only once it is
        // exposed. A failed assertion leaves Choose, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Drop->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Drop));
        QTest::mouseClick(Drop, Qt::LeftButton, {}, Drop->actionGeometry(Item->ActionHandle()).center());
        // Waits until the menu has closed, so that a second Choose starts from a closed one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Drop->isVisible(); }));
    }

    Handlers H;
    std::unique_ptr<TForm> Form{new TForm(Application)};
    TMainMenu* Menu = nullptr;
    TMenuItem *File = nullptr, *Test = nullptr, *Exit = nullptr;
};

TEST_F(FormMenuTest, ChoosingAnItemFiresItsOnClick)
{
    Test->OnClick = TNotifyEvent(&H, "CountClick");
    EXPECT_EQ(File->MenuHandle()->actions().size(), 2);
    // The action keeps the & as part of its text, since the menu needs it for the access key.
    EXPECT_EQ(File->MenuHandle()->actions().at(1)->text(), QString("E&xit"));
    Choose(Test);
    EXPECT_EQ(H.Clicks, 1);
    Choose(Exit);  // no handler: nothing happens
    EXPECT_EQ(H.Clicks, 1);
}

TEST_F(FormMenuTest, ErrorInMenuHandlerGoesToTheApplication)
{
    std::vector<String> Seen;
    Application->OnException = [&](const String& Message) { Seen.push_back(Message); };
    Test->OnClick = TNotifyEvent(&H, "ThrowConvert");
    Choose(Test);
    // The second choice shows that the first error left the menu usable.
    Choose(Test);
    EXPECT_EQ(H.Clicks, 2);
    EXPECT_EQ(Seen,
              (std::vector<String>{"'abc' is not a valid integer value.", "'abc' is not a valid integer value."}));
}

// The overflow button's icon is made only when first drawn; drawn, it is the style's own.
TEST_F(FormMenuTest, BarTooNarrowForItsMenusShowsTheStylesOverflowIcon)
{
    auto* Bar = static_cast<QMenuBar*>(Menu->MenuBarHandle());
    // Too narrow for the File title, which makes Qt show the overflow button in its place.
    Bar->setFixedWidth(24);
    // The button is made by QMenuBar itself and has no accessor, so it is found by the object name
    // Qt gives it.
    auto* Overflow = Bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(Overflow, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Overflow->isVisible(); }));
    // A separate instance of the style supplies the icon to compare with, and it must live until
    // the icon has been turned into an image.
    const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage Expected =
        Fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, Bar).pixmap(16).toImage();
    ASSERT_FALSE(Expected.isNull());
    // Both icons are drawn at 16 pixels and compared as images, because two icon objects can
    // differ while they look the same.
    EXPECT_EQ(Overflow->icon().pixmap(16).toImage(), Expected);
}

}  // namespace

#include "FormsTest.moc"

using namespace Sorvel;
