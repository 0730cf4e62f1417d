#include "sorvel/forms/ExtCtrls.h"

#include "sorvel/core/Setters.h"

#include <QPainter>
#include <QWidget>

#include "sorvel/forms/Glyphs.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

namespace {
// Width rings of a 3D frame around R, which shrinks to what is left inside. The top-left colour
// takes the top row and the left column, the bottom-right colour the right column and the
// bottom row, each corner going to the line that reaches it first in that order.
void Frame3D(QPainter& P, QRect& R, const QColor& TopLeft, const QColor& BottomRight, int Width)
{
    // Stops once nothing is left of R, so a bevel wider than half the panel ends in the middle.
    // For a 10 by 10 R at 0, 0 the first ring takes rows and columns 0 and 9 and leaves 8 by 8 at
    // 1, 1.
    for (int i = 0; i < Width && R.width() > 0 && R.height() > 0; ++i) {
        P.fillRect(QRect(R.left(), R.top(), R.width() - 1, 1), TopLeft);
        P.fillRect(QRect(R.left(), R.top() + 1, 1, R.height() - 1), TopLeft);
        P.fillRect(QRect(R.right(), R.top(), 1, R.height()), BottomRight);
        P.fillRect(QRect(R.left() + 1, R.bottom(), R.width() - 2, 1), BottomRight);
        R.adjust(1, 1, -1, -1);
    }
}
}  // namespace

class TPanelWidget : public TGuarded<QWidget> {
public:
    TPanelWidget(TPanel* Control, QWidget* Parent) : TGuarded<QWidget>(Parent), FControl(Control)
    {
        // Qt fills the background before paintEvent runs, which therefore adds only the bevels and
        // the caption.
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        QRect R = rect();
        const QColor Light = palette().color(QPalette::Light);
        const QColor Dark = palette().color(QPalette::Dark);
        const auto Bevel = [&](TBevelCut Cut) {
            if (Cut == bvRaised) Frame3D(P, R, Light, Dark, FControl->FBevelWidth);
            if (Cut == bvLowered) Frame3D(P, R, Dark, Light, FControl->FBevelWidth);
        };
        // The outer bevel shrinks R, so the inner one starts where it ended and the caption is
        // centred in what both leave. With both cut at width 2, a 100 by 40 panel leaves 92 by 32;
        // bvNone leaves R as it is.
        Bevel(FControl->FBevelOuter);
        Bevel(FControl->FBevelInner);
        if (!FControl->FCaption.empty()) {
            P.setPen(palette().color(QPalette::WindowText));
            P.drawText(R, Qt::AlignCenter | Qt::TextSingleLine, ToQ(FControl->FCaption));
        }
    }

private:
    TPanel* FControl;
};

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) { SetHandle(new TPanelWidget(this, ParentWidgetOfNew())); }

void TPanel::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    if (Handle()) Handle()->update();
}

void TPanel::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    if (Handle()) Handle()->update();
}

void TPanel::SetBevelWidth(int Value)
{
    FBevelWidth = std::max(1, Value);
    if (Handle()) Handle()->update();
}

void TPanel::SetCaption(const String& Value)
{
    FCaption = ShortText(Value);
    if (Handle()) Handle()->update();
}

// TImage

// Draws the picture itself: a stretched picture is scaled pixel for pixel, without smoothing.
// On a screen that is not at one pixel per pixel, a picture with a vector form is drawn from it.
class TImageWidget : public TGuarded<QWidget> {
public:
    TImageWidget(TImage* Control, QWidget* Parent) : TGuarded<QWidget>(Parent), FControl(Control) {}
    QPixmap Picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (Picture.isNull()) return;
        QPainter P(this);
        const TBitmap& Bitmap = FControl->Bitmap();
        const QSize Size = FControl->Stretch() ? size() : QSize(Bitmap.Width(), Bitmap.Height());
        const qreal Ratio = devicePixelRatioF();
        if (Ratio != 1.0)
            if (const QPixmap Vector = VectorPicture(Bitmap, Size, Ratio, FControl->Transparent()); !Vector.isNull()) {
                P.drawPixmap(0, 0, Vector);
                return;
            }
        P.setRenderHint(QPainter::SmoothPixmapTransform, false);  // also at a high-dpi scale
        if (FControl->Stretch())
            P.drawPixmap(rect(), Picture);
        else
            P.drawPixmap(QRect(0, 0, MulDiv(Picture.width(), FControl->FScaleM, FControl->FScaleD),
                               MulDiv(Picture.height(), FControl->FScaleM, FControl->FScaleD)),
                         Picture);
    }

private:
    TImage* FControl;
};

TImage::TImage(TComponent* AOwner) : TControl(AOwner) { SetHandle(new TImageWidget(this, ParentWidgetOfNew())); }

void TImage::SetPicture(const String& Value)
{
    SetterBoundary([&] {
        // Loaded before the name is stored: when this throws, FPictureName keeps the old name and
        // Changed does not run.
        FBitmap.LoadFromResourceName(Value);
        FPictureName = Value;
        Changed();
    });
}

void TImage::SetAutoSize(bool Value)
{
    // Turning it off leaves the control at the size the picture gave it, as no earlier size is
    // kept.
    FAutoSize = Value;
    Changed();
}

void TImage::SetStretch(bool Value)
{
    FStretch = Value;
    Changed();
}

void TImage::SetTransparent(bool Value)
{
    FTransparent = Value;
    Changed();
}

void TImage::Changed()
{
    auto* Widget = static_cast<TImageWidget*>(Handle());
    if (!Widget) return;
    if (FBitmap.Empty())
        Widget->Picture = QPixmap();
    else
        Widget->Picture = FTransparent ? FBitmap.Transparent() : QPixmap::fromImage(FBitmap.Image());
    if (FAutoSize && !FBitmap.Empty() && !UpdatesHeld())
        SetBounds(Left(), Top(), MulDiv(FBitmap.Width(), FScaleM, FScaleD), MulDiv(FBitmap.Height(), FScaleM, FScaleD));
    Widget->update();
}

void TImage::ChangeScale(int M, int D)
{
    TControl::ChangeScale(M, D);
    FScaleM *= M;
    FScaleD *= D;
    Changed();
}

void TImage::Loaded()
{
    TControl::Loaded();
    Changed();
}

}  // namespace Sorvel
