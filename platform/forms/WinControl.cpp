#include "sorvel/forms/Controls.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/ScreenReader.h"

namespace Sorvel {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    FreeControls();
    if (Parent()) Parent()->RemoveTab(this);
}

void TWinControl::ForgetTabOrder()
{
    FTabList = {};
    FTabsInReadOrder = 0;
}

void TWinControl::FreeControls()
{
    ForgetTabOrder();
    // First-made first, which is where Qt's lists of children (the widgets of this one's client
    // area, the components of their owner) give each up at once; each child takes itself off the
    // list as it goes, and its widget with it. One whose owner is freeing all it owns is left to
    // the owner, which frees it in the same order.
    while (!FControls.Empty()) {
        TControl* Child = FControls[0];
        const TComponent* Owner = Child->Owner();
        if (!Owner || !Owner->ComponentState().Contains(csDestroying)) {
            delete Child;
            continue;
        }
        FControls.RemoveAt(0);
        Child->FParent = nullptr;
    }
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    const std::vector<TControl*> Children(FControls.begin(), FControls.end());
    for (TControl* Child : Children)
        if (Child->FParentFont)
            Child->InheritFont();
        else
            Child->RequestUpdate(upFont);  // Qt passed this control's colours on to a child that set none
}

void TWinControl::ApplyUpdates(TUpdates What)
{
    TControl::ApplyUpdates(What);
    if (What & upTabChain) TabChainChanged();
}

void TWinControl::LabelsMoved()
{
    if (FLabelsMoved) return;
    FLabelsMoved = true;
    AfterRead([Self = QPointer<TWinControl>(this)] {
        if (!Self) return;
        Self->FLabelsMoved = false;
        if (TScreenReader* Reader = ScreenReader()) Reader->LabelsMoved(Self);
    });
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
    // The place found last time holds if the control is still there, or it is the last (just
    // added); otherwise every place in the list is worked out again, so that asking each control
    // of a form for its tab order, as the writer does, takes one walk of the list.
    const auto& Tabs = Parent()->FTabList;
    if (FTabStamp != Tabs.Version())
        for (const int Index : {FTabIndex, Tabs.Count() - 1})
            if (Index >= 0 && Index < Tabs.Count() && Tabs[Index] == this) {
                FTabIndex = Index;
                FTabStamp = Tabs.Version();
            }
    if (FTabStamp != Tabs.Version()) {
        CountWork(TWork::TabRenumber, uint64_t(Tabs.Count()));
        for (int i = 0; i < Tabs.Count(); ++i) {
            Tabs[i]->FTabIndex = i;
            Tabs[i]->FTabStamp = Tabs.Version();
        }
    }
    return FTabStamp == Tabs.Version() ? FTabIndex : Tabs.Count();
}

void TWinControl::SetTabOrder(int Value)
{
    if (!Parent()) {
        FTabOrder = std::max(0, Value);
        return;
    }
    TWinControl* Holder = Parent();
    Holder->RemoveTab(this);
    if (UpdatesHeld()) {
        // A layout's values may have gaps or repeats: its controls take the order of the values
        // read, which the writer then stores as 0, 1, 2 ... and which reads back the same.
        FReadTabOrder = std::max(0, Value);
        Holder->InsertTab(Holder->ReadTabPlace(FReadTabOrder), this);
    } else {
        Holder->InsertTab(std::clamp(Value, 0, Holder->FTabList.Count()), this);
    }
    Holder->Outermost()->RequestUpdate(upTabChain);
}

int TWinControl::ReadTabPlace(int Value) const
{
    const auto Begin = FTabList.begin(), Sorted = Begin + FTabsInReadOrder;
    auto At = std::upper_bound(Begin, Sorted, Value, [](int V, const TWinControl* T) { return V < T->FReadTabOrder; });
    if (At == Sorted)
        At = std::find_if(Sorted, FTabList.end(),
                          [&](const TWinControl* T) { return T->FReadTabOrder < 0 || T->FReadTabOrder > Value; });
    return int(At - Begin);
}

void TWinControl::InsertTab(int Index, TWinControl* Control)
{
    FTabList.Insert(Index, Control);
    // Among the first ones in the order of their values read, or right after them, a control
    // whose value fits there lengthens the run; anything else placed there ends it.
    const int Read = Control->FReadTabOrder;
    const bool InOrder = Read >= 0 && (Index == 0 || FTabList[Index - 1]->FReadTabOrder <= Read) &&
                         (Index == FTabsInReadOrder || Read <= FTabList[Index + 1]->FReadTabOrder);
    if (Index <= FTabsInReadOrder) FTabsInReadOrder = InOrder ? FTabsInReadOrder + 1 : Index;
}

void TWinControl::RemoveTab(const TWinControl* Control)
{
    const int Index = FTabList.IndexOf(Control);
    if (Index < 0) return;
    FTabList.RemoveAt(Index);
    if (Index < FTabsInReadOrder) --FTabsInReadOrder;
}

bool TWinControl::TabStop() const { return Handle() && (Handle()->focusPolicy() & Qt::TabFocus); }

void TWinControl::FlipChildren(bool AllLevels)
{
    const int Client = ClientHandle() ? ClientHandle()->width() : Width();
    for (TControl* Control : FControls) {
        Control->SetLeft(Client - Control->Left() - Control->Width());
        if (auto* Child = qobject_cast<TWinControl*>(Control); Child && AllLevels) Child->FlipChildren(true);
    }
}

void TWinControl::SetTabStop(bool Value)
{
    if (!Handle()) return;
    const Qt::FocusPolicy Policy = Handle()->focusPolicy();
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
        if (QWidget* W = Child->Handle()) Chain.push_back(W);
        Child->CollectTabChain(Chain);
    }
}

void TWinControl::TabChainChanged()
{
    if (std::exchange(FTabChainDue, true)) return;
    // Rebuilt each time, a window of N tab stops made one control at a time would cost N².
    QMetaObject::invokeMethod(
        this, [this] { SettleTabChain(); }, Qt::QueuedConnection);
}

void TWinControl::SettleTabChain()
{
    if (std::exchange(FTabChainDue, false)) UpdateTabChain();
}

void TWinControl::UpdateTabChain()
{
    TWinControl* Top = Outermost();
    Top->FTabChainDue = false;
    std::vector<QWidget*> Chain;
    Top->CollectTabChain(Chain);
    CountWork(TWork::TabLinks, Chain.size());
    for (size_t i = 1; i < Chain.size(); ++i)
        if (Chain[i - 1]->window() == Chain[i]->window()) QWidget::setTabOrder(Chain[i - 1], Chain[i]);
}

}  // namespace Sorvel
