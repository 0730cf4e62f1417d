#include "sorvel/a11y/WindowAccessible.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

namespace Sorvel::Accessibility {

QWidgetList TContainerAccessible::Shown() const
{
    QWidgetList Result;
    for (QObject* Child : widget()->children())
        if (auto* W = qobject_cast<QWidget*>(Child); W && !W->isWindow() && !W->isHidden()) Result.append(W);
    return Result;
}

QAccessibleInterface* TContainerAccessible::child(int Index) const
{
    const QWidgetList List = Shown();
    return Index >= 0 && Index < List.size() ? QAccessible::queryAccessibleInterface(List[Index]) : nullptr;
}

int TContainerAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    return Child ? int(Shown().indexOf(qobject_cast<QWidget*>(Child->object()))) : -1;
}

// Nowhere on screen; showing while its text is the latest announced.
class TAnnouncementAccessible final : public TVirtualAccessible {
public:
    using TVirtualAccessible::TVirtualAccessible;

    QString text(QAccessible::Text Type) const override { return Type == QAccessible::Name ? FText : QString(); }
    // Reported as the application's own, though its form lists it: a reader speaks the window
    // and its labels before a notification inside a dialog, and the focus has not left it.
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.invisible = !FShowing || parent()->state().invisible;
        return State;
    }

    QString FText;
    bool FShowing = false;
};

namespace {
void Send(QAccessibleEvent&& Event) { QAccessible::updateAccessibility(&Event); }
}  // namespace

TFormAccessible::~TFormAccessible()
{
    if (FAnnouncement) QAccessible::deleteAccessibleInterface(FAnnouncement);
}

QAccessible::State TFormAccessible::state() const
{
    QAccessible::State State = TContainerAccessible::state();
    State.modal = Modal();
    return State;
}

QAccessibleInterface* TFormAccessible::child(int Index) const
{
    if (FAnnouncement && Index == TContainerAccessible::childCount()) return Announcement();
    return TContainerAccessible::child(Index);
}

int TFormAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    if (FAnnouncement && Child == Announcement()) return TContainerAccessible::childCount();
    return TContainerAccessible::indexOfChild(Child);
}

// Hidden and shown again, so that each text is a new showing; it stays showing after, so that a
// reader that looks at it a moment later still finds the text.
void TFormAccessible::Announce(const QString& Text)
{
    if (!FAnnouncement) {
        FAnnouncement = QAccessible::registerAccessibleInterface(new TAnnouncementAccessible(this));
        Send(QAccessibleEvent(Announcement(), QAccessible::ObjectCreated));
    }
    TAnnouncementAccessible* A = Announcement();
    if (A->FShowing) {
        A->FShowing = false;
        Send(QAccessibleEvent(A, QAccessible::ObjectHide));
    }
    A->FText = Text;
    Send(QAccessibleEvent(A, QAccessible::NameChanged));
    A->FShowing = true;
    Send(QAccessibleEvent(A, QAccessible::ObjectShow));
}

TAnnouncementAccessible* TFormAccessible::Announcement() const
{
    return static_cast<TAnnouncementAccessible*>(QAccessible::accessibleInterface(FAnnouncement));
}

TMessageBoxAccessible::TMessageBoxAccessible(QMessageBox* Box) : QAccessibleWidget(Box, QAccessible::AlertMessage) {}

QAccessible::State TMessageBoxAccessible::state() const
{
    QAccessible::State State = QAccessibleWidget::state();
    State.modal = widget()->windowModality() != Qt::NonModal;
    return State;
}

QString TMessageBoxAccessible::text(QAccessible::Text Type) const
{
    // The message is the box's label, which a reader speaks with the alert; as the description
    // too it would be said twice.
    return QAccessibleWidget::text(Type);
}

TMessageTextAccessible::TMessageTextAccessible(QLabel* Label) : QAccessibleWidget(Label, QAccessible::StaticText) {}

QString TMessageTextAccessible::text(QAccessible::Text Type) const
{
    if (Type != QAccessible::Name) return QAccessibleWidget::text(Type);
    QString Text = static_cast<QLabel*>(widget())->text();
    Text.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
    return Text;
}

}  // namespace Sorvel::Accessibility
