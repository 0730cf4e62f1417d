#pragma once
// The About box that the component shows in the form designer.
#include "sorvel/forms/Buttons.h"
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/StdCtrls.h"

namespace Sorvel {

class SORVEL_EXPORT TAboutBox : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1 STORED false)
    Q_PROPERTY(TBitBtn* OKButton MEMBER OKButton STORED false)
    Q_PROPERTY(TImage* ProgramIcon MEMBER ProgramIcon STORED false)
    Q_PROPERTY(TLabel* ProductName MEMBER ProductName STORED false)
    Q_PROPERTY(TLabel* Version MEMBER Version STORED false)
    Q_PROPERTY(TLabel* Copyright MEMBER Copyright STORED false)
    Q_PROPERTY(TMemo* Memo1 MEMBER Memo1 STORED false)

public:
    Q_INVOKABLE explicit TAboutBox(TComponent* AOwner);
    ~TAboutBox() override;

    TPanel* Panel1 = nullptr;
    TBitBtn* OKButton = nullptr;
    TImage* ProgramIcon = nullptr;
    TLabel* ProductName = nullptr;
    TLabel* Version = nullptr;
    TLabel* Copyright = nullptr;
    TMemo* Memo1 = nullptr;
};

// The box being shown; cleared when it is freed.
extern SORVEL_EXPORT TAboutBox* AboutBox;

}  // namespace Sorvel
