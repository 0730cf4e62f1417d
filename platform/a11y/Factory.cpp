#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/a11y/CalendarAccessible.h"
#include "sorvel/a11y/Naming.h"
#include "sorvel/a11y/WindowAccessible.h"
#include "sorvel/calendar/CalendarReader.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/ScreenReader.h"

// The factory of the interfaces, and the filter every accessibility event passes on its way to
// the desktop's bus.
namespace Sorvel::Accessibility {

namespace {
void Send(QAccessibleEvent&& Event) { QAccessible::updateAccessibility(&Event); }

// A widget class that adds nothing Qt's accessibility knows of: forms, their client areas,
// panels.
bool PlainWidget(const QWidget* W)
{
    const QMetaObject* Meta = W->metaObject();
    return Meta == &QWidget::staticMetaObject || Meta->superClass() == &QWidget::staticMetaObject;
}

// The error box is ours; a message box of the host's program keeps Qt's own interfaces.
bool OurMessageBox(const QObject* Object)
{
    return qobject_cast<const QMessageBox*>(Object) && Object->objectName() == QLatin1String(ErrorBoxName);
}

// The widgets of the platform: controls' widgets, the grid's view, the error box and its parts.
// Only these are given interfaces of ours and have their events filtered.
bool Ours(QObject* Object)
{
    auto* W = qobject_cast<QWidget*>(Object);
    if (!W) return false;
    if (dynamic_cast<TCalendarView*>(W) || TControl::FindControl(W)) return true;
    for (QObject* O = W; O; O = O->parent())
        if (OurMessageBox(O)) return true;
    return false;
}

QAccessibleInterface* Factory(const QString&, QObject* Object)
{
    auto* W = qobject_cast<QWidget*>(Object);
    if (!W) return nullptr;
    if (auto* View = dynamic_cast<TCalendarView*>(W)) return new TCalendarAccessible(View);
    if (OurMessageBox(W)) return new TMessageBoxAccessible(static_cast<QMessageBox*>(W));
    if (auto* Label = qobject_cast<QLabel*>(W); Label && OurMessageBox(W->parent()))
        return new TMessageTextAccessible(Label);
    if (!PlainWidget(W)) return nullptr;
    auto* Control = qobject_cast<TWinControl*>(TControl::FindControl(W));
    if (!Control) return nullptr;
    if (qobject_cast<TForm*>(Control) && W == Control->Handle()) return new TFormAccessible(W);
    if (W == Control->Handle() || W == Control->ClientHandle()) return new TContainerAccessible(W, QAccessible::Client);
    return nullptr;
}

// Events a screen reader could hear from a widget that is not on screen. Hiding, destruction
// and a change of parent still pass, so that a reader's copy of the tree stays right.
bool Silenced(QAccessibleEvent* Event)
{
    switch (Event->type()) {
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ParentChanged: return false;
    default: break;
    }
    auto* W = qobject_cast<QWidget*>(Event->object());
    return W && !W->isVisible();
}

// The grid's own focus event goes on to its current day's cell, as a table's does.
void FocusCurrentCell(QAccessibleEvent* Event)
{
    if (Event->type() != QAccessible::Focus || Event->child() >= 0) return;
    if (!dynamic_cast<TCalendarView*>(Event->object())) return;
    auto* Table = dynamic_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(Event->object()));
    if (!Table) return;
    const int Index = Table->CurrentIndex();
    if (Index < 0) return;
    Event->setChild(Index);
    Table->FocusSent();
    // The focus says the current day: a report of a change still queued has nothing to add.
    Table->FReportPending = false;
}

// The focused grid moves the reader's focus to the current day's cell; otherwise, or when
// the cell is the one the focus is in already, the date is announced.
void ReportDate(TCalendarView* View)
{
    auto* Table = dynamic_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
    if (!Table || !Table->FReportPending) return;
    Table->FReportPending = false;
    const QString Notice = std::exchange(Table->FPendingNotice, {});
    if (!QAccessible::isActive() || !View->isVisible()) return;
    const int Index = Table->CurrentIndex();
    if (View->hasFocus() && Index >= 0 && Table->child(Index) != Table->FFocusedCell) {
        Table->FocusSent();
        QAccessibleEvent Focus(View, QAccessible::Focus);
        Focus.setChild(Index);
        QAccessible::updateAccessibility(&Focus);
        if (!Notice.isEmpty()) Announce(View, Notice);
        return;
    }
    // One announcement: a reader reads its text when it gets to the event, by when a second one
    // would have replaced the first.
    QString Said = SpokenDay(View->Grid(), View->Grid().Date(), View->Locale());
    if (!Notice.isEmpty()) Said += QStringLiteral(". ") + Notice;
    Announce(View, Said);
}

// While the grid has the focus, the reader's focus on the current day's cell says the date: one
// focus update per move. The name changes of the grid and of the label that names it (the
// dialog's heading) would add nothing a reader speaks, so they wait until the focus leaves,
// when one of each puts a reader's copy of the names right.
bool HeldBack(QAccessibleEvent* Event)
{
    if (Event->type() != QAccessible::NameChanged || Event->child() >= 0) return false;
    auto* W = qobject_cast<QWidget*>(Event->object());
    auto* View = dynamic_cast<TCalendarView*>(W);
    if (auto* Label = qobject_cast<QLabel*>(W); Label && !View) View = dynamic_cast<TCalendarView*>(Label->buddy());
    if (!View || !View->hasFocus()) return false;
    auto* Table = dynamic_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
    if (!Table) return false;
    if (!Table->FHeldNames.contains(W)) Table->FHeldNames.append(W);
    return true;
}

// The handler the host program had installed before the platform, which gets every event.
QAccessible::UpdateHandler HostHandler = nullptr;

// Qt's update handler replaces the delivery to the desktop bus. The filter acts on the
// platform's own widgets only, then hands each event on: to the host's handler when there was
// one, or else to the bus, stepping aside for the one call that delivers.
void Filter(QAccessibleEvent* Event)
{
    if (Ours(Event->object())) {
        if (Silenced(Event) || HeldBack(Event)) return;
        FocusCurrentCell(Event);
    }
    if (HostHandler) return HostHandler(Event);
    const QAccessible::UpdateHandler Current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(Event);
    QAccessible::installUpdateHandler(Current);
}
}  // namespace

