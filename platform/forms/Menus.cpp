#include "sorvel/forms/Menus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <algorithm>

#include "sorvel/forms/Fonts.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

namespace {
// Qt's accessibility bridge holds each key press and release from the window system until the
// screen reader has seen it, then hands a copy back to the program. An access key's chord (Alt+P,
// Alt+F) fires at once, so the copy of its Alt press comes after what the chord did: it would close
// the menu the chord opened, and it makes the menu bar take the Alt's release for a lone Alt.
bool HandedBack(const QEvent* Event) { return !Event->spontaneous() || !QAccessible::isActive(); }

bool IsAlt(const QEvent* Event) { return static_cast<const QKeyEvent*>(Event)->key() == Qt::Key_Alt; }

// Watches the whole program for an Alt that has been part of a chord and is still down, and keeps
// the late copy of its press from every widget.
class TAltChord final : public QObject {
public:
    static TAltChord* Instance()
    {
        static QPointer<TAltChord> Chord;
        if (!Chord) {
            Chord = new TAltChord(qApp);
            qApp->installEventFilter(Chord);
        }
        return Chord;
    }

    bool Held() const { return FHeld; }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::Shortcut:
            if (static_cast<QShortcutEvent*>(Event)->key()[0].keyboardModifiers() & Qt::AltModifier) FHeld = true;
            break;
        case QEvent::KeyPress:
            if (IsAlt(Event)) return FHeld && !Event->spontaneous();
            // Any other key: the chord's Alt went up unseen (in another program's window).
            if (HandedBack(Event)) FHeld = false;
            break;
        case QEvent::KeyRelease:
            // It reaches the window first, then the focused widget and its parents.
            if (FHeld && IsAlt(Event) && HandedBack(Event)) QTimer::singleShot(0, this, [this] { FHeld = false; });
            break;
        default: break;
        }
        return false;
    }

private:
    using QObject::QObject;
    bool FHeld = false;
};

// Qt's menu bar watches every key event for an Alt pressed and released alone, which puts it in
// keyboard mode (the focus on the bar). It watches before the accessibility bridge does, so it
// sees only what the bridge hands back (or a lone Alt would switch keyboard mode on and off), and
// not the release of an Alt that was part of a chord (or the focus would leave the control the
// chord clicked for the bar, and a dialog the chord opens would give it back to the bar).
class TMenuBar final : public QMenuBar {
public:
    TMenuBar() { TAltChord::Instance(); }

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if (Type == QEvent::KeyPress || Type == QEvent::KeyRelease) {
            if (!HandedBack(Event)) return false;
            if (Type == QEvent::KeyRelease && IsAlt(Event) && TAltChord::Instance()->Held()) return false;
        }
        return QMenuBar::eventFilter(Object, Event);
    }
};
}  // namespace

struct TMainMenu::Private {
    QPointer<QMenuBar> Bar;
};

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<Private>())
{
    d->Bar = new TMenuBar;
    // What a screen reader says when the bar has the focus.
    d->Bar->setAccessibleName(QStringLiteral("Main menu"));
    // The bar of a form window, not the desktop's global menu.
    d->Bar->setNativeMenuBar(false);
    TFont Standard;
    d->Bar->setFont(ToQFont(Standard));
}

TMainMenu::~TMainMenu()
{
    while (!FItems.empty()) delete FItems.back();
    delete d->Bar.data();
}

QWidget* TMainMenu::MenuBarHandle() const { return d->Bar; }

void TMainMenu::Add(TMenuItem* Item)
{
    Item->Detach();
    Item->FMenu = this;
    FItems.push_back(Item);
    if (d->Bar) d->Bar->addAction(Item->ActionHandle());
}

void TMainMenu::Remove(TMenuItem* Item)
{
    if (Item->FMenu != this) return;
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
    Item->FMenu = nullptr;
    if (d->Bar) d->Bar->removeAction(Item->ActionHandle());
}

struct TMenuItem::Private {
    QPointer<QAction> Action;
    QPointer<QMenu> SubMenu;
};

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<Private>())
{
    d->Action = new QAction;
    QObject::connect(d->Action, &QAction::triggered, this, [this] { SafeCall([this] { Click(); }); });
}

TMenuItem::~TMenuItem()
{
    Detach();
    while (!FItems.empty()) delete FItems.back();
    delete d->Action.data();
    delete d->SubMenu.data();
}

void TMenuItem::Detach()
{
    if (FParentItem)
        FParentItem->Remove(this);
    else if (FMenu)
        FMenu->Remove(this);
}

void TMenuItem::SetCaption(const String& Value)
{
    FCaption = ShortText(Value);
    d->Action->setSeparator(FCaption == "-");
    d->Action->setText(ToQ(FCaption));
    if (d->SubMenu) d->SubMenu->setTitle(ToQ(FCaption));
}

bool TMenuItem::Enabled() const { return d->Action->isEnabled(); }
void TMenuItem::SetEnabled(bool Value) { d->Action->setEnabled(Value); }
bool TMenuItem::Visible() const { return d->Action->isVisible(); }
void TMenuItem::SetVisible(bool Value) { d->Action->setVisible(Value); }
bool TMenuItem::Checked() const { return d->Action->isChecked(); }

void TMenuItem::SetChecked(bool Value)
{
    d->Action->setCheckable(Value || d->Action->isCheckable());
    d->Action->setChecked(Value);
}

void TMenuItem::Add(TMenuItem* Item)
{
    Item->Detach();
    Item->FParentItem = this;
    FItems.push_back(Item);
    if (!d->SubMenu) {
        d->SubMenu = new QMenu(ToQ(FCaption));
        d->Action->setMenu(d->SubMenu);
    }
    d->SubMenu->addAction(Item->ActionHandle());
}

void TMenuItem::Remove(TMenuItem* Item)
{
    if (Item->FParentItem != this) return;
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
    Item->FParentItem = nullptr;
    if (d->SubMenu) d->SubMenu->removeAction(Item->ActionHandle());
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    if (auto* Item = qobject_cast<TMenuItem*>(Value))
        Item->Add(this);
    else if (auto* Menu = qobject_cast<TMainMenu*>(Value))
        Menu->Add(this);
    else if (Value)
        // Left out of every menu, it would never show, and the writer would move it.
        throw Exception(Name() + " cannot be placed in " + Value->Name() + ", which is not a menu or menu item");
}

TComponent* TMenuItem::GetParentComponent() const
{
    if (FParentItem) return FParentItem;
    return FMenu;
}

void TMenuItem::Click() { CallEvent(OnClick, this); }

QAction* TMenuItem::ActionHandle() const { return d->Action; }
QWidget* TMenuItem::MenuHandle() const { return d->SubMenu; }

}  // namespace Sorvel
