// A Qt program of its own built with one g++ line from pkg-config, that uses qApp: Debian's Qt is
// built with reduced relocations, so this only runs when the module makes the code
// position-independent. Offscreen, Enter pressed from inside the dialog's loop; prints the date
// and the lower limit set by name with a QDate.
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include <sorvel/component/SorvelDlg.h>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    qApp->setApplicationName("qthost");
    Sorvel::TSorvelDialog Dialog(nullptr);
    Dialog.SetYear(2000);
    Dialog.SetMonth(2);
    Dialog.SetDay(29);
    if (!Dialog.setProperty("Caption", QString("Anreise")) || !Dialog.setProperty("MinDate", QDate(2000, 1, 1)))
        return 2;
    QTimer Press;
    QObject::connect(&Press, &QTimer::timeout, [&] {
        QWidget* Target = QApplication::focusWidget();
        if (!Target || !Target->isActiveWindow()) return;
        Press.stop();
        for (QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent Key(Type, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Target, &Key);
        }
    });
    Press.start(20);
    if (!Dialog.Execute()) return 1;
    std::printf("%s %d-%d-%d %s\n", qPrintable(qApp->applicationName()), Dialog.Year(), Dialog.Month(), Dialog.Day(),
                qPrintable(Dialog.property("MinDate").toDate().toString(Qt::ISODate)));
    return 0;
}
