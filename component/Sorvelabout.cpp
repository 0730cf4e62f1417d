/*
 * Fills the About form from a layout resource, which has to be registered before it loads.
 */
#include "sorvel/component/Sorvelabout.h"
#include "sorvel/component/SorvelDlg.h"

namespace Sorvel {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner)
{
    RegisterSorvelComponents();  // its layout and pictures
    LoadLayout(":/layouts/Sorvelabout.lyt");
}

TAboutBox::~TAboutBox()
{
    // A later box may hold the pointer by now; leave it.
    if (AboutBox == this) AboutBox = nullptr;
}

}  // namespace Sorvel
