#pragma once
// Forms, the modal loop and the application object.
#include "platform/Controls.h"

class TMainMenu;

class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(String Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ GetBorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Vcl::TBorderIcons BorderIcons READ GetBorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(Vcl::TPosition Position READ GetPosition WRITE SetPosition)
    Q_PROPERTY(int ClientWidth READ GetClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ GetClientHeight WRITE SetClientHeight)
    Q_PROPERTY(int TextHeight READ GetTextHeight WRITE SetTextHeight)
    Q_PROPERTY(TWinControl* ActiveControl READ GetActiveControl WRITE SetActiveControl)
    Q_PROPERTY(TMainMenu* Menu READ GetMenu WRITE SetMenu)
    Q_PROPERTY(int ModalResult READ GetModalResult WRITE SetModalResult STORED false)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER FOnCreate)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER FOnShow)

public:
    // A bare form with no layout; a form class reads its own with LoadLayout in its constructor.
    Q_INVOKABLE explicit TForm(TComponent* AOwner);
    ~TForm() override;

    String GetCaption() const;
    void SetCaption(const String& Value);  // at most 255 characters are kept
    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons GetBorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition GetPosition() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    int GetClientWidth() const;
    void SetClientWidth(int Value);
    int GetClientHeight() const;
    void SetClientHeight(int Value);
    int GetTextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    TWinControl* GetActiveControl() const;
    void SetActiveControl(TWinControl* Value);
    TMainMenu* GetMenu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value);

    void Show();
    void Hide();
    // Shows the form with every other window disabled until ModalResult is non-zero.
    TModalResult ShowModal();
    // A modal form gets mrCancel; the main form ends the application.
    void Close();
    bool Modal() const { return FModal; }

    TNotifyEvent FOnCreate;
    TNotifyEvent FOnShow;

protected:
    // Reads the stored layout (a resource path), then calls OnCreate.
    void LoadLayout(const String& ResourceName);

private:
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPosition FPosition = poDesigned;
    int FTextHeight = 0;
    TMainMenu* FMenu = nullptr;
    TModalResult FModalResult = 0;
    bool FModal = false;
    struct Private;
    Private* d;
};

class TApplication : public TComponent {
    Q_OBJECT

public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Starts the window system and registers the platform's classes.
    void Initialize(int& argc, char** argv);
    bool Initialized() const;
    // Creates a form owned by the application; the first one becomes the main form.
    template <class T>
    void CreateForm(T*& Reference)
    {
        Reference = nullptr;
        Reference = new T(this);
        if (!FMainForm) FMainForm = Reference;
    }
    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes.
    void Run();
    void Terminate();
    void ProcessMessages();

    // The program's file name without its directory, unless set.
    String GetTitle() const;
    void SetTitle(const String& Value) { FTitle = Value; }

    // Shows the error box: the title, a stop icon, OK and the message with a full stop added.
    // A test can watch errors through OnException instead; then no box is shown.
    void HandleException(const std::exception& E);
    std::function<void(const String& Message)> OnException;
    // The text the error box shows for an exception.
    static String ErrorText(const std::exception& E);

private:
    TForm* FMainForm = nullptr;
    String FTitle;
    friend class TForm;
};

extern TApplication* Application;
