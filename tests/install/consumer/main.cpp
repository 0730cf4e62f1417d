// A Qt program of its own that uses the installed component headless, with no set-up call: its
// QApplication with a style, font and dark palette of its own, a form of its own whose layout holds the date picker,
// Execute driven with the mouse and keys from inside its modal loop. Exit code 0 when every check holds.
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <thread>

#include <sorvel/component/Sorvel.h>

#include "PickForm.h"

using namespace Sorvel;

namespace {

int Failures = 0;

void Check(bool Holds, const std::string& What)
{
    if (Holds) return;
    std::fprintf(stderr, "FAILED: %s\n", What.c_str());
    ++Failures;
}

void CheckDate(TSorvelDialog* Dialog, int Year, int Month, int Day, const std::string& When)
{
    const std::string Got =
        std::to_string(Dialog->Year()) + "-" + std::to_string(Dialog->Month()) + "-" + std::to_string(Dialog->Day());
    const std::string Want = std::to_string(Year) + "-" + std::to_string(Month) + "-" + std::to_string(Day);
    Check(Got == Want, When + ": expected " + Want + ", got " + Got);
}

void Click(TControl* Control)
{
    QWidget* W = Control->Handle();
    const QPointF At = QRectF(W->rect()).center();
    const QPointF Global = W->mapToGlobal(At);
    QMouseEvent Press(QEvent::MouseButtonPress, At, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent Release(QEvent::MouseButtonRelease, At, Global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(W, &Press);
    QApplication::sendEvent(W, &Release);
}

// To the focused widget, as the keyboard would; what it ignores goes on to its parents.
void Press(int Key)
{
    QWidget* W = QApplication::focusWidget();
    if (!W) return Check(false, "a widget has the focus for the key");
    QKeyEvent Down(QEvent::KeyPress, Key, Qt::NoModifier);
    QKeyEvent Up(QEvent::KeyRelease, Key, Qt::NoModifier);
    QApplication::sendEvent(W, &Down);
    QApplication::sendEvent(W, &Up);
}

// Execute, with Act run inside its modal loop once the dialog is shown and active (offscreen
// activates a window a moment after it is shown). A dialog still open after ten seconds is
// closed, which cancels it.
bool ExecuteWith(TSorvelDialog* Dialog, std::function<void(TSorvelBox&)> Act)
{
    bool Ran = false;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        if (!SorvelBox || !SorvelBox->Handle()->isActiveWindow() || !QApplication::focusWidget()) return;
        Poll.stop();
        Ran = true;
        Act(*SorvelBox);
    });
    QTimer Watchdog;
    Watchdog.setSingleShot(true);
    QObject::connect(&Watchdog, &QTimer::timeout, [] {
        Check(false, "the dialog ended");
        if (QWidget* Box = QApplication::activeModalWidget()) Box->close();
    });
    Poll.start(10);
    Watchdog.start(10000);
    const bool Accepted = Dialog->Execute();
    Check(Ran, "the calendar dialog came up and was active");
    return Accepted;
}

// What the host program set up for itself stays as it was.
struct THostState {
    QString Style = QApplication::style()->name();
    QFont Font = QApplication::font();
    QPalette Palette = QApplication::palette();
    bool QuitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
};

void CheckHostStateKept(const THostState& Before)
{
    const THostState After;
    Check(After.Style == Before.Style, "the application's style is still " + Before.Style.toStdString());
    Check(After.Font == Before.Font, "the application's font is unchanged");
    Check(After.Palette == Before.Palette, "the application's palette is unchanged");
    Check(After.QuitOnLastWindowClosed == Before.QuitOnLastWindowClosed, "the quit policy is unchanged");
}

void Run()
{
    // Another thread gets an error it can report, not a crash.
    std::string ThreadError;
    std::thread([&] {
        try {
            TSorvelDialog Elsewhere(nullptr);
            Elsewhere.Execute();
        } catch (const std::exception& E) {
            ThreadError = E.what();
        }
    }).join();
    Check(ThreadError == "Forms and dialogs can only be used from the thread that runs the application",
          "Execute on another thread throws, not '" + ThreadError + "'");

    // What the dialog reads when it is made, compiled into the installed libraries.
    for (const char* Name : {":/layouts/Sorvel.lyt", ":/layouts/Sorvelabout.lyt", ":/pictures/okcheck.bmp",
                             ":/pictures/cancelx.bmp", ":/pictures/nextday.bmp", ":/pictures/prevday.bmp"})
        Check(QFile::exists(QString::fromLatin1(Name)), std::string("resource ") + Name + " is linked in");

    Application->CreateForm(PickForm);
    PickForm->Show();
    TSorvelDialog* Dialog = PickForm->SorvelDialog1;
    if (!Dialog) return Check(false, "the layout put SorvelDialog1 on the form");
    CheckDate(Dialog, 1992, 5, 23, "as stored in the layout");

    // The grid has the focus: Left is the day before, Enter the default button.
    bool Accepted = ExecuteWith(Dialog, [](TSorvelBox& Box) {
        Check(Box.Handle()->windowTitle() == QLatin1String("Calendar"), "the dialog's caption is the stored one");
        // The dialog keeps its own look in a host with another style and font.
        Check(Box.OKBtn->Handle()->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0,
              "the dialog's buttons draw in Fusion, not " + Box.OKBtn->Handle()->style()->name().toStdString());
        Check(Box.Label1->Handle()->font().family() == QLatin1String("Liberation Sans"),
              "the heading is drawn in Liberation Sans");
        // ... and the host's colours: its dark palette, which the grid's text reads on.
        const QPalette Host = QApplication::palette();
        Check(Box.Handle()->palette().color(QPalette::Window) == Host.color(QPalette::Window),
              "the dialog's window has the host's window colour");
        const QPalette Grid = Box.Calendar1->Handle()->palette();
        Check(Grid.color(QPalette::Base) == Host.color(QPalette::Base), "the grid has the host's field colour");
        Check(Grid.color(QPalette::Text).lightnessF() > Grid.color(QPalette::Base).lightnessF(),
              "the grid's text is light on its dark field");
        // The host's 15 pt font is larger than the one the dialog was designed at: the dialog
        // grows with it, and every caption stays whole.
        Check(Box.ClientWidth() > 207 && Box.ClientHeight() > 217, "the dialog grew with the host's font, not " +
                                                                       std::to_string(Box.ClientWidth()) + " x " +
                                                                       std::to_string(Box.ClientHeight()));
        for (TButton* Button : {Box.PrevMo, Box.NextMo, Box.PrevYr, Box.NextYr, Box.Today}) {
            const QWidget* Widget = Button->Handle();
            const QString Text = QString::fromStdString(Button->Caption()).remove(QLatin1Char('&'));
            Check(Widget->fontMetrics().horizontalAdvance(Text) <= Widget->width() - 4,
                  "\"" + Button->Caption() + "\" is whole in its button");
        }
        Press(Qt::Key_Left);
        Press(Qt::Key_Return);
    });
    Check(Accepted, "Enter accepts");
    CheckDate(Dialog, 1992, 5, 22, "after Left and Enter");

    Accepted = ExecuteWith(Dialog, [](TSorvelBox& Box) {
        Click(Box.NextMo);
        Check(Box.Label1->Caption() == "June 22, 1992",
              "the heading shows the next month, not '" + Box.Label1->Caption() + "'");
        Click(Box.OKBtn);
    });
    Check(Accepted, "the OK button accepts");
    CheckDate(Dialog, 1992, 6, 22, "after Next Mo and OK");

    Dialog->SetYear(2000);
    Dialog->SetMonth(2);
    Dialog->SetDay(29);
    Accepted = ExecuteWith(Dialog, [](TSorvelBox& Box) {
        Click(Box.NextDay);
        Press(Qt::Key_Escape);
    });
    Check(!Accepted, "Esc cancels");
    CheckDate(Dialog, 2000, 2, 29, "after a step and Esc");
    delete PickForm;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    // A host with a look of its own, which the component must leave alone.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 15));
    // Dark, as a desktop's dark theme hands it to its programs.
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x28));
    Dark.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
    Dark.setColor(QPalette::Base, QColor(0x14, 0x15, 0x18));
    Dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    Dark.setColor(QPalette::Button, QColor(0x30, 0x33, 0x3A));
    Dark.setColor(QPalette::ButtonText, QColor(0xE8, 0xE8, 0xE8));
    QApplication::setPalette(Dark);
    const THostState Before;
    try {
        Run();
    } catch (const std::exception& E) {
        Check(false, std::string("no exception, but: ") + E.what());
    }
    CheckHostStateKept(Before);
    if (Failures == 0) std::puts("pickdate: all checks passed");
    return Failures == 0 ? 0 : 1;
}
