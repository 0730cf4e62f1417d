// The controls most dialogs never show, made when first asked for as the stored layouts would
// have them: a caller's extra button, the prompt and the label button captions are measured on.
#include "sorvel/component/Sorvel.h"

namespace Sorvel {

namespace {
// A control of the form's, hidden until it is shown.
template <class T> T* Hidden(TForm* Form, const char* Name)
{
    auto* Control = new T(Form);
    Control->SetName(Name);
    Control->SetVisible(false);
    Control->SetParent(Form);
    return Control;
}
}  // namespace

TButton* TSorvelBox::ExtraBtn()
{
    if (FExtraBtn) return FExtraBtn;
    FExtraBtn = Hidden<TButton>(this, "ExtraBtn");
    // In the row beside accept and cancel, as wide and high as accept; Arrange places it.
    FExtraBtn->SetBounds(FLaid.Margin, OKBtn->Top(), FLaid.ButtonWidth, OKBtn->Height());
    FExtraBtn->SetCaption("Extra");
    FExtraBtn->SetModalResult(mrYes);
    FExtraBtn->SetTabOrder(CancelBtn->TabOrder() + 1);
    return FExtraBtn;
}

TLabel* TSorvelBox::PromptLabel()
{
    if (FPromptLabel) return FPromptLabel;
    FPromptLabel = Hidden<TLabel>(this, "PromptLabel");
    // The designed look writes its prompts in a face of their own; the desktop's in the dialog's.
    if (FDesignedLook) {
        FPromptLabel->Font()->Assign(*Font());
        FPromptLabel->Font()->SetName("MS Sans Serif");
    }
    FPromptLabel->SetWordWrap(true);
    FPromptLabel->SetBounds(FLaid.Margin, FLaid.Margin, ClientWidth() - 2 * FLaid.Margin, 16);
    return FPromptLabel;
}

TLabel* TSorvelBox::ButtonGauge()
{
    if (FButtonGauge) return FButtonGauge;
    return FButtonGauge = Hidden<TLabel>(this, "ButtonGauge");
}

}  // namespace Sorvel
