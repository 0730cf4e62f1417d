#include "sorvel/calendar/CalendarView.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

#include "sorvel/forms/Colors.h"
#include "sorvel/forms/FontCache.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

namespace {
// A cell's text laid out as QPainter::drawText(QRect, Qt::AlignCenter, Text) lays it out: one
// line, its height the font's ascent and descent. Kept as the line's glyph runs, which a painter
// draws as they are, pixel for pixel as the line would draw but without laying it out again.
struct TCellText {
    QList<QGlyphRun> Runs;
    qreal Width = 0, Height = 0, LineAdvance = 0;
    int Advance = 0;  // as QFontMetrics gives it, to choose the weekday names' length
};

// The texts laid out in one font, at one resolution and in one direction, by their text.
using TCellTexts = std::unordered_map<String, std::unique_ptr<const TCellText>>;

struct TCellFontKey {
    QFont Font;
    int Dpi;
    Qt::LayoutDirection Direction;
    bool operator==(const TCellFontKey&) const = default;
};
size_t qHash(const TCellFontKey& K, size_t Seed) { return qHashMulti(Seed, K.Font, K.Dpi, int(K.Direction)); }

// Every grid of every dialog draws the same few dozen texts in the same font: each is laid out
// once. A paint finds its font's texts once and then each text by itself.
using TCellFonts = TFontCache<TCellFontKey, std::shared_ptr<TCellTexts>, 16>;

class TCellWriter {
public:
    TCellWriter(const QWidget* View, bool Bold)
    {
        // The font as a painter on the view resolves it.
        TCellFontKey Key{QFont(View->font(), View), View->logicalDpiY(), View->layoutDirection()};
        if (Bold) Key.Font.setBold(true);
        if (const auto* Found = TCellFonts::Find(Key))
            FTexts = *Found;
        else
            FTexts = TCellFonts::Insert(Key, std::make_shared<TCellTexts>());
        FFont = Key.Font;
        FDirection = Key.Direction;
    }

    const TCellText& operator()(const String& Text)
    {
        if (const auto Found = FTexts->find(Text); Found != FTexts->end()) return *Found->second;
        if (FTexts->size() >= 512) FTexts->clear();
        auto T = std::make_unique<TCellText>();
        const QString Shown = ToQ(Text);
        QTextLayout Layout(Shown, FFont);
        QTextOption Option;
        Option.setWrapMode(QTextOption::ManualWrap);
        Option.setTextDirection(FDirection);
        Layout.setTextOption(Option);
        Layout.beginLayout();
        QTextLine Line = Layout.createLine();
        if (Line.isValid()) {
            Line.setLineWidth(0x01000000);
            Line.setPosition(QPointF(0, 0));
            T->Width = Line.naturalTextWidth();
            T->Height = Line.ascent() + Line.descent();  // QTextLine::height() rounds up
            T->LineAdvance = Line.horizontalAdvance();
        }
        Layout.endLayout();
        if (Line.isValid()) T->Runs = Line.glyphRuns();
        T->Advance = QFontMetrics(FFont).horizontalAdvance(Shown);
        return *FTexts->emplace(Text, std::move(T)).first->second;
    }

private:
    std::shared_ptr<TCellTexts> FTexts;  // kept while painting, even if the cache lets it go
    QFont FFont;
    Qt::LayoutDirection FDirection;
};

// Where drawText(R, Qt::AlignCenter, ...) puts the line, and its clip when the text's box does
// not fit the cell, so that the cells look as they did when each was laid out anew.
void DrawCentred(QPainter& P, const QRect& R, const TCellText& T)
{
    if (T.Runs.isEmpty()) return;
    const qreal YOff = (R.height() - T.Height) / 2;
    const QRectF Box(R.x() + (R.width() - T.Width) / 2, R.y() + YOff, T.Width, T.Height);
    const bool Clip = !QRectF(R).contains(Box);
    if (Clip) {
        P.save();
        P.setClipRect(R, Qt::IntersectClip);
    }
    const QPointF At(R.x() + (R.width() - T.LineAdvance) / 2, R.y() + YOff);
    for (const QGlyphRun& Run : T.Runs) P.drawGlyphRun(At, Run);
    if (Clip) P.restore();
}
}  // namespace

