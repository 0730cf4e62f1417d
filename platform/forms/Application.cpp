#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "sorvel/forms/Fonts.h"
#include "sorvel/forms/FormScale.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/ScreenReader.h"
#include "sorvel/forms/SessionBus.h"
#include "sorvel/forms/Strings.h"
#include "sorvel/forms/Styles.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

namespace {
// The host program's application or the platform's own (OwnApp), which Shutdown frees.
QPointer<QApplication> App;
bool OwnApp = false;
bool WindowSystemUsed = false;
TScreen TheScreen;
// QApplication keeps references to these for its whole life.
int AppArgc = 0;
std::vector<char*> AppArgv;
TApplication TheApplication(nullptr);
TScreenReader* TheReader = nullptr;

// The form whose window the window system has just given the focus, if any.
TForm* FormOfWindow(QWindow* Window)
{
    if (!Window) return nullptr;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->windowHandle() == Window) return qobject_cast<TForm*>(TControl::FindControl(W));
    return nullptr;
}
}  // namespace

TApplication* Application = &TheApplication;

TScreenReader* ScreenReader() { return TheReader; }

void SetScreenReader(TScreenReader* Reader)
{
    TheReader = Reader;
    if (Reader && App) Reader->Start();
}
TScreen* Screen = &TheScreen;

namespace {
QSize WorkArea()
{
    const QScreen* Primary = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return Primary ? Primary->availableGeometry().size() : QSize();
}
}  // namespace

int TScreen::WorkAreaWidth() const { return WorkArea().width(); }
int TScreen::WorkAreaHeight() const { return WorkArea().height(); }

void TScreen::SetActiveForm(TForm* Value)
{
    if (Value == FActiveForm) return;
    FActiveForm = Value;
    if (OnActiveFormChange) SafeCall(OnActiveFormChange);
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner)
{
    SetExceptionHandler([](const std::exception& E) { Application->HandleException(E); });
}

TApplication::~TApplication()
{
    // Too late to free widgets: Qt's statics are gone. What was not shut down is left to the
    // system, rather than crash on the way out.
    if (WindowSystemUsed) {
        const QObjectList Owned = children();
        for (QObject* Child : Owned) Child->setParent(nullptr);
    }
}

void TApplication::SetSystemMessages(bool Shown)
{
    // A fatal message still ends the program: Qt aborts after the handler.
    const QtMessageHandler Drop = [](QtMsgType, const QMessageLogContext&, const QString&) {};
    qInstallMessageHandler(Shown ? nullptr : Drop);
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (App) return;
    // fontconfig reads its configuration (tens of files) while Qt connects to the display; not
    // before the display has answered, or a program that ends for want of one leaks it.
    std::jthread Fonts;
    if (argv && argc > 0 && argv[0]) FProgramName = FromQ(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    if (!UseHostApplication()) {
        CheckDisplay(argc, argv);
        SkipSilentSessionBus(FProgramName.c_str());
        Fonts = std::jthread([] { FcInit(); });
        AppArgc = argc;
        AppArgv.assign(argv, argv + argc);
        AppArgv.push_back(nullptr);
        App = new QApplication(AppArgc, AppArgv.data());
        OwnApp = true;
        // Qt takes its own options out; the caller sees what is left.
        for (int i = 0; i <= AppArgc; ++i) argv[i] = AppArgv[i];
        argc = AppArgc;
        QApplication::setStyle(CreateApplicationStyle());
        QApplication::setQuitOnLastWindowClosed(false);
        RememberDesktopFont(QApplication::font());
        QApplication::setFont(ToQFont(TFont()));
        std::atexit(ReportLostDisplay);
    }
    WindowSystemUsed = true;
    // The active form follows the focus; the window system leaving it to no window changes nothing.
    QObject::connect(App, &QGuiApplication::focusWindowChanged, App, [](QWindow* Window) {
        if (TForm* Form = FormOfWindow(Window)) Screen->SetActiveForm(Form);
    });
    RegisterPlatformClasses();
    if (TScreenReader* Reader = ScreenReader()) Reader->Start();
}

bool TApplication::UseHostApplication()
{
    QCoreApplication* Host = QCoreApplication::instance();
    if (!Host) return false;
    App = qobject_cast<QApplication*>(Host);
    if (!App) throw Exception("Forms need a QApplication; this program made a QCoreApplication or QGuiApplication");
    OwnApp = false;
    return true;
}

QCoreApplication* TApplication::WindowSystem() { return App; }

void TApplication::Shutdown()
{
    // Forms hold widgets: they go before the QApplication. A host program's stays its own.
    while (TComponent* C = Components(0)) delete C;
    if (OwnApp) delete App.data();
    App = nullptr;
    OwnApp = false;
    WindowSystemUsed = false;
}

void StartPlatform()
{
    // Widgets belong to the thread of the application; with none yet, to the main thread, where
    // Qt requires the application to be made.
    CheckApplicationThread();
    if (App) return;
    // The program's own name, as main received it, for the error box's title.
    int Argc = 1;
    char* Argv[] = {program_invocation_name, nullptr};
    Application->Initialize(Argc, Argv);
    // Freed when the program ends, before the statics Qt made with it: left to the system, it
    // would leak the font configuration.
    if (OwnApp) std::atexit([] { Application->Shutdown(); });
}

void TApplication::Run()
{
    if (!App || FTerminated) return;
    // As in the class library: the main form is made visible, which shows it.
    if (FMainForm) FMainForm->SetVisible(true);
    if (!FTerminated) App->exec();
    Shutdown();
}

void TApplication::Terminate()
{
    // From another thread (a program's own clock), the request goes to the application's thread.
    if (App && QThread::currentThread() != App->thread()) {
        QMetaObject::invokeMethod(
            App, [] { Application->Terminate(); }, Qt::QueuedConnection);
        return;
    }
    FTerminated = true;
    // Ends every running event loop, modal ones included.
    if (App) QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    if (App) QCoreApplication::processEvents();
}

String TApplication::Title() const { return FTitle.empty() ? FProgramName : FTitle; }

}  // namespace Sorvel
