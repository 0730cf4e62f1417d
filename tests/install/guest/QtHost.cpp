// A Qt program of its own built with one g++ line from pkg-config, that uses qApp: Debian's Qt is
// built with reduced relocations, so this only runs when the module makes the code
// position-independent. Offscreen, keys pressed from inside each dialog's loop, it uses the
// component as a Qt programmer would: a QDate in and out and properties set by name with Qt's
// types, the one-call GetDate, the signals, and Open reporting through Finished. It prints what
// it saw on one line.
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include <sorvel/component/SorvelDlg.h>

namespace {
// Presses Keys into the next window that takes the focus, once it is active.
void PressWhenUp(std::initializer_list<Qt::Key> List)
{
    const std::vector<Qt::Key> Keys(List);
    auto* Press = new QTimer(qApp);
    QObject::connect(Press, &QTimer::timeout, [Press, Keys] {
        QWidget* Target = QApplication::focusWidget();
        if (!Target || !Target->isActiveWindow()) return;
        Press->stop();
        Press->deleteLater();
        for (Qt::Key K : Keys)
            for (QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent Key(Type, K, Qt::NoModifier);
                QApplication::sendEvent(QApplication::focusWidget(), &Key);
            }
    });
    Press->start(20);
}

QString Iso(const QDate& D) { return D.isValid() ? D.toString(Qt::ISODate) : QString("none"); }
}  // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    qApp->setApplicationName("qthost");
    Sorvel::TSorvelDialog Dialog(nullptr);
    Dialog.SetDate(QDate(2000, 3, 15));
    if (!Dialog.setProperty("Caption", QString("Anreise")) || !Dialog.setProperty("MinDate", QDate(2000, 1, 1)))
        return 2;
    try {
        Dialog.SetDate(QDate(70000, 1, 1));
        return 3;
    } catch (const Sorvel::EDateError&) {
    }

    // The signals while keys move the grid, then Enter.
    int Shown = 0, Accepted = 0, Changed = 0;
    std::vector<bool> Finished;
    QObject::connect(&Dialog, &Sorvel::TSorvelDialog::DateShown, [&](const QDate&) { ++Shown; });
    QObject::connect(&Dialog, &Sorvel::TSorvelDialog::DateAccepted, [&](const QDate&) { ++Accepted; });
    QObject::connect(&Dialog, &Sorvel::TSorvelDialog::DateChanged, [&] { ++Changed; });
    QObject::connect(&Dialog, &Sorvel::TSorvelDialog::Finished, [&](bool A) { Finished.push_back(A); });
    PressWhenUp({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return});
    if (!Dialog.Execute()) return 1;
    std::printf("%s %s %s shown=%d accepted=%d changed=%d", qPrintable(qApp->applicationName()),
                qPrintable(Iso(Dialog.Date())), qPrintable(Dialog.property("MinDate").toDate().toString(Qt::ISODate)),
                Shown, Accepted, Changed);

    // Open returns at once; Esc ends it through Finished(false), Enter through Finished(true).
    for (Qt::Key Key : {Qt::Key_Escape, Qt::Key_Return}) {
        const size_t Before = Finished.size();
        Dialog.Open();
        PressWhenUp({Qt::Key_Down, Key});
        while (Finished.size() == Before) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf(" finished=%d%d%d %s", int(Finished[0]), int(Finished[1]), int(Finished[2]),
                qPrintable(Iso(Dialog.Date())));

    // One call, with a limit the step stops at.
    PressWhenUp({Qt::Key_Right, Qt::Key_Return});
    const std::optional<QDate> Picked = Sorvel::TSorvelDialog::GetDate(nullptr, QDate(2026, 12, 30), "Abreise",
                                                                       QDate(2026, 12, 1), QDate(2026, 12, 31));
    PressWhenUp({Qt::Key_Escape});
    const std::optional<QDate> None = Sorvel::TSorvelDialog::GetDate(nullptr);
    std::printf(" get=%s %s\n", qPrintable(Iso(Picked.value_or(QDate()))), None ? "picked" : "cancelled");
    return 0;
}
