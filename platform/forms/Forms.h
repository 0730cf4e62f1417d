#pragma once
// Forms, the modal loop and the application object.
#include "sorvel/forms/Controls.h"
#include "sorvel/forms/Locale.h"

class QCoreApplication;
class QWidget;

namespace Sorvel {

class TMainMenu;

// What a popup asks of the window manager, before it is shown: above other windows, left out of
// the taskbar and pager, on every desktop. (No frame is BorderStyle bsNone.)
struct TPopupHints {
    bool OnTop = false, SkipTaskbar = false, Sticky = false;
};

// Enter and Esc, as a form hands them on when no control took them.
enum class TDialogKey { Enter, Escape };

class SORVEL_EXPORT TForm : public TWinControl {
    Q_OBJECT
    Q_MOC_INCLUDE("sorvel/forms/Menus.h")
    Q_CLASSINFO("Default.Visible", "False")
    Q_CLASSINFO("Default.TabOrder", "-1")
    Q_CLASSINFO("Default.BorderStyle", "bsSizeable")
    Q_CLASSINFO("Default.BorderIcons", "[biSystemMenu, biMinimize, biMaximize]")
    Q_CLASSINFO("Default.Position", "poDesigned")
    Q_CLASSINFO("Default.Scaled", "True")
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Sorvel::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Sorvel::TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(Sorvel::TPosition Position READ Position WRITE SetPosition)
    // Width and Height are stored; they give the client area back when read.
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth STORED false)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight STORED false)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(bool Scaled READ Scaled WRITE SetScaled)
    Q_PROPERTY(TWinControl* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult STORED false)
    Q_PROPERTY(String Locale READ Locale WRITE SetLocale)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)

public:
    // A bare form with no layout; a form class reads its own with LoadLayout in its constructor.
    Q_INVOKABLE explicit TForm(TComponent* AOwner);
    ~TForm() override;

    String Caption() const;
    // The window's title; at most 255 characters are kept (SetTextBuf gives a longer title).
    void SetCaption(const String& Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    int ClientWidth() const;
    void SetClientWidth(int Value);
    int ClientHeight() const;
    void SetClientHeight(int Value);
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    // A form read from its layout is drawn larger where the font in effect (the desktop's, the
    // application's, a style sheet's) is taller than its TextHeight, the height of the text it
    // was designed at: by the ratio of the two, in eighths, never smaller. False keeps the
    // designed pixels whatever the font.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    // Scales the client area, the form's font and every control (TControl::ChangeScale) by M/D;
    // TextHeight follows.
    void ScaleBy(int M, int D);
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* Value);
    TMainMenu* Menu() const;
    // The menu bar goes above the client area; the outer size stays, the client area shrinks.
    void SetMenu(TMainMenu* Value);
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value);
    // What a screen reader reads of the window beside its title when the form opens.
    String AccessibleDescription() const;
    void SetAccessibleDescription(const String& Value);
    // The form's locale (TLocale's names; empty for none): the window reads right to left when
    // its language does, and a message of our own raised by a handler while the form is the one
    // in front is shown in its language. The controls' places are left as they are
    // (FlipChildren mirrors them).
    String Locale() const { return FLocale.Name(); }
    void SetLocale(const String& Value);
    // The locale as resolved when it was set, for the form's controls to share (TCalendar).
    const TLocale& FormLocale() const { return FLocale; }

    // Width and Height are the outer size: the client area plus a fixed frame (4 pixels a side
    // when sizeable, 3 for a dialog or single frame), a 20-pixel caption and the menu bar. The
    // outer size is at least the frame; while updates are held (a layout being read) it is kept
    // as asked, since the border style and the menu that make the frame may come after it.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetVisible(bool Value) override;
    QWidget* ClientHandle() const override;

    // The window this form opens over: it is transient for it (WM_TRANSIENT_FOR on X11, the
    // transient parent on Wayland) and centred over it with poOwnerFormCenter. nullptr (the
    // default): a modal form opens over the program's active window, another over none.
    void SetPopupParent(QWidget* Window);
    // The same for a window of another program, by its window system's id (an X window);
    // 0 for none.
    void SetPopupParentWindow(uintptr_t WindowId);

    // Fires OnShow each time the form becomes shown.
    void Show();
    void Hide();
    // Shows the form with every other window disabled until ModalResult is non-zero.
    TModalResult ShowModal();
    // A modal form gets mrCancel; the main form ends the application.
    void Close();
    bool Modal() const { return FModal; }

    // Before the form is shown; X11 only for the taskbar and the desktops.
    void SetPopupHints(const TPopupHints& Hints);
    // Enter or Esc that no focused control took, before the default and cancel buttons see it:
    // true when taken.
    std::function<bool(TDialogKey Key)> OnDialogKey;
    // The window lost the focus, to a window of this program or another.
    std::function<void()> OnDeactivate;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;

