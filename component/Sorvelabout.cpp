#include "component/Sorvelabout.h"
#include "component/SorvelDlg.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner)
{
    RegisterSorvelComponents();  // its layout and pictures
    LoadLayout(":/layouts/Sorvelabout.lyt");
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this) AboutBox = nullptr;
}
