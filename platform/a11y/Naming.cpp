#include "sorvel/a11y/Naming.h"

#include <QLabel>
#include <QRect>
#include <cmath>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/calendar/Calendar.h"
#include "sorvel/forms/StdCtrls.h"

namespace Sorvel::Accessibility {

namespace {
QLabel* LabelOf(const TLabel* Label) { return static_cast<QLabel*>(Label->Handle()); }

void NameByLabel(TWinControl* Parent, TWinControl* Control)
{
    const QRect E(Control->Left(), Control->Top(), Control->Width(), Control->Height());
    TLabel* Best = nullptr;
    int BestGap = 0;
    bool BestAbove = false;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        auto* Label = qobject_cast<TLabel*>(Parent->Controls(i));
        if (!Label || !Label->Visible()) continue;
        const QRect L(Label->Left(), Label->Top(), Label->Width(), Label->Height());
        const bool Columns = L.left() <= E.right() && E.left() <= L.right();
        const bool Rows = L.top() <= E.bottom() && E.top() <= L.bottom();
        const bool Above = Columns && L.bottom() < E.top();
        const bool Before = Rows && L.right() < E.left();
        if (!Above && !Before) continue;
        // Further away than the control is tall, a label belongs to something else.
        const int Gap = Above ? E.top() - L.bottom() - 1 : E.left() - L.right() - 1;
        if (Gap > E.height()) continue;
        if (!Best || (Above && !BestAbove) || (Above == BestAbove && Gap < BestGap)) {
            Best = Label;
            BestGap = Gap;
            BestAbove = Above;
        }
    }
    for (int i = 0; i < Parent->ControlCount(); ++i)
        if (auto* Label = qobject_cast<TLabel*>(Parent->Controls(i)); Label && Label != Best)
            if (LabelOf(Label)->buddy() == Control->Handle()) LabelOf(Label)->setBuddy(nullptr);
    if (Best) LabelOf(Best)->setBuddy(Control->Handle());
}
}  // namespace

QString SpokenDay(const TCalendarGrid& Grid, TDateTime Date, const TLocale& Locale)
{
    QString Name = QString::fromStdString(Locale.SpokenDate(Date));
    if (Name.isEmpty()) return Name;
    const auto Add = [&](const String& Part) { Name += QStringLiteral(", ") + QString::fromStdString(Part); };
    if (std::floor(Date) == Grid.Today()) Add(Locale.Translate("TCalendar", "today"));
    if (!Grid.Available(Date)) Add(Locale.Translate("TCalendar", "unavailable"));
    if (const String* Note = Grid.MarkOf(Date); Note && !Note->empty()) Add(*Note);
    return Name;
}

QString SpokenWeek(int Week, const TLocale& Locale)
{
    return QString::fromStdString(Locale.Translate("TCalendar", "Week %1"))
        .arg(QString::fromStdString(Locale.NumberText(Week)));
}

void NameByLabels(TWinControl* Parent)
{
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* Control = Parent->Controls(i);
        if (qobject_cast<TEdit*>(Control) || qobject_cast<TCalendar*>(Control))
            NameByLabel(Parent, static_cast<TWinControl*>(Control));
    }
}

}  // namespace Sorvel::Accessibility