protected:
    // Reads the stored layout (a resource path), scales the form to the font in effect (see
    // Scaled), then calls OnCreate.
    void LoadLayout(const String& ResourceName);
    void ApplyUpdates(TUpdates What) override;
    String GetWholeText() const override;
    void SetWholeText(const String& Value) override;

private:
    int FrameWidth() const;
    int FrameHeight() const;  // the part of the outer height outside the client area
    void ApplyWindowFlags();
    void ApplyGeometry();
    void ScaleToFontInEffect();
    void PlaceOnScreen();
    // The window was sized by the user or the window system.
    void WindowResized(int ClientWidth, int ClientHeight);
    // What the form does with a key no control took: Enter and Esc.
    bool DialogKey(int Key);
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPosition FPosition = poDesigned;
    int FTextHeight = 0;
    bool FScaled = true;
    TModalResult FModalResult = 0;
    bool FModal = false;
    TLocale FLocale;
    struct Private;
    std::unique_ptr<Private> d;
};

// The form a control sits on (its topmost parent when that is a form), or nullptr.
SORVEL_EXPORT TForm* GetParentForm(TControl* Control);

class SORVEL_EXPORT TApplication : public TComponent {
    Q_OBJECT

public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Starts the window system and registers the platform's classes. Throws Exception, naming
    // the display, when the window system would find none to connect to.
    void Initialize(int& argc, char** argv);
    // Creates a form owned by the application; the first one becomes the main form.
    template <class T> void CreateForm(T*& Reference)
    {
        Reference = nullptr;
        Reference = new T(this);
        if (!FMainForm) FMainForm = Reference;
    }
    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes, then shuts down.
    void Run();
    // Frees the forms, then the window system. Run does it at its end; a program that never
    // calls Run (the test main) calls it before main returns, while Qt's own statics still live.
    void Shutdown();
    // Ends Run, and any modal loop, once control returns to the message loop. The one call that
    // any thread may make: from another, the request is handed to the application's thread.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();

    // Whether the window system's own messages (Qt's warnings) go to standard error, as they
    // do until turned off: a program whose standard error is part of its interface keeps it to
    // its own lines. Takes effect at once, in the whole process.
    void SetSystemMessages(bool Shown);

    // The program's file name without its directory, unless set.
    String Title() const;
    void SetTitle(const String& Value) { FTitle = Value; }

    // Shows the error box: the title, a stop icon, OK and the message with a full stop added.
    // A test can watch errors through OnException instead; then no box is shown.
    // Inside a paint handler (PaintScope.h) the box opens from a zero-delay timer instead.
    void HandleException(const std::exception& E);
    // Reports E from a zero-delay timer, after the current event.
    void HandleExceptionLater(const std::exception& E);
    std::function<void(const String& Message)> OnException;
    // The error's text: an Exception's whole message (NUL characters included), with a full stop.
    static String ErrorText(const std::exception& E);

private:
    // Takes the host program's QApplication when there is one.
    bool UseHostApplication();
    // The application object of the window system once Initialize has started it (the host
    // program's or the platform's own); nullptr before and after.
    static QCoreApplication* WindowSystem();
    // Shown is the text as the box displays it (see ShownText in the .cpp).
    void Report(const String& Text, const String& Shown);
    QPointer<TForm> FMainForm;
    String FTitle;
    String FProgramName;
    bool FTerminated = false;
    friend class TForm;
};

extern SORVEL_EXPORT TApplication* Application;

// Registers the platform's own classes (controls, forms, menus, the calendar grid) and the
// names integers may be given in a layout. Initialize calls it.
SORVEL_EXPORT void RegisterPlatformClasses();

// The application's forms as the window system sees them.
class SORVEL_EXPORT TScreen {
public:
    // The form that has the focus, or is about to get it: a form being shown becomes active
    // before its window appears, so OnActiveFormChange can still prepare it.
    TForm* ActiveForm() const { return FActiveForm; }
    std::function<void()> OnActiveFormChange;
    // The primary screen less the panels of the desktop; 0 before the window system starts.
    int WorkAreaWidth() const;
    int WorkAreaHeight() const;
    // The mouse pointer, in the screen's pixels.
    void CursorPos(int& X, int& Y) const;

private:
    void SetActiveForm(TForm* Value);
    QPointer<TForm> FActiveForm;
    friend class TForm;
    friend class TApplication;
};

extern SORVEL_EXPORT TScreen* Screen;

// What every form and control calls before it makes a window, so that no set-up call is needed:
// starts the window system on first use (through Initialize) and registers the platform's
// classes. A program with a QApplication of its own keeps it, with its style, font and quit
// policy; one without gets the platform's. Throws Exception on a thread other than the one that
// runs (or, with no application yet, would run) the application.
SORVEL_EXPORT void StartPlatform();

}  // namespace Sorvel
