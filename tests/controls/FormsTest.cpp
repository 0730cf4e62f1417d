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
#include "tests/controls/FormsHandlers.h"

using namespace TestSupport;

namespace {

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

class ModalEnd : public FormDialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ModalEnd, Result)
{
    // Twice, so that the second run also starts from ModalResult 0.
    for (int Run = 0; Run < 2; ++Run) {
        const TModalResult Result = ShowModalWith(Form.get(), [this] {
            EXPECT_TRUE(Edit->Focused());
            GetParam().Act(*this);
        });
        EXPECT_EQ(Result, GetParam().Expected) << "run " << Run;
        EXPECT_EQ(Form->ModalResult(), GetParam().Expected);
        EXPECT_FALSE(Form->Handle()->isVisible());
        EXPECT_FALSE(Form->Modal());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ModalEnd,
    testing::Values(EndCase{"ClickOnOk", [](FormDialogTest& T) { Click(T.Ok); }, mrOk},
                    EndCase{"ClickOnRetry", [](FormDialogTest& T) { Click(T.Retry); }, mrRetry},
                    // A button without a modal result leaves the dialog up.
                    EndCase{"PlainThenOk",
                            [](FormDialogTest& T) {
                                Click(T.Plain);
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
                                T.CancelBtn->SetCancel(true);
                                Click(T.Ok);
                            },
                            mrOk},
                    // A hidden or disabled default button is not clicked.
                    EndCase{"EnterSkipsHiddenAndDisabledDefault",
                            [](FormDialogTest& T) {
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

class FormFreedWhileModal : public testing::TestWithParam<FreedCase> {};

TEST_P(FormFreedWhileModal, Cancels)
{
    Handlers H;
    QPointer<TForm> Form = new TForm(Application);
    TButton* Ok = AddButton(Form, "OK", 10, mrOk);
    GetParam().Arrange(Form, Ok, H);
    EXPECT_EQ(ShowModalWith(Form, [&] { GetParam().Act(Form, Ok); }), mrCancel);
    EXPECT_EQ(Form, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    std::unique_ptr<TForm> Next(new TForm(Application));
    TButton* NextOk = AddButton(Next.get(), "OK", 10, mrOk);
    EXPECT_EQ(ShowModalWith(Next.get(), [&] { Click(NextOk); }), mrOk);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormFreedWhileModal,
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
TEST(FormTerminateDeathTest, WhileModalEndsTheLoopAndRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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
TEST_F(FormDialogTest, ModalDialogGivesTheFocusBackToTheOpener)
{
    std::unique_ptr<TForm> Opener(new TForm(Application));
    Opener->SetBounds(0, 0, 200, 140);
    TButton* B = AddButton(Opener.get(), "Open", 10, mrNone);
    Opener->Show();
    ASSERT_TRUE(WaitActive(Opener.get()));
    B->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return B->Focused(); }));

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

}  // namespace

using namespace Sorvel;
