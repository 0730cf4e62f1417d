#pragma once
// Helpers shared by the widget tests.
#include <QtGlobal>

#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest/QTest>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "sorvel/calendar/Calendar.h"
#include "sorvel/calendar/CalendarView.h"
#include "sorvel/forms/Forms.h"

using namespace Sorvel;

namespace TestSupport {

// A locale of the C library's own (Name, as "de_DE.UTF-8") built from its sources into Folder,
// for LOCPATH, when the machine has not got it; empty when it cannot be built.
inline String LocalePath(QTemporaryDir& Folder, const char* Name)
{
    QProcess P;
    P.start("localedef", {"-i", QString(Name).section('.', 0, 0), "-f", "UTF-8", Folder.filePath(Name)});
    if (!P.waitForFinished(60000) || P.exitCode() != 0) return "";
    return Folder.path().toStdString();
}

// Waits until the form's window is shown and active, so that focus and keys work.
inline bool WaitActive(TForm* Form)
{
    QWidget* W = Form->Handle();
    return QTest::qWaitForWindowExposed(W) && QTest::qWaitForWindowActive(W);
}

// A left click in the middle of a control, where a person would click.
inline void Click(TControl* Control)
{
    QWidget* W = Control->Handle();
    QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center());
}

// A calendar's cell in its widget, from the grid's geometry: seven columns of (w - 6) / 7 and
// seven rows of (h - 6) / 7 pixels with 1-pixel lines between; row 0 names the weekdays.
inline QRect Cell(TCalendar* Calendar, int Col, int Row)
{
    return static_cast<const TCalendarView*>(Calendar->Handle())->CellRect(Col, Row);
}

// The cell of a day of the calendar's month: day 1 sits in its weekday's column of row 1.
inline QRect DayCell(TCalendar* Calendar, int Day)
{
    const int First = DayOfWeek0(EncodeDate(Calendar->Year(), Calendar->Month(), 1));
    const int Index = (First - Calendar->StartOfWeek() + 7) % 7 + Day - 1;
    return Cell(Calendar, Index % 7, 1 + Index / 7);
}

// The tests' driver of modal loops: runs Action from inside the next one, once the
// application's modal window (a widget other than Behind) is up and shown. Nothing runs once
// Context, where given, is gone (a form freed before its loop began).
inline void WhenModalBoxUp(QWidget* Behind, std::function<void(QWidget* Box)> Action, QObject* Context = nullptr)
{
    QTimer::singleShot(0, Context ? Context : qApp, [Behind, Action] {
        QWidget* Box = nullptr;
        const bool Up = QTest::qWaitFor([&] {
            Box = QApplication::activeModalWidget();
            return Box && Box != Behind && Box->isVisible();
        });
        EXPECT_TRUE(Up) << "no modal box came up";
        if (Up) Action(Box);
    });
}

// While it lives, a modal loop still running after TimeoutMs fails the test and is ended by End,
// so that the suite fails instead of hanging. End is not called once Context is gone.
class TModalWatchdog {
public:
    explicit TModalWatchdog(std::function<void()> End, int TimeoutMs = 5000, QObject* Context = nullptr)
    {
        Timer.setSingleShot(true);
        QObject::connect(&Timer, &QTimer::timeout, Context ? Context : &Timer, [End] {
            ADD_FAILURE() << "the modal window did not end";
            End();
        });
        Timer.start(TimeoutMs);
    }

private:
    QTimer Timer;
};

// Shows Form modally and runs Action from inside its loop. Should the dialog still be up after
// TimeoutMs, the test fails and the dialog (and any box over it) is closed with -1.
inline TModalResult ShowModalWith(TForm* Form, std::function<void()> Action, int TimeoutMs = 5000)
{
    WhenModalBoxUp(
        nullptr,
        [Guard = QPointer<TForm>(Form), Action](QWidget*) {
            if (!Guard) return;  // freed while its loop began
            EXPECT_TRUE(WaitActive(Guard));
            if (Action) Action();
        },
        Form);
    const TModalWatchdog Watchdog(
        [Form] {
            QWidget* Top = QApplication::activeModalWidget();
            if (Top && Top != Form->Handle()) Top->close();
            Form->SetModalResult(-1);
        },
        TimeoutMs, Form);
    return Form->ShowModal();
}

// What a screen reader is told of a widget, as text so that a failure shows it.
inline std::string Spoken(QWidget* W, QAccessible::Text What = QAccessible::Name)
{
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
    return I ? I->text(What).toStdString() : "<no interface>";
}

inline std::string Spoken(const TControl* C, QAccessible::Text What = QAccessible::Name)
{
    return Spoken(C->Handle(), What);
}

// Where a test's Xvfb is to run: the first free display number from SORVEL_TEST_DISPLAY, as
// tests/support/display.sh counts; none (Xvfb chooses) where it is unset.
inline QStringList TestDisplayNumber()
{
    const QByteArray From = qgetenv("SORVEL_TEST_DISPLAY");
    if (From.isEmpty()) return {};
    int N = QString::fromLatin1(From).remove(QLatin1Char(':')).toInt();
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(N)) ||
           QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(N)))
        ++N;
    return {QStringLiteral(":%1").arg(N)};
}

}  // namespace TestSupport
