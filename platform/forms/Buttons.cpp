#include "sorvel/forms/Buttons.h"

#include "sorvel/core/Setters.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <cmath>

#include "sorvel/forms/Fonts.h"
#include "sorvel/forms/Glyphs.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

namespace {
// The colour of the face the style draws, which a glyph must read on: a style shades the
// palette's button colour (Fusion lightens it, and tints a default button). Sampled at the
// middle of a bevel drawn once for each look.
QColor FaceColor(const QStyleOptionButton& Option, const QWidget* Button)
{
    static QHash<QString, QRgb> Sampled;
    const QString Key = QStringLiteral("%1-%2-%3-%4-%5x%6")
                            .arg(quintptr(Button->style()))
                            .arg(int(Option.state))
                            .arg(int(Option.features))
                            .arg(Option.palette.cacheKey())
                            .arg(Option.rect.width())
                            .arg(Option.rect.height());
    if (const auto Found = Sampled.constFind(Key); Found != Sampled.cend()) return QColor::fromRgb(*Found);
    QImage Image(Option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(Option.palette.color(QPalette::Button));
    QPainter P(&Image);
    QStyleOptionButton At = Option;
    At.rect = Image.rect();
    Button->style()->drawControl(QStyle::CE_PushButtonBevel, &At, &P, Button);
    P.end();
    if (Sampled.size() >= 256) Sampled.clear();
    return QColor::fromRgb(*Sampled.insert(Key, Image.pixel(Image.rect().center())));
}
}  // namespace

// Draws itself: the style's bevel, the picture with its background showing the face, the caption.
class TBitBtnWidget : public TGuarded<QPushButton> {
public:
    TBitBtnWidget(TBitBtn* Control, QWidget* Parent) : TGuarded<QPushButton>(Parent), FControl(Control) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        QStyleOptionButton Option;
        initStyleOption(&Option);
        Option.text.clear();
        Option.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &P, this);

        const TBitmap& Bitmap = FControl->FGlyph;
        const int Count = FControl->FNumGlyphs;
        const qreal Ratio = devicePixelRatioF();
        QPixmap Glyph;
        if (!Bitmap.Vector().isEmpty()) {
            QPalette Pal = palette();
            Pal.setColor(QPalette::Button, FaceColor(Option, this));
            // Drawn at the density it covers: the screen's, times the form's scale.
            Glyph = VectorGlyph(Bitmap, Count, isEnabled(), Ratio * FControl->FScaleM / FControl->FScaleD, Pal);
        } else if (!Bitmap.Empty()) {
            if (isEnabled())
                Glyph = Bitmap.Glyph(Count, 0);
            else if (Count >= 2)
                Glyph = Bitmap.Glyph(Count, 1);
            else
                Glyph = style()->generatedIconPixmap(QIcon::Disabled, Bitmap.Glyph(Count, 0), &Option);
        }
        const int Flags = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
        const QSize GlyphSize =
            FControl->GlyphSize(Glyph.isNull() ? QSize() : QSize(Bitmap.Width() / std::max(Count, 1), Bitmap.Height()));
        const int GlyphWidth = GlyphSize.width();
        // The button's own text is whole, for a screen reader; what does not fit is cut short.
        const int Room = width() - GlyphWidth - (GlyphWidth ? std::max(FControl->FSpacing, 0) : 0) -
                         2 * std::max(FControl->FMargin, 4);
        const QString Caption = ElidedCaption(fontMetrics(), text(), Room);
        const int TextWidth = Caption.isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, Caption).width();

        int Margin = FControl->FMargin;
        int Spacing = GlyphWidth == 0 || TextWidth == 0 ? 0 : FControl->FSpacing;
        if (Margin < 0) {
            if (Spacing < 0) {
                Margin = Spacing = (width() - GlyphWidth - TextWidth) / 3;
            } else {
                Margin = (width() - GlyphWidth - Spacing - TextWidth + 1) / 2;
            }
        } else if (Spacing < 0) {
            Spacing = (width() - Margin - GlyphWidth - TextWidth) / 2;
        }

        // A pressed button's face moves one pixel down and right.
        const int Shift = isDown() ? 1 : 0;
        // A bitmap with no vector form is enlarged pixel for pixel on a high-dpi screen, its edges
        // kept sharp, whatever hints the style left on the painter. A vector glyph is drawn at
        // the screen's density, at a whole device pixel so that it is copied as it is.
        P.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!Glyph.isNull()) {
            auto Snapped = [Ratio](int Logical) { return std::round(Logical * Ratio) / Ratio; };
            const QPointF At(Snapped(Margin + Shift), Snapped((height() - GlyphSize.height()) / 2 + Shift));
            P.drawPixmap(QRectF(At, QSizeF(GlyphSize)), Glyph, QRectF(Glyph.rect()));
        }
        if (TextWidth > 0) {
            const QRect TextRect(Margin + GlyphWidth + Spacing + Shift, Shift, TextWidth, height());
            style()->drawItemText(&P, TextRect, Flags, palette(), isEnabled(), Caption, QPalette::ButtonText);
        }
        if (hasFocus()) {
            QStyleOptionFocusRect Focus;
            Focus.initFrom(this);
            Focus.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &P, this);
        }
    }

