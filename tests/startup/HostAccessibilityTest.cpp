// A host program with accessibility of its own: its factory and update handler, installed
// before the platform starts, keep working beside the platform's, which acts on its own widgets
// only.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/a11y/WindowAccessible.h"
#include "sorvel/forms/Forms.h"

using namespace Sorvel;

namespace {

std::vector<QObject*> HostHeard;

void HostHandler(QAccessibleEvent* Event) { HostHeard.push_back(Event->object()); }

QAccessibleInterface* HostFactory(const QString&, QObject* Object)
{
    if (Object->objectName() != QLatin1String("host picture")) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Graphic);
}

TEST(HostAccessibility, TheHostsFactoryAndHandlerKeepWorking)
{
    int Argc = 1;
    char Name[] = "host";
    char* Argv[] = {Name, nullptr};
    QApplication Host(Argc, Argv);
    QAccessible::installFactory(HostFactory);
    QAccessible::installUpdateHandler(HostHandler);
    Accessibility::Register();
    StartPlatform();  // takes the host's application, and installs the platform's accessibility

    // The host's own widget keeps the interface its factory gives, and a message box of the
    // host's keeps Qt's own, not the platform's error box interface.
    QWidget Picture;
    Picture.setObjectName(QStringLiteral("host picture"));
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(&Picture);
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::Graphic);
    QMessageBox HostBox(QMessageBox::Information, QStringLiteral("Host"), QStringLiteral("The host's own box"));
    EXPECT_EQ(dynamic_cast<Accessibility::TMessageBoxAccessible*>(QAccessible::queryAccessibleInterface(&HostBox)),
              nullptr);

    // The handler in place now is the platform's filter (the host installed nothing after it).
    // It hands every event of the host's widgets on to the host's handler, those of hidden
    // widgets too, and silences only the platform's own hidden widgets.
    const QAccessible::UpdateHandler Filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(Filter);
    ASSERT_NE(Filter, &HostHandler);
    QAccessibleEvent HostEvent(&Picture, QAccessible::NameChanged);
    Filter(&HostEvent);
    EXPECT_EQ(HostHeard, std::vector<QObject*>{&Picture});
    {
        TForm Form(nullptr);  // hidden
        QAccessibleEvent FormEvent(Form.Handle(), QAccessible::NameChanged);
        Filter(&FormEvent);
        EXPECT_EQ(HostHeard.size(), 1u) << "an event of the platform's hidden window went on";
        Form.Show();
        Filter(&FormEvent);
        EXPECT_EQ(HostHeard.size(), 2u) << "an event of the platform's shown window did not go on";
    }
    Application->Shutdown();
}

}  // namespace
