// A form's main menu: its items' handlers and its bar when too narrow.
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

// Puts an active form on the screen with a File menu of two items, which the tests then work by
// mouse as a user would.
class FormMenuTest : public testing::Test {
protected:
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
        // A fatal failure here makes the test framework skip the test body, so no test clicks on
        // an inactive window.
        ASSERT_TRUE(WaitActive(Form.get()));
    }
    void TearDown() override
    {
        Form.reset();
        // Application outlives the test, but a handler set by a test captures that test's local
        // vector, so it must not stay for the next one.
        Application->OnException = nullptr;
    }

    // Opens File on the bar and chooses Item, by mouse.
    void Choose(TMenuItem* Item)
    {
        auto* Bar = static_cast<QMenuBar*>(Menu->MenuBarHandle());
        QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(File->ActionHandle()).center());
        auto* Drop = static_cast<QMenu*>(File->MenuHandle());
        // The popup has to be up and exposed before it is clicked. A failed ASSERT leaves this
        // helper but not the calling test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Drop->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Drop));
        QTest::mouseClick(Drop, Qt::LeftButton, {}, Drop->actionGeometry(Item->ActionHandle()).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Drop->isVisible(); }));
    }

    // Declared before Form, so it is destroyed after it: the menu items' OnClick events are given
    // its address.
    Handlers H;
    std::unique_ptr<TForm> Form{new TForm(Application)};
    TMainMenu* Menu = nullptr;
    TMenuItem *File = nullptr, *Test = nullptr, *Exit = nullptr;
};

TEST_F(FormMenuTest, ChoosingAnItemFiresItsOnClick)
{
    Test->OnClick = TNotifyEvent(&H, "CountClick");
    EXPECT_EQ(File->MenuHandle()->actions().size(), 2);
    // The text still has its ampersand, which Qt uses to mark the mnemonic key.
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
    // Choosing the item again shows that an exception in the first click leaves the menu working.
    Choose(Test);
    EXPECT_EQ(H.Clicks, 2);
    // The handler throws the message without a full stop; each one arrives here with a stop added.
    EXPECT_EQ(Seen,
              (std::vector<String>{"'abc' is not a valid integer value.", "'abc' is not a valid integer value."}));
}

// The overflow button's icon is made only when first drawn; drawn, it is the style's own.
TEST_F(FormMenuTest, TooNarrowABarShowsTheOverflowIcon)
{
    auto* Bar = static_cast<QMenuBar*>(Menu->MenuBarHandle());
    Bar->setFixedWidth(24);
    // The button is made by Qt itself and can be reached just by its object name; if that name
    // changes, the ASSERT below stops the test.
    auto* Overflow = Bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(Overflow, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Overflow->isVisible(); }));
    const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage Expected =
        Fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, Bar).pixmap(16).toImage();
    // Two null images compare equal, so without this check a missing icon on both sides would
    // pass.
    ASSERT_FALSE(Expected.isNull());
    EXPECT_EQ(Overflow->icon().pixmap(16).toImage(), Expected);
}

}  // namespace
