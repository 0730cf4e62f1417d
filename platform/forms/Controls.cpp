#include "sorvel/forms/Controls.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstring>

#include "sorvel/forms/Colors.h"
#include "sorvel/forms/Fonts.h"
#include "sorvel/forms/Strings.h"
#include "sorvel/forms/Styles.h"

namespace Sorvel {

namespace {
// The control of each handle. An entry is taken out by its control; one whose widget went first
// is passed over, as its control no longer has that handle. Never freed: controls may outlive
// the statics at exit.
QHash<const QWidget*, TControl*>& ControlOfHandle()
{
    static auto* Table = new QHash<const QWidget*, TControl*>;
    return *Table;
}

void Unregister(const QWidget* Widget, const TControl* Control)
{
    auto It = ControlOfHandle().find(Widget);
    if (It != ControlOfHandle().end() && It.value() == Control) ControlOfHandle().erase(It);
}
}  // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl()
{
    // Off the tab list in ~TWinControl already, where it still knows it was on it.
    if (FParent) FParent->FControls.Remove(this);
    Unregister(FRegistered, this);
    delete FHandle.data();
}

int TControl::GetTextLen() const { return int(std::min<size_t>(GetWholeText().size(), INT_MAX)); }

int TControl::GetTextBuf(char* Buffer, int BufSize) const
{
    if (!Buffer || BufSize <= 0) return 0;
    const String Text = GetWholeText();
    const size_t Copied = std::min(Text.size(), size_t(BufSize) - 1);
    std::memcpy(Buffer, Text.data(), Copied);
    Buffer[Copied] = '\0';
    return int(Copied);
}

QWidget* TControl::Handle() const { return FHandle.data(); }

TControl* TControl::FindControl(QWidget* Widget)
{
    for (QWidget* W = Widget; W; W = W->parentWidget())
        if (TControl* C = ControlOfHandle().value(W); C && C->Handle() == W) return C;
    return nullptr;
}

bool TControl::HandleDialogKey(int, bool) { return false; }

void TControl::SetHandle(QWidget* Widget)
{
    Unregister(FRegistered, this);
    FHandle = Widget;
    FRegistered = Widget;
    if (!Widget) return;
    ControlOfHandle().insert(Widget, this);
    if (QStyle* Style = PlatformStyle()) Widget->setStyle(Style);
    if (FWidth > 0 || FHeight > 0)
        Widget->setGeometry(FLeft, FTop, FWidth, FHeight);
    else {
        FWidth = Widget->width();
        FHeight = Widget->height();
    }
    RequestUpdate(upFont | upHint);
}

QWidget* TControl::ParentWidgetOfNew()
{
    auto* Parent = qobject_cast<TWinControl*>(TakeCreationParent());
    if (!Parent) return nullptr;
    Parent->ApplyPendingFont();
    return Parent->ClientHandle();
}

void TControl::ApplyPendingFont()
{
    if (!(FPending & upFont)) return;
    FPending &= ~upFont;
    ApplyUpdates(upFont);
}

void TControl::RequestUpdate(TUpdates What)
{
    if (UpdatesHeld())
        FPending |= What;
    else  // with whatever a read that failed left held
        ApplyUpdates(std::exchange(FPending, 0) | What);
}

void TControl::ApplyUpdates(TUpdates What)
{
    if ((What & upBounds) && FHandle) FHandle->setGeometry(FLeft, FTop, FWidth, FHeight);
    if (What & upFont) FontChanged();
    if (What & upHint) ApplyHint();
}

void TControl::Loaded()
{
    TComponent::Loaded();
    SetLoading(false);
    if (const TUpdates What = std::exchange(FPending, 0)) ApplyUpdates(What);
}

void TControl::SetParent(TWinControl* Value)
{
    if (Value == FParent) return;
    if (FParent) {
        FParent->FControls.Remove(this);
        if (auto* Win = qobject_cast<TWinControl*>(this)) {
            FParent->RemoveTab(Win);
            FParent->Outermost()->RequestUpdate(upTabChain);
        }
    }
    FParent = Value;
    if (Value) Value->ApplyPendingFont();
    if (FHandle) {
        // Made there already when the reader created it (ParentWidgetOfNew).
        QWidget* Client = Value ? Value->ClientHandle() : nullptr;
        if (FHandle->parentWidget() != Client) FHandle->setParent(Client);
        RequestUpdate(upBounds);
        // A child never shown nor hidden shows with its hidden parent anyway; showing it here
        // costs a quarter of a control's set-up, which a dialog written by hand never pays.
        const bool ShowsWithParent = FVisible && !FHandle->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                                     !FHandle->parentWidget()->isVisible();
        if (Value && !ShowsWithParent) FHandle->setVisible(FVisible);
    }
    if (!Value) return;
    // A control that holds any usually holds several: its lists do not grow one by one.
    constexpr size_t FirstCapacity = 8;
    if (Value->FControls.Empty()) Value->FControls.Reserve(FirstCapacity);
    Value->FControls.Append(this);
    if (auto* Win = qobject_cast<TWinControl*>(this)) {
        auto& Tabs = Value->FTabList;
        if (Tabs.Empty()) Tabs.Reserve(FirstCapacity);
        const bool Placed = Win->FTabOrder >= 0 && Win->FTabOrder < Tabs.Count();
        Value->InsertTab(Placed ? Win->FTabOrder : Tabs.Count(), Win);
        Win->FTabOrder = -1;
        Value->Outermost()->RequestUpdate(upTabChain);
    }
    if (FParentFont) InheritFont();
}

void TControl::SetParentComponent(TComponent* Value)
{
    if (!Value) return;
    auto* Win = qobject_cast<TWinControl*>(Value);
    // A control left without a parent would never show, and the writer would move it.
    if (!Win) throw Exception(Name() + " cannot be placed in " + Value->Name() + ", which holds no controls");
    SetParent(Win);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

// A child widget reports its own geometry (it may have been sized to its content); a window's
// outer size is kept here.
bool TControl::WidgetGeometry() const
{
    SettleSize();
    return FHandle && FHandle->parentWidget() && !(FPending & upBounds);
}
int TControl::Left() const { return WidgetGeometry() ? FHandle->x() : FLeft; }
int TControl::Top() const { return WidgetGeometry() ? FHandle->y() : FTop; }
int TControl::Width() const { return WidgetGeometry() ? FHandle->width() : FWidth; }
int TControl::Height() const { return WidgetGeometry() ? FHandle->height() : FHeight; }

void TControl::SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
void TControl::SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
void TControl::SetWidth(int Value) { SetBounds(Left(), Top(), Value, Height()); }
void TControl::SetHeight(int Value) { SetBounds(Left(), Top(), Width(), Value); }

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    SettleSize();  // bounds set now win over a fit asked for before
    FLeft = ALeft;
    FTop = ATop;
    FWidth = std::max(0, AWidth);
    FHeight = std::max(0, AHeight);
    RequestUpdate(upBounds);
}

void TControl::SetVisible(bool Value)
{
    FVisible = Value;
    if (Value) SettleSize();
    // A widget with no parent yet would become a window of its own.
    if (FHandle && FHandle->parentWidget()) FHandle->setVisible(Value);
}

bool TControl::Enabled() const { return !FHandle || !FHandle->testAttribute(Qt::WA_ForceDisabled); }

void TControl::SetEnabled(bool Value)
{
    if (FHandle) FHandle->setEnabled(Value);
}

void TControl::SetHint(const String& Value)
{
    FHint = Value;
    RequestUpdate(upHint);
}

void TControl::SetShowHint(bool Value)
{
    FShowHint = Value;
    RequestUpdate(upHint);
}

void TControl::ApplyHint()
{
    if (!FHandle) return;
    // Only what changes is handed on: each write is announced to the accessibility layer too.
    const QString Hint = ToQ(FHint), Tip = FShowHint ? Hint : QString();
    if (FHandle->toolTip() != Tip) FHandle->setToolTip(Tip);
    // A button is named by its caption, the words a sighted helper reads off it (Qt takes them
    // when the name is left empty, without the access-key marker), and described by its hint, the
    // words an abbreviated caption stands for. A picture alone has no words: the hint names it.
    const auto* Button = qobject_cast<QAbstractButton*>(FHandle.data());
    const bool Pictured = Button && Button->text().isEmpty();
    const QString Name = Pictured ? Hint : QString(), Description = Pictured ? QString() : Hint;
    if (Button && FHandle->accessibleName() != Name) FHandle->setAccessibleName(Name);
    if (FHandle->accessibleDescription() != Description) FHandle->setAccessibleDescription(Description);
}

TFont* TControl::Font()
{
    if (!FFont) {
        FFont = std::make_unique<TFont>();
        if (FParent) {
            FInheritingFont = true;
            FFont->Assign(FParent->CurrentFont());
            FInheritingFont = false;
        }
        FFont->OnChange = [this] {
            if (!FInheritingFont) FParentFont = false;
            RequestUpdate(upFont);
        };
    }
    return FFont.get();
}

void TControl::SetParentFont(bool Value)
{
    FParentFont = Value;
    if (Value && FParent) InheritFont();
}

const TFont& TControl::CurrentFont() { return FFont || !FParent ? *Font() : FParent->CurrentFont(); }

void TControl::InheritFont()
{
    if (!FParent) return;
    // A control that never had a font of its own reads its parent's when it needs one.
    if (!FFont) return RequestUpdate(upFont);
    TFont* Own = Font();
    FInheritingFont = true;
    Own->Assign(FParent->CurrentFont());  // Assign always signals, so the widget is refreshed
    FInheritingFont = false;
}

void TControl::FontChanged()
{
    if (!FHandle) return;
    const TFont& Font = CurrentFont();
    // A control that takes its parent's font leaves it to Qt, which passes a parent's font on
    // to every child that has none of its own, as in a dialog written by hand.
    if (!FParentFont || !FParent)
        FHandle->setFont(ToQFont(Font));
    else if (FHandle->testAttribute(Qt::WA_SetFont))
        FHandle->setFont(QFont());
    // Only the enabled looks take the colour: disabled text stays grey. A layout's fixed colour
    // was chosen for a light palette and is kept under one. Under a dark palette (its window
    // text lighter than its window), a fixed colour that would not read at 4.5 : 1 on its role's
    // background gives way to the palette's own text colour of that role. The palette is set
    // only when a colour differs: every palette set on a widget is new to Qt's pixmap cache,
    // which would then keep the style's drawings of every form ever shown.
    QPalette Palette = FHandle->palette();
    const QPalette Standard = QGuiApplication::palette();
    const bool System = Font.Color() == clWindowText;
    const QColor Color = ToQColor(Font.Color());
    const bool Dark =
        !System && Standard.color(QPalette::WindowText).lightnessF() > Standard.color(QPalette::Window).lightnessF();
    static constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> TextOn[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button}};
    bool Differs = false;
    for (auto Group : {QPalette::Active, QPalette::Inactive})
        for (auto [Role, Background] : TextOn) {
            const bool GivesWay = Dark && ContrastRatio(Color, Standard.color(Group, Background)) < ReadableContrast;
            const QColor Wanted = System || GivesWay ? Standard.color(Group, Role) : Color;
            if (Palette.color(Group, Role) == Wanted) continue;
            Palette.setColor(Group, Role, Wanted);
            Differs = true;
        }
    if (Differs) FHandle->setPalette(Palette);
}

}  // namespace Sorvel
