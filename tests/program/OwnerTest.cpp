// The dialog over the window that opened it: transient for it, and where Position says.
#include <QScreen>

#include "sorvel/core/Streaming.h"
#include "tests/program/ProgramFixture.h"

namespace Program {
namespace {

struct TSeen {
    QWindow* Transient = nullptr;
    QPoint Place;
};

// Runs Execute (over Owner when given) and records what the shown dialog was transient for
// and where it stood.
TSeen ExecuteAndLook(TSorvelDialog& Dialog, QWidget* Owner, bool NameOwner)
{
    TSeen Seen;
    auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
        Seen.Transient = Box.Handle()->windowHandle()->transientParent();
        Seen.Place = Box.Handle()->pos();
        ClickCancel(Box);
    });
    NameOwner ? Dialog.Execute(Owner) : Dialog.Execute();
    EXPECT_TRUE(*Ran);
    return Seen;
}

TEST_F(ProgramTest, DialogOpensOverItsOwnerWhereItsPositionSays)
{
    QWidget Host;
    Host.setGeometry(301, 227, 400, 300);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    TSorvelDialog Dialog(nullptr);
    const QSize Size = [] {
        TSorvelBox Box(nullptr);
        return QSize(Box.Width(), Box.Height());
    }();

    // The default: as laid out, over the active window (the test bed's).
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    TSeen Seen = ExecuteAndLook(Dialog, nullptr, false);
    EXPECT_EQ(Seen.Transient, Form->Handle()->windowHandle());
    EXPECT_EQ(Seen.Place, QPoint(205, 111));

    // Over the window named, centred over it.
    Dialog.SetPosition(poOwnerFormCenter);
    Seen = ExecuteAndLook(Dialog, &Host, true);
    EXPECT_EQ(Seen.Transient, Host.windowHandle());
    const QRect Over = Host.frameGeometry();
    EXPECT_EQ(Seen.Place,
              QPoint(Over.x() + (Over.width() - Size.width()) / 2, Over.y() + (Over.height() - Size.height()) / 2));

    // Centred on the owner's screen.
    Dialog.SetPosition(poScreenCenter);
    Seen = ExecuteAndLook(Dialog, &Host, true);
    const QRect Area = Host.screen()->availableGeometry();
    EXPECT_EQ(Seen.Place,
              QPoint(Area.x() + (Area.width() - Size.width()) / 2, Area.y() + (Area.height() - Size.height()) / 2));
    // Not stored at its default, stored by name otherwise.
    EXPECT_NE(WriteComponent(&Dialog).find("Position = poScreenCenter"), String::npos);
    EXPECT_EQ(WriteComponent(Form->SorvelDialog1).find("Position"), String::npos);

    // Over an owner partly off the screen, it is moved onto the screen.
    Host.move(Area.x() + Area.width() - 100, Area.y() + Area.height() - 100);
    Dialog.SetPosition(poOwnerFormCenter);
    Seen = ExecuteAndLook(Dialog, &Host, true);
    EXPECT_EQ(Seen.Place, QPoint(Area.x() + Area.width() - Size.width(), Area.y() + Area.height() - Size.height()));
}

}  // namespace
}  // namespace Program
