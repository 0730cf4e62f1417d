/*
 * Declares a form whose parts and handlers can be reached by name at run time. Each component is a
 * plain pointer that a Q_PROPERTY also exposes through Qt's meta-object system, and the
 * constructor and click handlers are Q_INVOKABLE. A member and its Q_PROPERTY line must therefore
 * be renamed together. The program's main passes the global Form1 to CreateForm.
 */
#pragma once
// The test bed's main window: three boxes handed to the date picker and rewritten from it.
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Menus.h"
#include "sorvel/forms/StdCtrls.h"

namespace Sorvel {

class TForm1 : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1 STORED false)
    Q_PROPERTY(TEdit* Edit1 MEMBER Edit1 STORED false)
    Q_PROPERTY(TEdit* Edit2 MEMBER Edit2 STORED false)
    Q_PROPERTY(TEdit* Edit3 MEMBER Edit3 STORED false)
    Q_PROPERTY(TSorvelDialog* SorvelDialog1 MEMBER SorvelDialog1 STORED false)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1 STORED false)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2 STORED false)
    Q_PROPERTY(TLabel* Label3 MEMBER Label3 STORED false)
    Q_PROPERTY(TLabel* Label4 MEMBER Label4 STORED false)
    Q_PROPERTY(TMainMenu* MainMenu1 MEMBER MainMenu1 STORED false)
    Q_PROPERTY(TMenuItem* File1 MEMBER File1 STORED false)
    Q_PROPERTY(TMenuItem* Exit1 MEMBER Exit1 STORED false)
    Q_PROPERTY(TMenuItem* TestPopUp1 MEMBER TestPopUp1 STORED false)

public:
    Q_INVOKABLE explicit TForm1(TComponent* AOwner);

    // These pointers stay null until assigned, directly or through the property of the same name;
    // STORED false marks them as no part of the form's persistent state.
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TSorvelDialog* SorvelDialog1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* TestPopUp1 = nullptr;

    Q_INVOKABLE void Button1Click(TObject* Sender);
    Q_INVOKABLE void Exit1Click(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace Sorvel
