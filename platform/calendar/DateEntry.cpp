#include "sorvel/calendar/DateEntry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "sorvel/calendar/CalendarView.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/ScreenReader.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

// CompleteDate in another calendar: the parts typed are that calendar's.
static TDateReading CompleteInCalendar(const TTypedDate& Typed, TCalendarSystem System, TDateTime Shown,
                                       TDateTime& Date)
{
    static const TDateTime Last = EncodeDate(9999, 12, 31);
    const TCalendarDay At = SplitDate(System, Shown);
    const int Year = Typed.Year.value_or(At.Year), Month = Typed.Month.value_or(At.Month);
    // A year whose Gregorian days all lie outside 1..9999.
    TDateTime First = 0, Final = 0;
    const int Gregorian = Year - YearOffset(System);
    if (GregorianMonths(System) ? Gregorian < 1 || Gregorian > 9999
                                : !TryEncodeDate(System, Year, 1, 1, First) || First > Last ||
                                      !TryEncodeDate(System, Year + 1, 1, 1, Final) || Final <= 1.0)
        return TDateReading::OutOfRange;
    if (Month < 1 || Month > MonthsInYear(System, Year)) return TDateReading::NoDate;
    const int Day = Typed.Day ? *Typed.Day : std::min(At.Day, DaysInMonth(System, Year, Month));
    TDateTime Found = 0;
    if (!TryEncodeDate(System, Year, Month, Day, Found)) return TDateReading::NoDate;
    if (Found < 1.0 || Found >= Last + 1.0) return TDateReading::OutOfRange;
    Date = Found;
    return TDateReading::Date;
}

TDateReading ReadTypedDate(const String& Text, const TLocale& Locale, bool DayFirst, TDateTime Shown, TDateTime& Date)
{
    const std::optional<TTypedDate> Typed =
        Locale.Empty() ? ReadDateText(Text, DayFirst ? TFieldOrder::DayMonthYear : TFieldOrder::MonthDayYear, true)
                       : Locale.ReadDate(Text);
    if (!Typed) return TDateReading::NoDate;
    return Locale.Calendar() == TCalendarSystem::Gregorian ? CompleteDate(*Typed, Shown, Date)
                                                           : CompleteInCalendar(*Typed, Locale.Calendar(), Shown, Date);
}

namespace {
// Enter and Esc are the entry's, not the form's default and cancel buttons'.
class TEntryBox final : public TGuarded<QLineEdit> {
public:
    using TGuarded::TGuarded;

    std::function<void()> OnEnter, OnEscape, OnLeft;
    // Drawn with a red frame: what it holds goes nowhere.
    bool Marked = false;

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        const bool Plain = !(Event->modifiers() & ~Qt::KeypadModifier);
        if (Plain && (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)) {
            Event->accept();
            if (OnEnter) OnEnter();
            return;
        }
        if (Plain && Event->key() == Qt::Key_Escape) {
            Event->accept();
            if (OnEscape) OnEscape();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    }

    // The focus leaving for another control drops the entry; a context menu or another window
    // taking it for a while does not.
    void focusOutEvent(QFocusEvent* Event) override
    {
        QLineEdit::focusOutEvent(Event);
        if (Event->reason() != Qt::PopupFocusReason && Event->reason() != Qt::ActiveWindowFocusReason && OnLeft)
            OnLeft();
    }

    void paintEvent(QPaintEvent* Event) override
    {
        QLineEdit::paintEvent(Event);
        if (!Marked) return;
        // Red reads on light and dark palettes alike.
        QPainter P(this);
        P.setPen(QPen(QColor(0xD0, 0x10, 0x10), 2));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

}  // namespace

struct TDateEntry::TImpl {
    QPointer<TCalendar> Calendar;
    QPointer<TControl> Over;
    QPointer<TCalendarView> View;
    QPointer<TEntryBox> Box;
    QPointer<QLabel> Note;  // the message under the entry
    bool Open = false;

    ~TImpl()
    {
        if (View) View->OnTyped = nullptr;
        delete Note.data();
        delete Box.data();
    }

    // The entry and its message in Parent, the grid's view or the heading's parent.
    void Build(TDateEntry* Entry, QWidget* Parent)
    {
        delete Box.data();
        delete Note.data();
        Box = new TEntryBox(Parent);
        Box->setMaxLength(int(MaxTextLength));
        Box->setAccessibleName(
            ToQ(Calendar->DateLocale().Translate("TDateEntry", QT_TRANSLATE_NOOP("TDateEntry", "Go to date"))));
        Box->OnEnter = [Entry] { Entry->Enter(); };
        Box->OnEscape = [Entry] { Entry->Close(true); };
        Box->OnLeft = [Entry] { Entry->Close(false); };
        QObject::connect(Box, &QLineEdit::textEdited, Box, [this, Entry](const QString& Now) {
            SafeCall([&] {
                // Backspace over the last character: as if nothing had been typed.
                if (Now.isEmpty())
                    Entry->Close(true);
                else
                    Unmark();
            });
        });
        // Tab goes on from the entry as from the grid, Shift+Tab back to the grid.
        QWidget::setTabOrder(View, Box);
        Note = new QLabel(Parent);
        Note->setWordWrap(true);
        Note->setFrameShape(QFrame::Box);
        Note->setMargin(2);
        Note->setAutoFillBackground(true);
        Note->setBackgroundRole(QPalette::ToolTipBase);
        Note->setForegroundRole(QPalette::ToolTipText);
        Note->hide();
    }

