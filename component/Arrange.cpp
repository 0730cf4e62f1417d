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
    if (OuterWidth == 0 && OuterHeight == 0) {
        OuterWidth = FAskedWidth;
        OuterHeight = FAskedHeight;
    }
    FAskedWidth = OuterWidth;
    FAskedHeight = OuterHeight;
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
        ButtonGauge()->SetTextBuf(Text.c_str());
        int Fit = Bare, Height = Button->Height();
        Button->TextFit(Fit, Height);
        return std::max({Bare, Beside + ButtonGauge()->Width(), Fit});
    };
    // A caption sits beside the picture, 4 pixels from it; a button without one has text alone.
    std::vector<TButton*> Row = {OKBtn, CancelBtn};
    auto Beside = [&](const TBitBtn* Button) { return Button->Glyph().empty() ? 2 * Margin : FLaid.ButtonWidth + 4; };
    std::vector<int> Widths = {Wide(OKBtn, FLaid.ButtonWidth, Beside(OKBtn)),
                               Wide(CancelBtn, FLaid.ButtonWidth, Beside(CancelBtn))};
    if (FExtraBtn && FExtraBtn->Visible()) {
        Row.push_back(FExtraBtn);
        Widths.push_back(Wide(FExtraBtn, FLaid.ButtonWidth, 2 * Margin));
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
    int Natural = std::max(FLaid.ClientWidth, RowWidth + 2 * Margin);
    // A long prompt widens the dialog up to a limit (and the screen) before it wraps.
    if (FPromptLabel && FPromptLabel->Visible()) {
        int Limit = std::max(Natural, PromptWidthLimit);
        if (const int Screenful = Screen->WorkAreaWidth(); Screenful > 0)
            Limit = std::max(Natural, std::min(Limit, Screenful - FrameWidth));
        Natural = std::max(Natural, std::min(Limit, FPromptLabel->NaturalWidth() + 2 * Margin));
    }
    const int Client = std::max(Natural, OuterWidth - FrameWidth);
    int Shift = 0;
    if (FPromptLabel && FPromptLabel->Visible()) {
        FPromptLabel->SetBounds(Margin, Margin, Client - 2 * Margin, FPromptLabel->Height());
        FPromptLabel->SetTextBuf(WholeText(FPromptLabel).c_str());  // wrapped again at its new width
        Shift = FPromptLabel->Height() + Margin;
    }
    const int NaturalHeight = FLaid.ClientHeight + Shift;
    const int ClientH = std::max(NaturalHeight, OuterHeight - FrameHeight);
    Stretch(Client - FLaid.ClientWidth, ClientH - NaturalHeight);
    const int Down = Shift + FStretchHeight;
    Panel1->SetBounds(Placed(FLaid.PanelLeft, Panel1->Width(), Client), FLaid.PanelTop + Shift, Panel1->Width(),
                      Panel1->Height());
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

void TSorvelBox::Stretch(int Width, int Height)
{
    const int DW = Width - FStretchWidth, DH = Height - FStretchHeight;
    if (DW == 0 && DH == 0) return;
    // Right to left the panel's controls are mirrored about its middle; growing from the middle,
    // or from the nearer edge, keeps them so. The rows below the grid stay centred under it,
    // a button beside the heading by its edge.
    const int Shift = Width / 2 - FStretchWidth / 2;
    const int Below = Calendar1->Top() + Calendar1->Height();
    for (int i = 0; i < Panel1->ControlCount(); ++i) {
        TControl* Control = Panel1->Controls(i);
        if (Control == Calendar1)
            Control->SetBounds(Control->Left(), Control->Top(), Control->Width() + DW, Control->Height() + DH);
        else if (Control == Label1)
            Control->SetWidth(Control->Width() + DW);
        else if (Control->Top() >= Below)
            Control->SetBounds(Control->Left() + Shift, Control->Top() + DH, Control->Width(), Control->Height());
        else if (RightOfMiddle(Control))
            Control->SetLeft(Control->Left() + DW);
    }
    Panel1->SetBounds(Panel1->Left(), Panel1->Top(), Panel1->Width() + DW, Panel1->Height() + DH);
    FStretchWidth = Width;
    FStretchHeight = Height;
}

void TSorvelBox::Place()
{
    const int W = Width(), H = Height();
    if (PlaceAtPointer) {
        int X = 0, Y = 0;
        Screen->CursorPos(X, Y);
        SetBounds(X - W / 2, Y - H / 2, W, H);
    } else if (PlaceLeft || PlaceTop) {
        auto Edge = [](std::optional<int> Pos, int Size, int Room, int Now) {
            if (!Pos) return Now;
            return *Pos < 0 ? Room - Size + *Pos : *Pos;
        };
        SetBounds(Edge(PlaceLeft, W, Screen->WorkAreaWidth(), Left()),
                  Edge(PlaceTop, H, Screen->WorkAreaHeight(), Top()), W, H);
    }
}

}  // namespace Sorvel
