#pragma once
// A form of this program's own with the date picker in its stored layout.
#include <sorvel/component/SorvelDlg.h>
#include <sorvel/forms/Forms.h>

class TPickForm : public Sorvel::TForm {
    Q_OBJECT
    Q_PROPERTY(Sorvel::TSorvelDialog* SorvelDialog1 MEMBER SorvelDialog1 STORED false)

public:
    Q_INVOKABLE explicit TPickForm(Sorvel::TComponent* AOwner);

    Sorvel::TSorvelDialog* SorvelDialog1 = nullptr;
};

extern TPickForm* PickForm;