namespace {
// A fixed cell: button face with a raised bevel.
void PaintFixed(QPainter& P, const QRect& R, const QPalette& Pal)
{
    // The bevel's lines as one-pixel fills, which cost a tenth of drawn lines.
    P.fillRect(R, Pal.color(QPalette::Button));
    const QColor Light = Pal.color(QPalette::Light), Dark = Pal.color(QPalette::Dark);
    P.fillRect(R.left(), R.top(), R.width(), 1, Light);
    P.fillRect(R.left(), R.top(), 1, R.height(), Light);
    P.fillRect(R.left(), R.bottom(), R.width(), 1, Dark);
    P.fillRect(R.right(), R.top(), 1, R.height(), Dark);
}

// A one-pixel grid line in whole device pixels: at 1.5 x a logical pixel covers a device pixel
// and a half, which a fill rounds to one or two by where it falls.
QRectF GridLine(const QRect& Line, qreal Ratio)
{
    auto Snap = [Ratio](int From, int Length) {
        const qreal Start = From * Ratio, Span = Length * Ratio;
        if (Length != 1)
            return std::pair(std::round(Start) / Ratio, (std::round(Start + Span) - std::round(Start)) / Ratio);
        const qreal Width = std::max<qreal>(1, std::floor(Ratio));
        return std::pair(std::round(Start + (Span - Width) / 2) / Ratio, Width / Ratio);
    };
    const auto [X, W] = Snap(Line.x(), Line.width());
    const auto [Y, H] = Snap(Line.y(), Line.height());
    return {X, Y, W, H};
}

// The flat look's selection, today's ring and the focus: the cell's rectangle inset, no wider
// than twice its height (a stretched grid keeps round shapes), its corners rounded by a quarter of
// its height.
QRectF Rounded(const QRect& R, qreal Inset)
{
    const int Wide = std::min(R.width(), 2 * R.height());
    const QRectF Shape(R.x() + (R.width() - Wide) / 2, R.y(), Wide, R.height());
    return Shape.adjusted(Inset, Inset, -Inset, -Inset);
}

void FillRounded(QPainter& P, const QRect& R, const QColor& Colour)
{
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(Colour);
    P.drawRoundedRect(Rounded(R, 1), R.height() / 4.0, R.height() / 4.0);
    P.restore();
}

void Ring(QPainter& P, const QRect& R, const QColor& Colour, qreal Width = 2, qreal Inset = 2)
{
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Colour, Width));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(Rounded(R, Inset), R.height() / 4.0 - Inset / 2, R.height() / 4.0 - Inset / 2);
    P.restore();
}

QColor Mixed(const QColor& A, const QColor& B, double Part)
{
    return QColor::fromRgbF(float(A.redF() * Part + B.redF() * (1 - Part)),
                            float(A.greenF() * Part + B.greenF() * (1 - Part)),
                            float(A.blueF() * Part + B.blueF() * (1 - Part)));
}
}  // namespace

void TCalendarView::PaintWeekNumbers(QPainter& P) const
{
    const QPalette& Pal = palette();
    for (int Row = 0; Row < TCalendarGrid::RowCount; ++Row) {
        const QRect R = CellRect(-1, Row);
        if (!FFlat) PaintFixed(P, R, Pal);
        const int Week = FGrid.WeekForRow(Row);
        if (!Week) continue;
        P.setPen(FFlat ? Mixed(Pal.color(QPalette::Text), Pal.color(QPalette::Base), 0.75)
                       : Pal.color(QPalette::ButtonText));
        P.drawText(R, Qt::AlignCenter, ToQ(FLocale.NumberText(Week)));
    }
}

void TCalendarView::paintEvent(QPaintEvent* Event)
{
    QPainter P(this);
    Paint(P, Event->region(), true);
}

// The heading row (the weekday names on raised cells, and the week numbers' corner) looks the
// same in every grid of one size, font, palette, locale and direction: drawn once into a pixmap
// kept for the process, it is copied from there when a paint covers the whole row.
namespace {
struct THeadingKey {
    TCellFontKey Font;
    QSize Size;
    qreal Ratio;
    int Week;  // the heading's own week number, when the week numbers are shown; else -1
    bool Flat;
    std::array<QRgb, 6> Colours;
    std::array<String, TCalendarGrid::ColCount> Names;
    bool operator==(const THeadingKey&) const = default;
};
size_t qHash(const THeadingKey& K, size_t Seed)
{
    Seed = qHashMulti(Seed, qHash(K.Font, Seed), K.Size, K.Ratio, K.Week, K.Flat, std::hash<String>()(K.Names[1]));
    return qHashRange(K.Colours.begin(), K.Colours.end(), Seed);
}
using THeadings = TFontCache<THeadingKey, QPixmap, 16>;
}  // namespace

