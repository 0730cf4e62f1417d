#include "sorvel/a11y/Naming.h"

#include <QLabel>
#include <QRect>
#include <cmath>
#include <optional>
#include <vector>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/a11y/LabelMatch.h"
#include "sorvel/calendar/Calendar.h"
#include "sorvel/forms/StdCtrls.h"

namespace Sorvel::Accessibility {

namespace {
QLabel* LabelOf(const TLabel* Label) { return static_cast<QLabel*>(Label->Handle()); }

QRect PlaceOf(const TControl* Control)
{
    return QRect(Control->Left(), Control->Top(), Control->Width(), Control->Height());
}

bool Named(const TControl* Control)
{
    return qobject_cast<const TEdit*>(Control) || qobject_cast<const TCalendar*>(Control);
}
}  // namespace

QString SpokenDay(const TCalendarGrid& Grid, TDateTime Date, const TLocale& Locale)
{
    QString Name = QString::fromStdString(Locale.SpokenDate(Date));
    if (Name.isEmpty()) return Name;
    // The parts are joined with the language's own comma ("، " in Arabic).
    const QString Comma = QString::fromStdString(Locale.Translate("TCalendar", QT_TRANSLATE_NOOP("TCalendar", ", ")));
    const auto Add = [&](const String& Part) { Name += Comma + QString::fromStdString(Part); };
    if (std::floor(Date) == Grid.Today()) Add(Locale.Translate("TCalendar", QT_TRANSLATE_NOOP("TCalendar", "today")));
    if (!Grid.Available(Date)) Add(Locale.Translate("TCalendar", QT_TRANSLATE_NOOP("TCalendar", "unavailable")));
    // A mark alone is seen as a dot: heard as a word.
    if (const String* Note = Grid.MarkOf(Date))
        Add(Note->empty() ? Locale.Translate("TCalendar", QT_TRANSLATE_NOOP("TCalendar", "marked")) : *Note);
    return Name;
}

QString SpokenWeek(int Week, const TLocale& Locale)
{
    return QString::fromStdString(Locale.Translate("TCalendar", QT_TRANSLATE_NOOP("TCalendar", "Week %1")))
        .arg(QString::fromStdString(Locale.NumberText(Week)));
}

void NameByLabels(TWinControl* Parent)
{
    std::vector<TLabel*> Labels;
    std::vector<int> ShownAt;  // of each label, its index among those shown, or -1
    std::vector<TControl*> Targets;
    std::vector<QRect> LabelPlaces, TargetPlaces;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* Control = Parent->Controls(i);
        if (auto* Label = qobject_cast<TLabel*>(Control)) {
            Labels.push_back(Label);
            ShownAt.push_back(Label->Visible() ? int(LabelPlaces.size()) : -1);
            if (Label->Visible()) LabelPlaces.push_back(PlaceOf(Label));
        } else if (Named(Control)) {
            Targets.push_back(Control);
            TargetPlaces.push_back(PlaceOf(Control));
        }
    }
    if (Targets.empty()) return;
    // Taken in turn, each target has its label, which the label takes from any target before:
    // a label ends up naming the last one it is nearest to. A label that is nearest to none
    // names no target here, and keeps what it named elsewhere.
    const std::vector<int> Names = MatchLabels(LabelPlaces, TargetPlaces);
    std::vector<std::optional<QWidget*>> Buddies(LabelPlaces.size());
    for (size_t t = 0; t < Targets.size(); ++t)
        if (Names[t] >= 0) Buddies[size_t(Names[t])] = Targets[t]->Handle();
    const auto IsTarget = [Parent](QWidget* Widget) {
        const TControl* Control = TControl::FindControl(Widget);
        return Control && Control->Handle() == Widget && Control->Parent() == Parent && Named(Control);
    };
    for (size_t i = 0; i < Labels.size(); ++i) {
        QLabel* Label = LabelOf(Labels[i]);
        QWidget* Buddy = Label->buddy();
        if (ShownAt[i] >= 0 && Buddies[size_t(ShownAt[i])])
            Buddy = *Buddies[size_t(ShownAt[i])];
        else if (IsTarget(Buddy))
            Buddy = nullptr;
        if (Label->buddy() != Buddy) Label->setBuddy(Buddy);
    }
}

}  // namespace Sorvel::Accessibility