private:
    TBitBtn* FControl;
};

namespace {
struct TKindLook {
    const char* Caption;
    const char* Glyph;
    int NumGlyphs;
    TModalResult ModalResult;
    bool Default;
    bool Cancel;
};

// Indexed by TBitBtnKind. Only the OK kind has a picture of its own.
const TKindLook KindLooks[] = {
    {"", "", 1, mrNone, false, false},            // bkCustom
    {"OK", "okcheck.bmp", 2, mrOk, true, false},  // bkOK
    {"Cancel", "", 1, mrCancel, false, true},     // bkCancel
    {"&Help", "", 1, mrNone, false, false},       // bkHelp
    {"&Yes", "", 1, mrYes, true, false},          // bkYes
    {"&No", "", 1, mrNo, false, true},            // bkNo
    {"&Close", "", 1, mrNone, false, false},      // bkClose
    {"Abort", "", 1, mrAbort, false, false},      // bkAbort
    {"&Retry", "", 1, mrRetry, false, false},     // bkRetry
    {"&Ignore", "", 1, mrIgnore, false, false},   // bkIgnore
    {"&All", "", 1, mrAll, false, false},         // bkAll
};
}  // namespace

// The widget is created as an argument to the base constructor, before TButton and the fields here
// exist, so its constructor must not use the control it is given.
TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner, new TBitBtnWidget(this, ParentWidgetOfNew())) {}

void TBitBtn::SetGlyph(const String& Value)
{
    SetterBoundary([&] {
        // Loaded first: if that throws, the old name stays and no repaint is asked for.
        FGlyph.LoadFromResourceName(Value);
        FGlyphName = Value;
        Changed();
    });
}

void TBitBtn::SetNumGlyphs(int Value)
{
    FNumGlyphs = std::clamp(Value, 1, 4);
    Changed();
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    FKind = Value;
    // The kind is kept even when nothing else follows from it. The cast makes a negative value
    // huge, so one comparison catches both ends outside the table.
    if (Value == bkCustom || size_t(Value) >= std::size(KindLooks)) return;
    const TKindLook& Look = KindLooks[Value];
    SetCaption(Look.Caption);
    // When called from code, a refusal here leaves at once, with kind and caption already changed.
    // Under WriteProperty the boundary in SetGlyph keeps the exception, and the steps below still
    // run.
    SetGlyph(Look.Glyph);
    SetNumGlyphs(Look.NumGlyphs);
    SetModalResult(Look.ModalResult);
    SetDefault(Look.Default);
    SetCancel(Look.Cancel);
}

void TBitBtn::SetMargin(int Value)
{
    FMargin = Value;
    Changed();
}

void TBitBtn::SetSpacing(int Value)
{
    FSpacing = Value;
    Changed();
}

QSize TBitBtn::GlyphSize(QSize Designed) const
{
    if (Designed.isEmpty()) return {};
    return {MulDiv(Designed.width(), FScaleM, FScaleD), MulDiv(Designed.height(), FScaleM, FScaleD)};
}

void TBitBtn::ChangeScale(int M, int D)
{
    TButton::ChangeScale(M, D);
    FScaleM *= M;
    FScaleD *= D;
    if (FMargin > 0) FMargin = MulDiv(FMargin, M, D);
    if (FSpacing > 0) FSpacing = MulDiv(FSpacing, M, D);
    Changed();
}

void TBitBtn::TextFit(int& AWidth, int& AHeight)
{
    QWidget* W = Handle();
    if (!W) return;
    W->ensurePolished();
    const QSize Glyph =
        GlyphSize(FGlyph.Empty() ? QSize() : QSize(FGlyph.Width() / std::max(FNumGlyphs, 1), FGlyph.Height()));
    const QString Text = static_cast<QPushButton*>(W)->text();
    const QSize Words = Text.isEmpty() ? QSize() : W->fontMetrics().size(Qt::TextShowMnemonic, Text);
    // As the button lays itself out when it paints: margins of at least 4 pixels either side.
    const int Between = Glyph.isEmpty() || Words.isEmpty() ? 0 : std::max(FSpacing, 0);
    AWidth = std::max(AWidth, Glyph.width() + Between + Words.width() + 2 * std::max(FMargin, 4));
    AHeight = std::max(AHeight, std::max(Glyph.height(), Words.height()) + 4);
}

void TBitBtn::Changed()
{
    // update() schedules a paint for later, so the several changes of SetKind can end in one.
    if (Handle()) Handle()->update();
}

}  // namespace Sorvel
