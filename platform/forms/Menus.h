#pragma once
// The main menu of a form and its items.
#include <QPointer>
#include <memory>
#include <vector>

#include "sorvel/core/Classes.h"

class QWidget;
class QAction;

namespace Sorvel {

class TMenuItem;

// A menu bar; the form whose Menu it is places it above its client area. Freeing it frees its
// items, as freeing an item frees the items under it.
class SORVEL_EXPORT TMainMenu : public TComponent {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // The top-level items, the menus of the bar.
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(size_t(Index)); }
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);

    QWidget* MenuBarHandle() const;

private:
    std::vector<TMenuItem*> FItems;
    struct Private;
    std::unique_ptr<Private> d;
};

class SORVEL_EXPORT TMenuItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // '&' marks the access key; "-" makes a separator line.
    String Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool Enabled() const;
    void SetEnabled(bool Value);
    bool Visible() const;
    void SetVisible(bool Value);
    bool Checked() const;
    void SetChecked(bool Value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }

    // The enclosing item, or nullptr for an item of the bar or one not placed yet.
    TMenuItem* Parent() const { return FParentItem; }
    TMainMenu* Menu() const { return FMenu; }
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(size_t(Index)); }
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);

    // A menu item goes into its enclosing item, or into the bar of its main menu.
    void SetParentComponent(TComponent* Value) override;
    TComponent* GetParentComponent() const override;

    // What choosing the item does: fires OnClick inside the error boundary.
    virtual void Click();

    // The item's action; its drop-down menu once the item has items of its own.
    QAction* ActionHandle() const;
    QWidget* MenuHandle() const;

    TNotifyEvent OnClick;

private:
    void Detach();
    String FCaption;
    int FHelpContext = 0;
    TMenuItem* FParentItem = nullptr;
    TMainMenu* FMenu = nullptr;
    std::vector<TMenuItem*> FItems;
    struct Private;
    std::unique_ptr<Private> d;
    friend class TMainMenu;
};

}  // namespace Sorvel
