// A Qt program that knows nothing of the component: it loads the plugin named on its command line
// and asks it for a date, starting on 23 May 1992. Prints the date picked, or "Cancelled" (exit 1);
// exit 2 when the plugin does not load.
// With --twice: loads the plugin, picks a date with Left and Enter pressed by itself and unloads
// it, twice, then asks Qt's accessibility for a widget of its own and ends; whatever the plugin
// left registered with Qt would be called there, or in ~QApplication.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

using TPickDate = bool (*)(int*, int*, int*);

// Left, then Enter, in the modal dialog once it has the focus.
void PressLeftEnter()
{
    QTimer::singleShot(0, [] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() && QApplication::focusWidget(); })) return;
        QWindow* Dialog = QApplication::activeModalWidget()->windowHandle();
        QTest::keyClick(Dialog, Qt::Key_Left);
        QTest::keyClick(Dialog, Qt::Key_Return);
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    const bool Twice = argc == 3 && std::strcmp(argv[2], "--twice") == 0;
    if (argc != 2 && !Twice) return 2;
    int Year = 1992, Month = 5, Day = 23;
    for (int Round = 0; Round < (Twice ? 2 : 1); ++Round) {
        void* Plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        if (!Plugin) {
            std::fprintf(stderr, "%s\n", dlerror());
            return 2;
        }
        const auto PickDate = reinterpret_cast<TPickDate>(dlsym(Plugin, "PickDate"));
        if (!PickDate) return 2;
        if (Twice) PressLeftEnter();
        if (!PickDate(&Year, &Month, &Day)) {
            std::puts("Cancelled");
            return 1;
        }
        std::printf("%d-%02d-%02d\n", Year, Month, Day);
        std::fflush(stdout);
        if (Twice && dlclose(Plugin) != 0) return 2;
    }
    if (Twice) {
        QLabel Own("the host's own");
        Own.show();
        QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(&Own);
        std::printf("%s\n", Face ? qPrintable(Face->text(QAccessible::Name)) : "no accessible interface");
    }
    return 0;
}
