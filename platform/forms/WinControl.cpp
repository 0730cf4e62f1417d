/*
 * Holds a windowed control's children and the order in which Tab visits them. While a control has
 * a parent, its tab position is its place in the parent's FTabList, and FTabOrder counts only
 * without one. A change of order asks the outermost control for an update, whose ApplyUpdates
 * relinks Qt's focus chain across the whole tree. Font changes run from parent to children.
 */
#include "sorvel/forms/Controls.h"

#include <QWidget>
#include <algorithm>

namespace Sorvel {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() { FreeControls(); }

void TWinControl::FreeControls()
{
    // Each child takes itself off the lists as it goes, and its widget with it.
    while (!FControls.empty()) delete FControls.back();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    // A copy, so that the loop stays valid if a child's reaction changes FControls.
    const std::vector<TControl*> Children = FControls;
    for (TControl* Child : Children)
        if (Child->FParentFont)
            Child->InheritFont();
        else
            Child->RequestUpdate(upFont);  // Qt passed this control's colours on to a child that set none
}

void TWinControl::ApplyUpdates(TUpdates What)
{
    TControl::ApplyUpdates(What);
    if (What & upTabChain) UpdateTabChain();
}

TWinControl* TWinControl::Outermost()
{
    TWinControl* Top = this;
    while (Top->Parent()) Top = Top->Parent();
    return Top;
}

int TWinControl::TabOrder() const
{
    if (!Parent()) return FTabOrder;
    const auto& Tabs = Parent()->FTabList;
    return int(std::find(Tabs.begin(), Tabs.end(), this) - Tabs.begin());
}

void TWinControl::SetTabOrder(int Value)
{
    if (!Parent()) {
        FTabOrder = std::max(0, Value);
        return;
    }
    auto& Tabs = Parent()->FTabList;
    Tabs.erase(std::remove(Tabs.begin(), Tabs.end(), this), Tabs.end());
    if (UpdatesHeld()) {
        // A layout's values may have gaps or repeats: its controls take the order of the values
        // read, which the writer then stores as 0, 1, 2 ... and which reads back the same.
        FReadTabOrder = std::max(0, Value);
        // Stops at the first greater value, so equal values keep the order they were read in: 5,
        // 2, 5 gives 2, 5, 5, which TabOrder reports as 0, 1, 2.
        const auto After = std::find_if(Tabs.begin(), Tabs.end(), [&](const TWinControl* T) {
            return T->FReadTabOrder < 0 || T->FReadTabOrder > FReadTabOrder;
        });
        Tabs.insert(After, this);
    } else {
        // This control is already off the list, so the size counts the others: among three others,
        // 9 becomes 3, the end.
        const int Index = std::clamp(Value, 0, int(Tabs.size()));
        Tabs.insert(Tabs.begin() + Index, this);
    }
    Parent()->Outermost()->RequestUpdate(upTabChain);
}

bool TWinControl::TabStop() const { return Handle() && (Handle()->focusPolicy() & Qt::TabFocus); }

void TWinControl::FlipChildren(bool AllLevels)
{
    const int Client = ClientHandle() ? ClientHandle()->width() : Width();
    for (TControl* Control : FControls) {
        // Mirrors within the client width: at width 200, a control with Left 10 and Width 50 moves
        // to 140.
        Control->SetLeft(Client - Control->Left() - Control->Width());
        if (auto* Child = qobject_cast<TWinControl*>(Control); Child && AllLevels) Child->FlipChildren(true);
    }
}

void TWinControl::SetTabStop(bool Value)
{
    if (!Handle()) return;
    const Qt::FocusPolicy Policy = Handle()->focusPolicy();
    // Clearing only the Tab bit leaves focus by mouse click as it was.
    Handle()->setFocusPolicy(Value ? Qt::StrongFocus : Qt::FocusPolicy(Policy & ~Qt::TabFocus));
}

bool TWinControl::Focused() const { return Handle() && Handle()->hasFocus(); }

void TWinControl::SetFocus()
{
    if (Handle()) Handle()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::CollectTabChain(std::vector<QWidget*>& Chain) const
{
    for (TWinControl* Child : FTabList) {
        // A control precedes its own children; without a widget it is left out, but its children
        // still join.
        if (QWidget* W = Child->Handle()) Chain.push_back(W);
        Child->CollectTabChain(Chain);
    }
}

void TWinControl::UpdateTabChain()
{
    std::vector<QWidget*> Chain;
    Outermost()->CollectTabChain(Chain);
    // Qt links only widgets of the same window, so a pair that spans two windows is passed over.
    for (size_t i = 1; i < Chain.size(); ++i)
        if (Chain[i - 1]->window() == Chain[i]->window()) QWidget::setTabOrder(Chain[i - 1], Chain[i]);
}

}  // namespace Sorvel
