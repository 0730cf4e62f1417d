/*
 * Builds the form and fills it from its stored layout on construction.
 */
#include "PickForm.h"

TPickForm* PickForm = nullptr;

TPickForm::TPickForm(Sorvel::TComponent* AOwner) : TForm(AOwner) { LoadLayout(":/pickdate/PickForm.lyt"); }
