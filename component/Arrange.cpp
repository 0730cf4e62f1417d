// The dialog arranged for the size asked of it: the prompt above, the calendar in the middle,
// the row of buttons widened to hold their captions, all held to the screen.
#include <algorithm>
#include <vector>

#include "sorvel/component/Sorvel.h"

namespace Sorvel {

namespace {
String WholeText(const TControl* Control)
{
    String Text(size_t(Control->GetTextLen()) + 1, '\0');
    Text.resize(size_t(Control->GetTextBuf(Text.data(), int(Text.size()))));
    return Text;
}
}  // namespace

int TSorvelBox::Placed(int Left, int Width, int Client) const
{
    return Calendar1->DateLocale().RightToLeft() ? Client - Left - Width : Left;
}

void TSorvelBox::Arrange(int OuterWidth, int OuterHeight)
{
    const int Margin = FLaid.Margin;
    // The panel's controls grown to their texts in the font in effect (the step rows keeping
    // their columns): the dialog is laid out about it as about a larger layout.
    const int PanelWidth = Panel1->Width(), PanelHeight = Panel1->Height();
    Panel1->GrowToFit();
    FLaid.ClientWidth += Panel1->Width() - PanelWidth;
    FLaid.ClientHeight += Panel1->Height() - PanelHeight;
    FLaid.ButtonsTop += Panel1->Height() - PanelHeight;
    auto Wide = [&](TButton* Button, int Bare, int Beside) {
        const String Text = WholeText(Button);
        if (Text.empty()) return Bare;
        ButtonGauge->SetTextBuf(Text.c_str());
        int Fit = Bare, Height = Button->Height();
        Button->TextFit(Fit, Height);
        return std::max({Bare, Beside + ButtonGauge->Width(), Fit});
    };
    // A caption sits beside the picture, 4 pixels from it; the extra button has text alone.
    std::vector<TButton*> Row = {OKBtn, CancelBtn};
    std::vector<int> Widths = {Wide(OKBtn, FLaid.ButtonWidth, FLaid.ButtonWidth + 4),
                               Wide(CancelBtn, FLaid.ButtonWidth, FLaid.ButtonWidth + 4)};
    if (ExtraBtn->Visible()) {
        Row.push_back(ExtraBtn);
        Widths.push_back(Wide(ExtraBtn, FLaid.ButtonWidth, 2 * Margin));
    }
    const int FrameWidth = Width() - ClientWidth(), FrameHeight = Height() - ClientHeight();
    const int Gaps = FLaid.ButtonGap * int(Row.size() - 1);
    // A row wider than the screen shares it out; a caption too long for its share is cut short.
    if (const int Screenful = Screen->WorkAreaWidth(); Screenful > 0) {
        const int Share = std::max(FLaid.ButtonWidth, (Screenful - FrameWidth - 2 * Margin - Gaps) / int(Row.size()));
        for (int& W : Widths) W = std::min(W, Share);
    }
    int RowWidth = Gaps;
    for (int W : Widths) RowWidth += W;

    // The size asked for is held to the screen (any int can come from a command line).
    OuterWidth = std::clamp(OuterWidth, 0, std::max(0, Screen->WorkAreaWidth()));
    OuterHeight = std::clamp(OuterHeight, 0, std::max(0, Screen->WorkAreaHeight()));
    const int Natural = std::max(FLaid.ClientWidth, RowWidth + 2 * Margin);
    const int Client = std::max(Natural, OuterWidth - FrameWidth);
    int Shift = 0;
    if (PromptLabel->Visible()) {
        PromptLabel->SetBounds(Margin, Margin, Client - 2 * Margin, PromptLabel->Height());
        PromptLabel->SetTextBuf(WholeText(PromptLabel).c_str());  // wrapped again at its new width
        Shift = PromptLabel->Height() + Margin;
    }
    const int NaturalHeight = FLaid.ClientHeight + Shift;
    const int ClientH = std::max(NaturalHeight, OuterHeight - FrameHeight);
    const int Down = Shift + (ClientH - NaturalHeight) / 2;
    Panel1->SetBounds(Placed(FLaid.PanelLeft + (Client - FLaid.ClientWidth) / 2, Panel1->Width(), Client),
                      FLaid.PanelTop + Down, Panel1->Width(), Panel1->Height());
    // The row keeps its place as laid out, about the middle.
    const int LaidRow = 2 * FLaid.ButtonWidth + FLaid.ButtonGap;
    int Left = (Client - RowWidth) / 2 + FLaid.ButtonsLeft - (FLaid.ClientWidth - LaidRow) / 2;
    for (size_t i = 0; i < Row.size(); ++i) {
        Row[i]->SetBounds(Placed(Left, Widths[i], Client), FLaid.ButtonsTop + Down, Widths[i], Row[i]->Height());
        Left += Widths[i] + FLaid.ButtonGap;
    }
    SetClientWidth(Client);
    SetClientHeight(ClientH);
}

}  // namespace Sorvel
