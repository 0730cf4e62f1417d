#include "sorvel/forms/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/PaintScope.h"
#include "sorvel/forms/QtBridge.h"
#include "sorvel/forms/SessionBus.h"

namespace Sorvel {

namespace {
constexpr int CaptionHeight = 20;

// The window that had the focus when a modal window opened gets it back when that closes:
// with no window manager nothing else would give it back.
class TFocusReturn {
public:
    TFocusReturn() : FWindow(QApplication::activeWindow()), FFocus(QApplication::focusWidget()) {}
    ~TFocusReturn()
    {
        // A modal window other than the opener, still up or opened since, keeps the focus.
        QWidget* Modal = QApplication::activeModalWidget();
        if (!FWindow || !FWindow->isVisible() || (Modal && Modal != FWindow)) return;
        FWindow->activateWindow();
        if (FFocus && FFocus->window() == FWindow) FFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    TFocusReturn(const TFocusReturn&) = delete;
    TFocusReturn& operator=(const TFocusReturn&) = delete;

private:
    QPointer<QWidget> FWindow, FFocus;
};

// Qt's X11 backend gives a window with an empty title the program's name in _NET_WM_NAME,
// which a window manager then shows; an empty caption is cleared there again.
void ShowEmptyTitle(QWidget* Window)
{
    if (!Window || !Window->windowTitle().isEmpty() || !Window->testAttribute(Qt::WA_WState_Created)) return;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // offscreen has the interface too
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* Connection = X11 ? X11->connection() : nullptr;
    if (!Connection) return;
    auto Atom = [Connection](const char* Name) {
        xcb_intern_atom_reply_t* Reply =
            xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, uint16_t(strlen(Name)), Name), nullptr);
        const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(Reply);
        return Result;
    };
    static const xcb_atom_t NetWmName = Atom("_NET_WM_NAME");
    static const xcb_atom_t Utf8String = Atom("UTF8_STRING");
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, xcb_window_t(Window->winId()), NetWmName, Utf8String, 8, 0,
                        nullptr);
    xcb_flush(Connection);
}
}  // namespace

// The form's window: a menu bar (when the form has a menu) above the client area. Qt's own
// frame is not counted; the form adds a fixed one to its outer size.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* Form) : Form(Form) {}
    TForm* Form;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
};

struct TForm::Private {
    QPointer<FormWidget> Window;
    QPointer<QWidget> Client;
    QPointer<TMainMenu> Menu;
    QPointer<TWinControl> ActiveControl;
    QEventLoop* Loop = nullptr;
    String Caption;
    bool Resizing = false;

    QWidget* Bar() const { return Menu ? Menu->MenuBarHandle() : nullptr; }
    int MenuHeight() const
    {
        QWidget* B = Bar();
        return B ? B->sizeHint().height() : 0;
    }
};

void FormWidget::keyPressEvent(QKeyEvent* Event)
{
    bool Taken = false;
    const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
    if (Form && Mods == Qt::NoModifier) SafeCall([&] { Taken = Form->DialogKey(Event->key()); });
    if (Taken)
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void FormWidget::closeEvent(QCloseEvent* Event)
{
    // The form decides: a modal form ends with mrCancel, another hides, the main form ends the program.
    Event->ignore();
    if (Form) SafeCall([this] { Form->Close(); });
}

void FormWidget::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (!Form) return;
    SafeCall([this] {
        TForm::Private* d = Form->d.get();
        const int MenuHeight = d->MenuHeight();
        if (QWidget* B = d->Bar()) B->setGeometry(0, 0, width(), MenuHeight);
        if (d->Client) d->Client->setGeometry(0, MenuHeight, width(), std::max(0, height() - MenuHeight));
        if (!d->Resizing) Form->WindowResized(width(), std::max(0, height() - MenuHeight));
    });
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), d(std::make_unique<Private>())
{
    FVisible = false;
    Accessibility::Install();
    d->Window = new FormWidget(this);
    d->Client = new QWidget(d->Window);
    SetHandle(d->Window);
    ApplyWindowFlags();
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    if (d->Loop) d->Loop->exit();
    // The controls go first, while this is still a form they can unregister from: those it owns,
    // then those owned elsewhere that it parents.
    while (TComponent* C = Components(0)) delete C;
    FreeControls();
    // A menu owned elsewhere keeps its bar.
    if (QWidget* Bar = d->Bar()) Bar->setParent(nullptr);
    if (d->Window) {
        d->Window->Form = nullptr;
        delete d->Window.data();
    }
}