void TCalendarView::PaintKeptHeading(QPainter& P, QSize Size, const QPalette& Pal, const TDayNames& Names)
{
    THeadingKey Key{{QFont(font(), this), logicalDpiY(), layoutDirection()},
                    Size,
                    devicePixelRatioF(),
                    FShowWeekNumbers ? FGrid.WeekForRow(0) : -1,
                    FFlat,
                    {Pal.color(QPalette::Base).rgba(), Pal.color(QPalette::Button).rgba(),
                     Pal.color(QPalette::Light).rgba(), Pal.color(QPalette::Dark).rgba(),
                     Pal.color(QPalette::ButtonText).rgba(), Pal.color(QPalette::Text).rgba()},
                    Names};
    const QPixmap* Heading = THeadings::Find(Key);
    if (!Heading) {
        QPixmap Drawn(Key.Size * Key.Ratio);
        Drawn.setDevicePixelRatio(Key.Ratio);
        QPainter Into(&Drawn);
        Paint(Into, QRegion(QRect(QPoint(0, 0), Key.Size)), false);
        Into.end();
        Heading = &THeadings::Insert(std::move(Key), std::move(Drawn));
    }
    P.drawPixmap(0, 0, *Heading);
}

void TCalendarView::Paint(QPainter& P, const QRegion& Region, bool KeptHeading)
{
    const TCalendarGrid& Grid = FGrid;
    const QPalette& Pal = palette();
    P.fillRect(rect(), Pal.color(QPalette::Base));
    P.setFont(font());

    // The grid lines: a 1-pixel gap between neighbouring cells, filled a quarter of the way from
    // the field to its text (silver on white).
    const QColor Field = Pal.color(QPalette::Base), Ink = Pal.color(QPalette::Text);
    auto Quarter = [](int T, int B) { return (T * 63 + B * 192 + 127) / 255; };
    const QColor LineColor(Quarter(Ink.red(), Field.red()), Quarter(Ink.green(), Field.green()),
                           Quarter(Ink.blue(), Field.blue()));
    const qreal Ratio = P.device()->devicePixelRatio();
    const int W = ColWidth(), H = RowHeight(), Cols = Columns(), First = TCalendarGrid::ColCount - Cols;
    const int Right = Cols * (W + 1) - 1, Bottom = TCalendarGrid::RowCount * (H + 1) - 1;
    const int Start = isRightToLeft() ? width() - Right : 0;
    if (!FFlat) {
        for (int i = First + 1; i < TCalendarGrid::ColCount; ++i)
            P.fillRect(GridLine(QRect(CellRect(i, 0).x() + (isRightToLeft() ? W : -1), 0, 1, Bottom), Ratio),
                       LineColor);
        for (int i = 1; i < TCalendarGrid::RowCount; ++i)
            P.fillRect(GridLine(QRect(Start, i * (H + 1) - 1, Right, 1), Ratio), LineColor);
    }
    if (FShowWeekNumbers) PaintWeekNumbers(P);

    TCellWriter Plain(this, false);
    std::optional<TCellWriter> Bold;
    const TDayNames Names = HeadingNames(W - 2, [&](const String& Text) { return Plain(Text).Advance; });
    const QRect Heading(0, 0, width(), H);
    const bool HeadingDone = KeptHeading && Region.rectCount() == 1 && Region.boundingRect().contains(Heading);
    if (HeadingDone) PaintKeptHeading(P, Heading.size(), Pal, Names);

    // The control's font colour reaches the palette through FontChanged.
    const QColor TextColor = Pal.color(QPalette::Text);
    int CurCol = -1, CurRow = -1;
    Grid.CellForDay(Grid.ShownDay(), CurCol, CurRow);

    for (int Row = 0; Row < TCalendarGrid::RowCount; ++Row)
        for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col) {
            const QRect R = CellRect(Col, Row);
            if (R.isEmpty() || (Row == 0 && HeadingDone) || !Region.intersects(R)) continue;
            QColor Ink = TextColor;
            const TDateTime Day = Grid.CellDate(Col, Row);
            const bool Current = Col == CurCol && Row == CurRow;
            if (Row == 0 && FFlat) {
                // The names a little softer than the days, still well above 4.5 : 1.
                Ink = Mixed(TextColor, Pal.color(QPalette::Base), 0.75);
            } else if (Row == 0) {
                Ink = Pal.color(QPalette::ButtonText);
                PaintFixed(P, R, Pal);
            } else if (Current) {
                if (FFlat)
                    FillRounded(P, R, Pal.color(QPalette::Highlight));
                else
                    P.fillRect(R, Pal.color(QPalette::Highlight));
                Ink = Pal.color(QPalette::HighlightedText);
                // A palette's own selection pair may read poorly (Qt's default one is 3.5 : 1):
                // the day then takes black or white, whichever reads better on the highlight.
                const QColor Back = Pal.color(QPalette::Highlight);
                if (ContrastRatio(Ink, Back) < ReadableContrast)
                    Ink = ContrastRatio(Qt::black, Back) >= ContrastRatio(Qt::white, Back) ? Qt::black : Qt::white;
            }
            const String Text = Row == 0 ? Names[size_t(Col)] : CellText(Col, Row, TDayNameForm::Short);
            if (Text.empty()) continue;
            // An unavailable day: fainter (still above 4.5 : 1 on the default field) with a corner
            // cut off, so that it does not rest on its colour alone. Nothing crosses the digit: a
            // struck "١" reads as "+", a struck "٨" as "A".
            const bool Unavailable = Day != 0 && !Grid.Available(Day);
            if (Unavailable && !Current) Ink = Mixed(Ink, Pal.color(QPalette::Base), 0.6);
            // A marked day in bold with a dot in its corner, both in the cell's own ink.
            const bool Marked = Day != 0 && Grid.MarkOf(Day);
            if (P.pen().style() != Qt::SolidLine || P.pen().color() != Ink) P.setPen(Ink);
            if (Marked && !Bold) Bold.emplace(this, true);
            const TCellText& Laid = Marked ? (*Bold)(Text) : Plain(Text);
            DrawCentred(P, R, Laid);
            if (Unavailable) {
                // The lower corner on the line's starting side, away from a marked day's dot.
                const int Side = std::max(4, std::min(W, H) / 3);
                const int X = isRightToLeft() ? R.right() + 1 : R.left(), Dir = isRightToLeft() ? -1 : 1;
                const QPoint Corner[3] = {
                    {X, R.bottom() + 1}, {X, R.bottom() + 1 - Side}, {X + Dir * Side, R.bottom() + 1}};
                P.setPen(Qt::NoPen);
                P.setBrush(Ink);
                P.drawPolygon(Corner, 3);
                P.setBrush(Qt::NoBrush);
                P.setPen(Ink);
            }
            if (Marked) {
                const int Dot = std::max(3, H / 5);
                P.setPen(Qt::NoPen);
                P.setBrush(Ink);
                P.drawEllipse(QRect(isRightToLeft() ? R.left() + 2 : R.right() - Dot - 1, R.top() + 2, Dot, Dot));
                P.setBrush(Qt::NoBrush);
            }
            // Today's day outlined, whatever day is selected.
            if (Day != 0 && Day == Grid.Today()) {
                P.setPen(QPen(Current ? Ink : Pal.color(QPalette::Highlight), 1));
                P.setBrush(Qt::NoBrush);
                if (FFlat)
                    Ring(P, R, Current ? Ink : Pal.color(QPalette::Highlight));
                else
                    P.drawRect(R.adjusted(0, 0, -1, -1));
            }
        }

    if (hasFocus() && CurRow > 0 && FFlat) {
        // Flat, a thin ring inside the selection shows where the keys will act.
        Ring(P, CellRect(CurCol, CurRow), Pal.color(QPalette::HighlightedText), 1, 3.5);
    } else if (hasFocus() && CurRow > 0) {
        // A dotted frame inside the selected cell shows where the keys will act.
        P.setPen(QPen(Pal.color(QPalette::HighlightedText), 1, Qt::DotLine));
        P.setBrush(Qt::NoBrush);
        P.drawRect(CellRect(CurCol, CurRow).adjusted(1, 1, -2, -2));
    }
}

}  // namespace Sorvel
