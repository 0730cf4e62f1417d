// The calendar's texts whole in whatever font it is given: the weekday names shortened, the grid
// grown where even those or the day numbers would not fit.
#include <QFontMetrics>
#include <algorithm>

#include "sorvel/calendar/Calendar.h"
#include "sorvel/calendar/CalendarView.h"
#include "sorvel/forms/FontCache.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

TCalendarView::TDayNames TCalendarView::HeadingNames(int Room, const std::function<int(const String&)>& Advance) const
{
    TDayNames Short, Narrow;
    bool Fit = true;
    for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col) {
        Short[size_t(Col)] = CellText(Col, 0, TDayNameForm::Short);
        Fit = Fit && Advance(Short[size_t(Col)]) <= Room;
    }
    if (Fit) return Short;
    // A locale's narrow names are already never two alike; the grid's own English names have no
    // narrow form: their first letters, made distinct the same way.
    for (int Col = 0; Col < TCalendarGrid::ColCount; ++Col)
        Narrow[size_t(Col)] =
            FLocale.Empty() ? FromQ(ToQ(Short[size_t(Col)]).left(1)) : CellText(Col, 0, TDayNameForm::Narrow);
    return FLocale.Empty() ? DistinctDayNames(Narrow, Short, Short) : Narrow;
}

namespace {
struct TCellFitKey {
    QFont Font;
    int Dpi;
    String Locale;
    bool operator==(const TCellFitKey&) const = default;
};
size_t qHash(const TCellFitKey& K, size_t Seed)
{
    return qHashMulti(Seed, K.Font, K.Dpi, QByteArrayView(K.Locale.data(), qsizetype(K.Locale.size())));
}
// Every dialog measures the same names and numbers in the same font as it shows.
using TCellFits = TFontCache<TCellFitKey, QSize, 16>;
}  // namespace

QSize TCalendarView::CellFit() const
{
    TCellFitKey Key{QFont(font(), this), logicalDpiY(), FLocale.Name()};
    if (const QSize* Found = TCellFits::Find(Key)) return *Found;
    const QFontMetrics Metrics(Key.Font);
    auto Advance = [&](const String& Text) { return Metrics.horizontalAdvance(ToQ(Text)); };
    int Widest = 0;
    // The names that the narrowest cells fall back on.
    for (const String& Name : HeadingNames(0, Advance)) Widest = std::max(Widest, Advance(Name));
    for (int Day = 1; Day <= 31; ++Day)
        Widest = std::max(Widest, Advance(FLocale.Empty() ? IntToStr(Day) : FLocale.NumberText(Day)));
    // A cell's text keeps a pixel clear of either side, as the names are chosen.
    return TCellFits::Insert(std::move(Key), QSize(Widest + 2, Metrics.height()));
}

void TCalendar::TextFit(int& AWidth, int& AHeight)
{
    auto* View = static_cast<TCalendarView*>(Handle());
    if (!View) return;
    View->ensurePolished();
    const QSize Cell = View->CellFit();
    const int Lines = TCalendarView::GridLineWidth;
    if (View->ColWidth() < Cell.width()) AWidth = std::max(AWidth, View->Columns() * (Cell.width() + Lines) - Lines);
    if (View->RowHeight() < Cell.height())
        AHeight = std::max(AHeight, TCalendarGrid::RowCount * (Cell.height() + Lines) - Lines);
}

}  // namespace Sorvel
