#include "sorvel/forms/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "sorvel/forms/QtBridge.h"

namespace Sorvel {

struct TMainMenu::Private {
    QPointer<QMenuBar> Bar;
};

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<Private>())
{
    d->Bar = new QMenuBar;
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
