// Scaled forms: a form designed at one text height drawn at a larger font in effect, and controls
// grown where their text would not fit.
#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "sorvel/forms/FormPrivate.h"
#include "sorvel/forms/FormScale.h"
#include "sorvel/forms/Forms.h"

namespace Sorvel {

int MulDiv(int Number, int Numerator, int Denominator)
{
    if (Denominator == 0) return 0;
    const long double Exact = (long double)Number * Numerator / Denominator;
    return int(std::clamp<long double>(std::round(Exact), INT_MIN, INT_MAX));
}

namespace {
std::optional<QFont>& DesktopFont()
{
    static auto& Font = *new std::optional<QFont>;
    return Font;
}
}  // namespace

void RememberDesktopFont(const QFont& Font) { DesktopFont() = Font; }

int TextHeightInEffect(QWidget* Window)
{
    int Height = QFontMetrics(QApplication::font()).height();
    if (DesktopFont()) Height = std::max(Height, QFontMetrics(*DesktopFont()).height());
    // A style sheet's font reaches the window once it is polished; without a sheet the window's
    // font is the form's own, the one the layout was designed at.
    if (Window && qApp && !qApp->styleSheet().isEmpty()) {
        Window->ensurePolished();
        Height = std::max(Height, QFontMetrics(Window->font()).height());
    }
    return Height;
}

void TControl::ChangeScale(int M, int D)
{
    const int L = Left(), T = Top();
    const int NewLeft = MulDiv(L, M, D), NewTop = MulDiv(T, M, D);
    SetBounds(NewLeft, NewTop, MulDiv(L + Width(), M, D) - NewLeft, MulDiv(T + Height(), M, D) - NewTop);
    if (!FParentFont && FFont) FFont->SetHeight(MulDiv(FFont->Height(), M, D));
}

void TControl::TextFit(int&, int&) {}

void TWinControl::ChangeScale(int M, int D)
{
    TControl::ChangeScale(M, D);
    const std::vector<TControl*> Children(FControls.begin(), FControls.end());
    for (TControl* Child : Children) Child->ChangeScale(M, D);
}

namespace {
// A control's place in its parent as the fit sees it: left to right in reading order.
struct TPlace {
    TControl* Control;
    int Left, Top, Width, Height;
};

// Control I of Places grew by Grow along one axis (S and Z pick its start and size): what starts at
// or beyond its far edge moves on, what reaches that edge or across it grows with it.
template <class Start, class Size> void Spread(std::vector<TPlace>& Places, size_t I, int Grow, Start S, Size Z)
{
    const int Edge = S(Places[I]) + Z(Places[I]);
    for (size_t J = 0; J < Places.size(); ++J) {
        TPlace& P = Places[J];
        if (J == I)
            Z(P) += Grow;
        else if (S(P) >= Edge)
            S(P) += Grow;
        else if (S(P) + Z(P) >= Edge)
            Z(P) += Grow;
    }
}
}  // namespace

void TWinControl::GrowToFit(int MaxWidth, int MaxHeight)
{
    auto* Form = qobject_cast<TForm*>(this);
    const int Room = Form ? Form->ClientWidth() : Width(), Depth = Form ? Form->ClientHeight() : Height();
    const bool Mirrored = ClientHandle() && ClientHandle()->isRightToLeft();
    std::vector<TPlace> Places;
    for (TControl* C : FControls) {
        if (!C->Visible()) continue;
        const int L = C->Left(), W = C->Width();
        Places.push_back({C, Mirrored ? Room - L - W : L, C->Top(), W, C->Height()});
    }
    if (Places.empty()) return;
    auto Extent = [&](int& Right, int& Bottom) {
        Right = Bottom = 0;
        for (const TPlace& P : Places) {
            Right = std::max(Right, P.Left + P.Width);
            Bottom = std::max(Bottom, P.Top + P.Height);
        }
    };
    int Right = 0, Bottom = 0;
    Extent(Right, Bottom);
    const std::vector<TPlace> Before = Places;
    auto Left = [](TPlace& P) -> int& { return P.Left; };
    auto Top = [](TPlace& P) -> int& { return P.Top; };
    auto Width = [](TPlace& P) -> int& { return P.Width; };
    auto Height = [](TPlace& P) -> int& { return P.Height; };
    for (size_t I = 0; I < Places.size(); ++I) {
        // What this control may still grow by is what each it holds may grow by.
        int NowRight = 0, NowBottom = 0;
        Extent(NowRight, NowBottom);
        const long long Wider = std::max(0LL, (long long)MaxWidth - Room - std::max(0, NowRight - Right));
        const long long Taller = std::max(0LL, (long long)MaxHeight - Depth - std::max(0, NowBottom - Bottom));
        TControl* C = Places[I].Control;
        const int Was = Places[I].Width, WasHeight = Places[I].Height;
        const int MostW = int(std::min<long long>(INT_MAX, Was + Wider));
        const int MostH = int(std::min<long long>(INT_MAX, WasHeight + Taller));
        int W = Was, H = WasHeight;
        if (auto* Win = qobject_cast<TWinControl*>(C)) {
            Win->GrowToFit(MostW, MostH);
            W = std::max(W, Win->Width());
            H = std::max(H, Win->Height());
        }
        C->TextFit(W, H);
        W = std::min(W, MostW);
        H = std::min(H, MostH);
        if (W > Was) Spread(Places, I, W - Was, Left, Width);
        if (H > WasHeight) Spread(Places, I, H - WasHeight, Top, Height);
    }
    int NewRight = 0, NewBottom = 0;
    Extent(NewRight, NewBottom);
    const int NewRoom = Room + std::max(0, NewRight - Right);
    int NewDepth = Depth + std::max(0, NewBottom - Bottom);
    // A form's menu bar may have grown into its client area (a style sheet's font): the form
    // still holds its controls.
    if (Form) NewDepth = std::max(NewDepth, std::min(NewBottom, MaxHeight));
    for (size_t I = 0; I < Places.size(); ++I) {
        const TPlace& P = Places[I];
        const TPlace& Was = Before[I];
        if (P.Left == Was.Left && P.Top == Was.Top && P.Width == Was.Width && P.Height == Was.Height &&
            (!Mirrored || NewRoom == Room))
            continue;
        P.Control->SetBounds(Mirrored ? NewRoom - P.Left - P.Width : P.Left, P.Top, P.Width, P.Height);
    }
    if (NewRoom == Room && NewDepth == Depth) return;
    if (Form) {
        Form->SetClientWidth(NewRoom);
        Form->SetClientHeight(NewDepth);
    } else {
        SetBounds(TControl::Left(), TControl::Top(), NewRoom, NewDepth);
    }
}

void TForm::ScaleBy(int M, int D)
{
    if (M <= 0 || D <= 0 || M == D) return;
    const int W = ClientWidth(), H = ClientHeight();
    // The form's font first: the controls that take it are scaled with it, the others by
    // themselves.
    Font()->SetHeight(MulDiv(Font()->Height(), M, D));
    std::vector<TControl*> Children;
    for (int i = 0; i < ControlCount(); ++i) Children.push_back(Controls(i));
    for (TControl* Child : Children) Child->ChangeScale(M, D);
    if (QWidget* Bar = d->Bar()) {
        QFont Scaled = Bar->font();
        if (Scaled.pixelSize() > 0)
            Scaled.setPixelSize(MulDiv(Scaled.pixelSize(), M, D));
        else
            Scaled.setPointSizeF(Scaled.pointSizeF() * M / D);
        Bar->setFont(Scaled);
    }
    SetClientWidth(MulDiv(W, M, D));
    SetClientHeight(MulDiv(H, M, D));
    FTextHeight = MulDiv(FTextHeight, M, D);
}

void TForm::ScaleToFontInEffect()
{
    if (!FScaled || FTextHeight <= 0 || !d->Window) return;
    // In eighths, so that the 8-pixel grid forms are laid out on lands on whole pixels; only ever
    // up: a smaller font leaves the designed pixels as they are.
    const int Eighths = TextHeightInEffect(d->Window) * 8 / FTextHeight;
    if (Eighths > 8) ScaleBy(Eighths, 8);
}

}  // namespace Sorvel
