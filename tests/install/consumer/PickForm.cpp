#include "tests/install/consumer/PickForm.h"

TPickForm* PickForm = nullptr;

TPickForm::TPickForm(TComponent* AOwner) : TForm(AOwner) { LoadLayout(":/pickdate/PickForm.lyt"); }
