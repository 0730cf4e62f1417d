#pragma once
// What a screen reader sees of forms, their containers and the error box. Private to
// platform/a11y.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

class QLabel;
class QMessageBox;

namespace Sorvel::Accessibility {

// A container lists only the children that are on screen or will be when it is: a control
// hidden on purpose (the dialog's transfer labels) is not in the tree.
class TContainerAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QWidgetList Shown() const;
    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
};

// An object of the tree with no widget and no children of its own: its parent answers for it.
class TVirtualAccessible : public QAccessibleInterface {
public:
    explicit TVirtualAccessible(QAccessibleInterface* Parent) : FParent(Parent) {}

    bool isValid() const override { return FParent->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FParent->window(); }
    QAccessibleInterface* parent() const override { return FParent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* FParent;
};

class TAnnouncementAccessible;

// A form's window: a frame, or a modal dialog while ShowModal runs. Once a text has been
// announced, the announcement object is its last child.
class TFormAccessible final : public TContainerAccessible {
public:
    explicit TFormAccessible(QWidget* Window) : TContainerAccessible(Window, QAccessible::Window) {}
    ~TFormAccessible() override;

    bool Modal() const { return widget()->windowModality() != Qt::NonModal; }
    QAccessible::Role role() const override { return Modal() ? QAccessible::Dialog : QAccessible::Window; }
    QAccessible::State state() const override;
    int childCount() const override { return TContainerAccessible::childCount() + (FAnnouncement ? 1 : 0); }
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;

    // Text is spoken as an announcement. Qt 6.4 has no announcement event: an object with the
    // notification role stands in for it, which a screen reader speaks each time it becomes
    // showing.
    void Announce(const QString& Text);

private:
    TAnnouncementAccessible* Announcement() const;
    QAccessible::Id FAnnouncement = 0;
};

// The error box: an alert, modal while it is open; a reader speaks its message, the label in it.
class TMessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit TMessageBoxAccessible(QMessageBox* Box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text Type) const override;
};

// The error box's message as a reader gets it: without the invisible marks that isolate the
// quoted text on screen (where they stop a right-to-left override), which a voice would be
// handed as characters.
class TMessageTextAccessible final : public QAccessibleWidget {
public:
    explicit TMessageTextAccessible(QLabel* Label);

    QString text(QAccessible::Text Type) const override;
};

}  // namespace Sorvel::Accessibility
