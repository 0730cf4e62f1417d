// A form's outer size, its frame and the client area inside it.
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
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/PaintScope.h"
#include "sorvel/forms/StdCtrls.h"

using namespace TestSupport;
namespace {

struct FormFrameCase {
    const char* Name;
    TFormBorderStyle Style;
    bool WithMenu;
    bool SetClient;  // ClientWidth/ClientHeight set, rather than Width/Height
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

TEST_P(FormFrameTest, ClientArea)
{
    const FormFrameCase& C = GetParam();
    Form->SetBorderStyle(C.Style);
    // The menu is attached first when the client size is set, last (as the layout reader does
    // with references) when the outer size is: the size set is the one that stays.
    int MenuHeight = 0;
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

    const int FrameH = 2 * C.Border + 20 + MenuHeight;
    if (C.SetClient) {
        EXPECT_EQ(Form->Width(), 207 + 2 * C.Border);
        EXPECT_EQ(Form->Height(), 217 + FrameH);
    } else {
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
    const String Layout = "object F: TForm\n  BorderStyle = bsDialog\n  ClientHeight = 1\n  ClientWidth = -5\nend\n";
    std::unique_ptr<TForm> Form(new TForm(Application));
    ReadComponent(Form.get(), Layout);
    EXPECT_EQ(Form->Height(), 1 + 2 * 3 + 20);
    EXPECT_EQ(Form->Width(), 2 * 3);
    const String Written = WriteComponent(Form.get());
    std::unique_ptr<TForm> Again(new TForm(Application));
    ReadComponent(Again.get(), Written);
    EXPECT_EQ(Again->Height(), 27);
    EXPECT_EQ(Again->Width(), 6);
    EXPECT_EQ(WriteComponent(Again.get()), Written);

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
    EXPECT_EQ(W->minimumSize(), W->maximumSize());
    const Qt::WindowFlags Flags = W->windowFlags();
    EXPECT_EQ(Flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Changing the border style keeps the client area the controls were laid out in.
    Form->SetBorderStyle(bsSizeable);
    EXPECT_EQ(Form->ClientWidth(), 298);
    EXPECT_EQ(Form->ClientHeight(), 213);
    EXPECT_EQ(Form->Width(), 298 + 8);
    EXPECT_NE(W->minimumSize(), W->maximumSize());
}

TEST(FormTest, UserResizingASizeableFormChangesItsOuterSize)
{
    std::unique_ptr<TForm> Form(new TForm(Application));
    Form->SetBounds(0, 0, 370, 244);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    Form->Handle()->resize(400, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->ClientWidth() == 400; }));
    EXPECT_EQ(Form->Width(), 408);
    EXPECT_EQ(Form->ClientHeight(), 300);
    EXPECT_EQ(Form->ClientHandle()->size(), QSize(400, 300));
}

// Any int as a size, set by code: the frame added or taken away saturates, the window shows on
// the screen at Qt's sizes, and Qt has nothing to warn of.
TEST(FormTest, AnySizeShowsTheFormOnTheScreen)
{
    static QStringList Warned;
    const QtMessageHandler Before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Message) { Warned << Message; });
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool Client : {false, true})
        for (const int Size : {INT_MIN, INT_MIN + 5, -1, 99999999, INT_MAX - 5, INT_MAX}) {
            std::unique_ptr<TForm> Form(new TForm(Application));
            if (Client) {
                Form->SetClientWidth(Size);
                Form->SetClientHeight(Size);
            } else {
                Form->SetBounds(0, 0, Size, Size);
            }
            EXPECT_GE(Form->ClientWidth(), 0) << Size;
            Form->Show();
            // Held to the frame, a negative size leaves no client area to expose.
            if (Size > 0) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(Form->Handle())) << Size;
            }
            EXPECT_TRUE(Area.contains(Form->Handle()->frameGeometry())) << Size;
        }
    qInstallMessageHandler(Before);
    EXPECT_TRUE(Warned.isEmpty()) << Warned.join('\n').toStdString();
}

}  // namespace
