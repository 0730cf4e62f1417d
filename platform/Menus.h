#pragma once
// The main menu of a form and its items.
#include <QPointer>
#include <memory>
#include <vector>

#include "core/Classes.h"

class QWidget;
class QAction;
class TMenuItem;

// A menu bar; the form whose Menu it is places it above its client area. Freeing it frees its
// items, as freeing an item frees the items under it.
class TMainMenu : public TComponent {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // The top-level items, the menus of the bar.
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(Index); }
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);

    QWidget* MenuBarHandle() const;

private:
    std::vector<TMenuItem*> FItems;
    struct Private;
    std::unique_ptr<Private> d;
};

class TMenuItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(String Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(bool Enabled READ GetEnabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ GetVisible WRITE SetVisible)
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(int HelpContext READ GetHelpContext WRITE SetHelpContext)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // '&' marks the access key; "-" makes a separator line.
    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool GetEnabled() const;
    void SetEnabled(bool Value);
    bool GetVisible() const;
    void SetVisible(bool Value);
    bool GetChecked() const;
    void SetChecked(bool Value);
    int GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }

    // The enclosing item, or nullptr for an item of the bar or one not placed yet.
    TMenuItem* Parent() const { return FParentItem; }
    TMainMenu* Menu() const { return FMenu; }
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(Index); }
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