void Install()
{
    static const bool Installed = [] {
        QAccessible::installFactory(Factory);
        HostHandler = QAccessible::installUpdateHandler(Filter);
        return true;
    }();
    (void)Installed;
}

void Announce(QWidget* Widget, const QString& Text)
{
    if (auto* Form = dynamic_cast<TFormAccessible*>(QAccessible::queryAccessibleInterface(Widget->window())))
        Form->Announce(Text);
}

void CalendarChanged(TCalendarView* View)
{
    if (!QAccessible::isActive() || !View->isVisible()) return;
    // A step may write the date two or three times (day, month, year): only the date it ends
    // on is reported, once the handler has returned.
    auto* Table = dynamic_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
    if (!Table || Table->FReportPending) return;
    Table->FReportPending = true;
    QTimer::singleShot(0, View, [Guard = QPointer<TCalendarView>(View)] {
        if (Guard) ReportDate(Guard);
    });
}

void CalendarNotice(TCalendarView* View, const QString& Text)
{
    if (!QAccessible::isActive() || !View->isVisible()) return;
    // The step that reached a limit may have moved the date too: both are said in its report.
    if (auto* Table = dynamic_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
        Table && Table->FReportPending) {
        Table->FPendingNotice = Text;
        return;
    }
    QTimer::singleShot(0, View, [Guard = QPointer<TCalendarView>(View), Text] {
        if (Guard) Announce(Guard, Text);
    });
}

void CalendarFocusLeft(TCalendarView* View)
{
    if (!QAccessible::isActive()) return;
    auto* Table = dynamic_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(View));
    if (!Table) return;
    Table->FocusLeft();
    const QList<QPointer<QWidget>> Held = std::exchange(Table->FHeldNames, {});
    for (QWidget* W : Held)
        if (W) Send(QAccessibleEvent(W, QAccessible::NameChanged));
}

void CalendarMoveRefused(TCalendarView* View, int DCol, int DRow)
{
    if (!QAccessible::isActive() || !View->isVisible()) return;
    // Short words: the date was heard when the day was reached, and a key held down repeats them.
    const TCalendarGrid& Grid = View->Grid();
    const bool First = Grid.ShownDay() == 1, Last = Grid.ShownDay() == Grid.ShownMonthDays();
    const char* Edge = nullptr;
    if (DRow)
        Edge = DRow < 0 ? QT_TRANSLATE_NOOP("TCalendar", "start of month")
                        : QT_TRANSLATE_NOOP("TCalendar", "end of month");
    else if (DCol < 0)
        Edge =
            First ? QT_TRANSLATE_NOOP("TCalendar", "start of month") : QT_TRANSLATE_NOOP("TCalendar", "start of week");
    else
        Edge = Last ? QT_TRANSLATE_NOOP("TCalendar", "end of month") : QT_TRANSLATE_NOOP("TCalendar", "end of week");
    Announce(View, QString::fromStdString(View->Locale().Translate("TCalendar", Edge)));
}

namespace {
class TReader final : public TScreenReader, public TCalendarReader {
public:
    void Start() override { Install(); }
    void Announce(QWidget* Widget, const QString& Text) override { Accessibility::Announce(Widget, Text); }
    void LabelsMoved(TWinControl* Parent) override { NameByLabels(Parent); }
    void DateChanged(TCalendarView* View) override { CalendarChanged(View); }
    void MoveRefused(TCalendarView* View, int DCol, int DRow) override { CalendarMoveRefused(View, DCol, DRow); }
    void Notice(TCalendarView* View, const QString& Text) override { CalendarNotice(View, Text); }
    void FocusLeft(TCalendarView* View) override { CalendarFocusLeft(View); }
};
}  // namespace

void Register()
{
    // Never freed: the forms may still tell it something while statics are destroyed at exit.
    static TReader* const Reader = new TReader;
    if (ScreenReader() == Reader) return;
    SetCalendarReader(Reader);
    SetScreenReader(Reader);
}
}  // namespace Sorvel::Accessibility