    // Framed in red, Message below it, told to a screen reader.
    void Mark(const QString& Message)
    {
        Box->Marked = true;
        Box->setAccessibleDescription(Message);
        Box->update();
        Note->setText(Message);
        Note->setGeometry(Box->x(), Box->y() + Box->height(), Box->width(), Note->heightForWidth(Box->width()));
        Note->show();
        Note->raise();
        // Also with no reader listening: it is rare, and the text stays in the window's tree for
        // one that asks later.
        if (TScreenReader* Reader = ScreenReader()) Reader->Announce(Box, Message);
    }

    void Unmark()
    {
        if (!Box->Marked) return;
        Box->Marked = false;
        Box->setAccessibleDescription(QString());
        Box->update();
        Note->hide();
    }
};

TDateEntry::TDateEntry(TComponent* AOwner) : TComponent(AOwner), F(std::make_unique<TImpl>()) {}

TDateEntry::~TDateEntry() = default;

TCalendar* TDateEntry::Calendar() const { return F->Calendar; }

void TDateEntry::SetCalendar(TCalendar* Value)
{
    if (F->View) F->View->OnTyped = nullptr;
    F->Calendar = Value;
    F->View = Value ? static_cast<TCalendarView*>(Value->Handle()) : nullptr;
    if (F->View)
        F->View->OnTyped = [this](const String& Text) {
            Open(Text);
            return true;
        };
}

TControl* TDateEntry::Over() const { return F->Over; }

void TDateEntry::SetOver(TControl* Value) { F->Over = Value; }

TDateReading TDateEntry::Read(const String& Text, TDateTime& Date) const
{
    if (!F->Calendar) return TDateReading::NoDate;
    const TDateReading Reading =
        ReadTypedDate(Text, F->Calendar->DateLocale(), FDayFirst, F->Calendar->CalendarDate(), Date);
    if (Reading == TDateReading::Date && !F->Calendar->WithinLimits(Date)) return TDateReading::OutOfLimits;
    return Reading;
}

String TDateEntry::Message(TDateReading Reading) const
{
    const char* Text = nullptr;
    switch (Reading) {
    case TDateReading::Date: return {};
    case TDateReading::NoDate: Text = QT_TRANSLATE_NOOP("TDateEntry", "Not a date; type it as 1960-03-14"); break;
    case TDateReading::OutOfRange:
        Text = QT_TRANSLATE_NOOP("TDateEntry", "Outside the calendar: years 1 to 9999");
        break;
    case TDateReading::OutOfLimits:
        Text = QT_TRANSLATE_NOOP("TDateEntry", "Outside the dates that can be picked");
        break;
    }
    return F->Calendar ? F->Calendar->DateLocale().Translate("TDateEntry", Text) : String(Text);
}

bool TDateEntry::IsOpen() const { return F->Open; }

void TDateEntry::Open(const String& Text)
{
    TCalendarView* View = F->View;
    if (!View) return;
    QWidget* Over = F->Over ? F->Over->Handle() : nullptr;
    QWidget* Parent = Over ? Over->parentWidget() : View;
    if (!F->Box || F->Box->parentWidget() != Parent) F->Build(this, Parent);
    TEntryBox* Box = F->Box;
    // Over the heading, as tall as an entry needs, centred on it; or over the weekday row.
    const QRect Place = Over ? Over->geometry() : View->CellRect(0, 0).united(View->CellRect(6, 0));
    Box->setFont(Over ? Over->font() : View->font());
    F->Note->setFont(View->font());
    const int Height = std::max(Place.height(), Box->sizeHint().height());
    Box->setGeometry(Place.x(), std::max(0, Place.center().y() - Height / 2), Place.width(), Height);
    F->Unmark();
    Box->setText(ToQ(Text));
    F->Open = true;
    Box->show();
    Box->raise();
    Box->setFocus(Qt::OtherFocusReason);
}

void TDateEntry::Enter()
{
    TDateTime Date = 0;
    const TDateReading Reading = Read(FromQ(F->Box->text()), Date);
    if (Reading != TDateReading::Date) return F->Mark(ToQ(Message(Reading)));
    // The date first, so that the grid takes the focus on its new day.
    F->Calendar->SetCalendarDate(Date);
    Close(true);
}

void TDateEntry::Close(bool ToGrid)
{
    if (!F->Open) return;
    F->Open = false;
    // The grid takes the focus before the entry hides, or Qt would hand it to the next control.
    if (ToGrid && F->View) F->View->setFocus(Qt::OtherFocusReason);
    if (F->Note) F->Note->hide();
    if (F->Box) F->Box->hide();
}

}  // namespace Sorvel