void TForm::WindowResized(int ClientWidth, int ClientHeight)
{
    FWidth = ClientWidth + FrameWidth();
    FHeight = ClientHeight + FrameHeight();
}

QWidget* TForm::ClientHandle() const { return d->Client; }

String TForm::Caption() const { return d->Caption; }

void TForm::SetCaption(const String& Value)
{
    d->Caption = ShortText(Value);
    // "[*]" is Qt's placeholder for the modified mark; doubling shows it literally.
    QString Title = ToQ(d->Caption);
    Title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (d->Window) d->Window->setWindowTitle(Title);
    ShowEmptyTitle(d->Window);
}

int TForm::FrameWidth() const
{
    switch (FBorderStyle) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 2 * 4;
    default: return 2 * 3;
    }
}

int TForm::FrameHeight() const
{
    const int Caption = FBorderStyle == bsNone ? 0 : CaptionHeight;
    return FrameWidth() + Caption + d->MenuHeight();
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    // The client area stays, so controls laid out in it still fit; but while a layout is read,
    // the Width and Height before it are the stored outer size and stay.
    const bool KeepOuter = ComponentState().Contains(csLoading);
    const int W = Width(), H = Height(), CW = ClientWidth(), CH = ClientHeight();
    FBorderStyle = Value;
    ApplyWindowFlags();
    if (KeepOuter)
        SetBounds(FLeft, FTop, W, H);
    else
        SetBounds(FLeft, FTop, CW + FrameWidth(), CH + FrameHeight());
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    FBorderIcons = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    if (!d->Window) return;
    const bool System = FBorderIcons.testFlag(biSystemMenu);
    Qt::WindowFlags Flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (System) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (FBorderStyle) {
    case bsNone: Flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        Flags |= Qt::Dialog;  // a close button at most
        break;
    case bsToolWindow:
    case bsSizeToolWin: Flags |= Qt::Tool; break;
    default:
        Flags |= Qt::Window;
        if (System && FBorderIcons.testFlag(biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
        if (System && FBorderIcons.testFlag(biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool Shown = d->Window->isVisible();
    d->Window->setWindowFlags(Flags);
    if (Shown) d->Window->show();
    ShowEmptyTitle(d->Window);
    ApplyGeometry();
}

int TForm::ClientWidth() const { return FWidth - FrameWidth(); }
void TForm::SetClientWidth(int Value) { SetBounds(FLeft, FTop, Value + FrameWidth(), FHeight); }
int TForm::ClientHeight() const { return FHeight - FrameHeight(); }
void TForm::SetClientHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value + FrameHeight()); }

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    const bool Loading = ComponentState().Contains(csLoading);
    FWidth = Loading ? AWidth : std::max(AWidth, FrameWidth());
    FHeight = Loading ? AHeight : std::max(AHeight, FrameHeight());
    ApplyGeometry();
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    FWidth = std::max(FWidth, FrameWidth());
    FHeight = std::max(FHeight, FrameHeight());
    ApplyGeometry();
}

void TForm::ApplyGeometry()
{
    FormWidget* W = d->Window;
    if (!W) return;
    d->Resizing = true;
    const int MenuHeight = d->MenuHeight();
    const int CW = std::max(0, ClientWidth());
    const int CH = std::max(0, ClientHeight());
    const bool Fixed = FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin;
    if (Fixed) {
        W->setFixedSize(CW, MenuHeight + CH);
    } else {
        W->setMinimumSize(0, 0);
        W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        W->resize(CW, MenuHeight + CH);
    }
    if (QWidget* B = d->Bar()) B->setGeometry(0, 0, CW, MenuHeight);
    if (d->Client) d->Client->setGeometry(0, MenuHeight, CW, CH);
    W->move(FLeft, FTop);
    d->Resizing = false;
}

void TForm::PlaceOnScreen()
{
    if (FPosition != poScreenCenter || !d->Window) return;
    QScreen* Screen = d->Window->screen();
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (!Screen) return;
    const QRect Area = Screen->availableGeometry();
    SetBounds(Area.x() + (Area.width() - FWidth) / 2, Area.y() + (Area.height() - FHeight) / 2, FWidth, FHeight);
}

TWinControl* TForm::ActiveControl() const
{
    if (d->Window && d->Window->isVisible())
        if (auto* Focused = qobject_cast<TWinControl*>(TControl::FindControl(d->Window->focusWidget())))
            if (Focused != this) return Focused;
    return d->ActiveControl;
}

void TForm::SetActiveControl(TWinControl* Value)
{
    d->ActiveControl = Value;
    if (Value && d->Window && d->Window->isVisible()) Value->SetFocus();
}

TMainMenu* TForm::Menu() const { return d->Menu; }

void TForm::SetMenu(TMainMenu* Value)
{
    if (Value == d->Menu) return;
    if (QWidget* Old = d->Bar()) {
        Old->hide();
        Old->setParent(nullptr);
    }
    d->Menu = Value;
    if (QWidget* Bar = d->Bar()) {
        Bar->setParent(d->Window);
        Bar->show();
    }
    ApplyGeometry();
}

void TForm::SetModalResult(TModalResult Value)
{
    FModalResult = Value;
    if (FModal && Value != 0 && d->Loop) d->Loop->exit();
}

String TForm::AccessibleDescription() const { return d->Window ? FromQ(d->Window->accessibleDescription()) : String(); }

void TForm::SetAccessibleDescription(const String& Value)
{
    if (d->Window) d->Window->setAccessibleDescription(ToQ(Value));
}

void TForm::SetVisible(bool Value)
{
    if (FComponentState.Contains(csLoading)) {
        FVisible = Value;
        return;
    }
    if (Value)
        Show();
    else
        Hide();
}

void TForm::Show()
{
    if (!d->Window) return;
    if (!d->Window->isVisible()) {
        PlaceOnScreen();
        QPointer<TForm> Self(this);
        // As in the class library, OnShow runs just before the window appears.
        CallEvent(OnShow, this);
        if (!Self || !d->Window) return;
        Screen->SetActiveForm(this);
        if (!Self || !d->Window) return;
        d->Window->show();
        ShowEmptyTitle(d->Window);
        // A window shown again may still be the window system's focus window (offscreen does
        // not deactivate on hide); it then gets no new activation, so the widgets are told here.
        if (QGuiApplication::focusWindow() == d->Window->windowHandle() && !d->Window->isActiveWindow())
            QApplication::setActiveWindow(d->Window);
    } else {
        Screen->SetActiveForm(this);
        d->Window->raise();
    }
    FVisible = true;
    d->Window->activateWindow();
    if (d->ActiveControl) d->ActiveControl->SetFocus();
}

void TForm::Hide()
{
    FVisible = false;
    if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
    if (d->Window) d->Window->hide();
}

TModalResult TForm::ShowModal()
{
    if (!d->Window) return mrCancel;
    const TFocusReturn Opener;
    // Modality can only be given to a hidden window.
    if (d->Window->isVisible()) d->Window->hide();
    d->Window->setWindowModality(Qt::ApplicationModal);
    FModalResult = 0;
    FModal = true;
    QPointer<TForm> Self(this);
    QEventLoop Loop;
    Show();
    if (!Self) return mrCancel;
    if (FModalResult == 0 && !Application->Terminated()) {
        d->Loop = &Loop;
        Loop.exec();
        if (!Self) return mrCancel;
        d->Loop = nullptr;
    }
    // A modal loop that ends for another reason (the application terminating) cancels.
    if (FModalResult == 0) FModalResult = mrCancel;
    FModal = false;
    Hide();
    if (d->Window) d->Window->setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TForm::Close()
{
    if (FModal) {
        SetModalResult(mrCancel);
    } else if (Application->MainForm() == this) {
        Hide();
        Application->Terminate();
    } else {
        Hide();
    }
}

namespace {
// Offers Key to the controls in Parent that the user could click (shown and enabled), in order,
// each before the controls it holds.
bool OfferDialogKey(const TWinControl* Parent, QWidget* Window, int Key)
{
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* C = Parent->Controls(i);
        QWidget* H = C->Handle();
        if (!H || !H->isVisibleTo(Window) || !H->isEnabledTo(Window)) continue;
        if (C->HandleDialogKey(Key, false)) return true;
        if (auto* Win = qobject_cast<TWinControl*>(C))
            if (OfferDialogKey(Win, Window, Key)) return true;
    }
    return false;
}
}  // namespace

bool TForm::DialogKey(int Key)
{
    TControl* Focused = TControl::FindControl(QApplication::focusWidget());
    if (Focused && GetParentForm(Focused) == this && Focused->HandleDialogKey(Key, true)) return true;
    return OfferDialogKey(this, d->Window, Key);
}

void TForm::LoadLayout(const String& ResourceName)
{
    SetLoading(true);
    try {
        ReadComponentResource(this, ResourceName);
    } catch (...) {
        SetLoading(false);
        throw;
    }
    SetLoading(false);
    CallEvent(OnCreate, this);
    if (FVisible) {
        FVisible = false;
        Show();
    }
}

TForm* GetParentForm(TControl* Control)
{
    if (!Control) return nullptr;
    while (Control->Parent()) Control = Control->Parent();
    return qobject_cast<TForm*>(Control);
}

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
}  // namespace

TApplication* Application = &TheApplication;
TScreen* Screen = &TheScreen;

void TScreen::SetActiveForm(TForm* Value)
{
    if (Value == FActiveForm) return;
    FActiveForm = Value;
    if (OnActiveFormChange) SafeCall(OnActiveFormChange);
}

namespace {
// The depth of the deepest true-colour visual that a screen offers, 0 when none.
int TrueColorDepth(xcb_connection_t* Connection, int ScreenNumber)
{
    xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
    for (int i = 0; i < ScreenNumber && Screens.rem; ++i) xcb_screen_next(&Screens);
    if (!Screens.rem) return 0;
    int Best = 0;
    for (auto Depths = xcb_screen_allowed_depths_iterator(Screens.data); Depths.rem; xcb_depth_next(&Depths))
        for (auto Visuals = xcb_depth_visuals_iterator(Depths.data); Visuals.rem; xcb_visualtype_next(&Visuals))
            if (Visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) Best = std::max(Best, int(Depths.data->depth));
    return Best;
}

// Qt's X11 plugin aborts the program when it finds no display to connect to. The same is
// tried here first, so that the program can say so in one line and end on its own terms.
void CheckDisplay(int argc, char** argv)
{
    const char* Env = std::getenv("QT_QPA_PLATFORM");
    String Platform = Env ? Env : "";
    Env = std::getenv("DISPLAY");
    const bool DisplaySet = Env != nullptr;
    String Display = Env ? Env : "";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) Platform = argv[i + 1];
        if (std::strcmp(argv[i], "-display") == 0) Display = argv[i + 1];
    }
    // A list of platforms has Qt's own fallbacks; arguments follow a colon.
    if (Platform.find(';') != String::npos) return;
    const String Name = Platform.substr(0, Platform.find(':'));
    if (Name.empty()) {
        // By default Qt takes Wayland when only a Wayland display is set.
        if (!DisplaySet && std::getenv("WAYLAND_DISPLAY")) return;
    } else if (Name != "xcb") {
        return;
    }
    if (Display.empty()) throw Exception("cannot connect to a display: DISPLAY is not set");
    // xcb_connect waits for the server's greeting with no limit: it runs on a thread of its own,
    // left behind when a server that took the connection has not answered within the wait.
    struct TAnswer {
        std::mutex Lock;
        std::condition_variable Done;
        bool Answered = false, Failed = false;
        int Depth = 0;  // the deepest true-colour visual of the screen
    };
    const auto Answer = std::make_shared<TAnswer>();
    std::thread([Answer, Display] {
        int ScreenNumber = 0;
        xcb_connection_t* Connection = xcb_connect(Display.c_str(), &ScreenNumber);
        const bool Failed = xcb_connection_has_error(Connection) != 0;
        const int Depth = Failed ? 0 : TrueColorDepth(Connection, ScreenNumber);
        xcb_disconnect(Connection);
        const std::lock_guard<std::mutex> Hold(Answer->Lock);
        Answer->Answered = true;
        Answer->Failed = Failed;
        Answer->Depth = Depth;
        Answer->Done.notify_one();
    }).detach();
    std::unique_lock<std::mutex> Wait(Answer->Lock);
    if (!Answer->Done.wait_for(Wait, std::chrono::seconds(2), [&] { return Answer->Answered; }))
        throw Exception("the display '" + Display + "' does not answer");
    if (Answer->Failed) throw Exception("cannot connect to the display '" + Display + "'");
    // Qt draws nothing on a screen of 8-bit colour (a palette of 256); from 15 bits on it draws.
    if (Answer->Depth < 15)
        throw Exception("the display '" + Display + "' has " + IntToStr(Answer->Depth) +
                        "-bit colour; the windows need 16-bit colour or more");
}

