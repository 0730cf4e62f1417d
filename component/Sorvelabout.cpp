#include "component/Sorvelabout.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) { LoadLayout(":/layouts/Sorvelabout.lyt"); }

TAboutBox::~TAboutBox()
{
    if (AboutBox == this) AboutBox = nullptr;
}
