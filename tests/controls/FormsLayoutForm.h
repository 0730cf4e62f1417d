/*
 * Gives tests a form that reads its controls from a layout resource while it is being constructed,
 * and keeps what its create and show handlers observed so a test can check it afterwards.
 */
#pragma once
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

// A form class as the component code writes them: published fields and handlers, a layout.
class TFormsLayoutForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1 STORED false)
    Q_PROPERTY(TEdit* Edit2 MEMBER Edit2 STORED false)
    Q_PROPERTY(TButton* OKBtn MEMBER OKBtn STORED false)

public:
    Q_INVOKABLE explicit TFormsLayoutForm(TComponent* AOwner) : TForm(AOwner)
    {
        LoadLayout(":/fixtures/FormsLayout.lyt");
    }
    Q_INVOKABLE void FormCreate(TObject*)
    {
        CaptionInCreate = OKBtn ? OKBtn->Caption() : "no button yet";
        LoadingInCreate = ComponentState().Contains(csLoading);
    }
    Q_INVOKABLE void FormShow(TObject*) { ++Shows; }

    TPanel* Panel1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* OKBtn = nullptr;
    String CaptionInCreate;
    // Starts true, so a false value shows that FormCreate ran and found csLoading clear.
    bool LoadingInCreate = true;
    int Shows = 0;
};