// Qt's X11 plugin ends the program with exit(1), the status of a cancelled dialog, when its
// connection breaks. Seen from exit's handlers, a broken connection gets a line and a status
// of its own instead.
constexpr int DisplayLostStatus = 3;

void ReportLostDisplay()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->connection() || !xcb_connection_has_error(X11->connection())) return;
    const char* Display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: the connection to the display '%s' was lost\n", Application->Title().c_str(),
                 Display ? Display : "");
    std::fflush(stderr);
    _exit(DisplayLostStatus);
}

// The form whose window the window system has just given the focus, if any.
TForm* FormOfWindow(QWindow* Window)
{
    if (!Window) return nullptr;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->windowHandle() == Window)
            if (auto* F = dynamic_cast<FormWidget*>(W)) return F->Form;
    return nullptr;
}
}  // namespace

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

void TApplication::Initialize(int& argc, char** argv)
{
    if (App) return;
    // fontconfig reads its configuration (tens of files) while Qt connects to the display; not
    // before the display has answered, or a program that ends for want of one leaks it.
    std::jthread Fonts;
    if (argv && argc > 0 && argv[0]) FProgramName = FromQ(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    if (!UseHostApplication()) {
        CheckDisplay(argc, argv);
        SkipSilentSessionBus();
        Fonts = std::jthread([] { FcInit(); });
        AppArgc = argc;
        AppArgv.assign(argv, argv + argc);
        AppArgv.push_back(nullptr);
        App = new QApplication(AppArgc, AppArgv.data());
        OwnApp = true;
        // Qt takes its own options out; the caller sees what is left.
        for (int i = 0; i <= AppArgc; ++i) argv[i] = AppArgv[i];
        argc = AppArgc;
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setFont(ToQFont(TFont()));
        std::atexit(ReportLostDisplay);
    }
    WindowSystemUsed = true;
    // The active form follows the focus; the window system leaving it to no window changes nothing.
    QObject::connect(App, &QGuiApplication::focusWindowChanged, App, [](QWindow* Window) {
        if (TForm* Form = FormOfWindow(Window)) Screen->SetActiveForm(Form);
    });
    RegisterPlatformClasses();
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
    QCoreApplication* Running = QCoreApplication::instance();
    const bool OnApplicationThread = Running ? QThread::currentThread() == Running->thread() : gettid() == getpid();
    if (!OnApplicationThread)
        throw Exception("Forms and dialogs can only be used from the thread that runs the application");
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
    if (FMainForm) FMainForm->Show();
    if (!FTerminated) App->exec();
    Shutdown();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Ends every running event loop, modal ones included.
    if (App) QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    if (App) QCoreApplication::processEvents();
}

String TApplication::Title() const { return FTitle.empty() ? FProgramName : FTitle; }

namespace {
String WithFullStop(String Text)
{
    if (!Text.empty() && Text.back() != '.') Text += '.';
    return Text;
}

const String FirstStrongIsolate = "\u2068", PopDirectionalIsolate = "\u2069";

// Text between a first-strong isolate and its end: a stray end of isolate inside it would close
// the isolate early, and it shows nothing, so it is left out.
String Isolated(const String& Text)
{
    String Result = FirstStrongIsolate;
    int Open = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        // U+2066..U+2068 open an isolate, U+2069 closes one: E2 81 A6..A9 in UTF-8.
        const bool Isolate = Text.compare(i, 2, "\xE2\x81") == 0 && i + 2 < Text.size() &&
                             uint8_t(Text[i + 2]) >= 0xA6 && uint8_t(Text[i + 2]) <= 0xA9;
        if (Isolate && uint8_t(Text[i + 2]) == 0xA9) {
            if (Open == 0) {
                i += 2;
                continue;
            }
            --Open;
        } else if (Isolate) {
            ++Open;
        }
        Result += Text[i];
    }
    return Result + PopDirectionalIsolate;
}

// The error's text as the box displays it: each text the message quotes (what the user typed)
// is a Unicode isolate, so that a right-to-left mark inside it cannot turn the message's own
// words around.
String ShownText(const std::exception& E)
{
    const auto* Ex = dynamic_cast<const Exception*>(&E);
    if (!Ex) return WithFullStop(E.what());
    const String& Message = Ex->Message();
    String Shown;
    size_t Done = 0;
    for (const Exception::TInsert& Insert : Ex->Inserts()) {
        Shown += Message.substr(Done, Insert.Start - Done) + Isolated(Message.substr(Insert.Start, Insert.Length));
        Done = Insert.Start + Insert.Length;
    }
    return WithFullStop(Shown + Message.substr(Done));
}

// Qt's message box wraps its text at word boundaries only, and a word wider than the screen (a
// long run of digits) goes past its edge. A zero-width space where the text must break anyway
// lets it wrap there.
QString Breakable(const QString& Text, const QFont& Font, int Width)
{
    QTextLayout Layout(Text, Font);
    QTextOption Option;
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Layout.setTextOption(Option);
    QTextBoundaryFinder Boundaries(QTextBoundaryFinder::Line, Text);
    std::vector<int> Breaks;
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
        Line.setLineWidth(Width);
        const int End = Line.textStart() + Line.textLength();
        Boundaries.setPosition(End);
        if (End < Text.size() && !Boundaries.isAtBoundary()) Breaks.push_back(End);
    }
    Layout.endLayout();
    QString Result = Text;
    for (auto It = Breaks.rbegin(); It != Breaks.rend(); ++It) Result.insert(*It, QChar(0x200B));
    return Result;
}
}  // namespace

String TApplication::ErrorText(const std::exception& E)
{
    const auto* Ex = dynamic_cast<const Exception*>(&E);
    return WithFullStop(Ex ? Ex->Message() : String(E.what()));
}

void TApplication::HandleException(const std::exception& E)
{
    if (TPaintScope::Painting())
        HandleExceptionLater(E);
    else
        Report(ErrorText(E), ShownText(E));
}

void TApplication::HandleExceptionLater(const std::exception& E)
{
    const String Text = ErrorText(E), Shown = ShownText(E);
    if (!App) {
        Report(Text, Shown);
        return;
    }
    QTimer::singleShot(0, App, [Text, Shown] { Application->Report(Text, Shown); });
}

void TApplication::Report(const String& Text, const String& Shown)
{
    try {
        if (OnException) {
            OnException(Text);
            return;
        }
        if (!App) {
            std::fprintf(stderr, "%s: ", Title().c_str());
            std::fwrite(Text.data(), 1, Text.size(), stderr);
            std::fputc('\n', stderr);
            return;
        }
        QMessageBox Box(QMessageBox::Critical, ToQ(Title()), QString(), QMessageBox::Ok);
        // The message quotes what the user typed: show it as typed, never as markup.
        Box.setTextFormat(Qt::PlainText);
        const TFocusReturn Opener;
        // No piece wider than the box's own first choice of width, half the screen up to 500 pixels.
        const QScreen* BoxScreen = Box.screen();
        const int Width = BoxScreen ? std::min(BoxScreen->availableGeometry().width() / 2, 500) : 500;
        Box.setText(Breakable(ToQ(Shown), Box.font(), Width));
        Box.exec();
    } catch (...) {
        std::fwrite(Text.data(), 1, Text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace Sorvel
