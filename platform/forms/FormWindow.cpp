#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "sorvel/forms/FormWindow.h"
#include "sorvel/forms/Locale.h"
#include "sorvel/forms/QtBridge.h"
#include "sorvel/forms/X11.h"

// The form's window and its frame: border style and icons, the outer and the client size, the
// menu bar above the client area.
namespace Sorvel {

namespace {
constexpr int CaptionHeight = 20;
}

void TFormWidget::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (!Form) return;
    TForm::Private* d = Form->d.get();
    const int MenuHeight = d->MenuHeight();
    if (QWidget* B = d->Bar()) B->setGeometry(0, 0, width(), MenuHeight);
    if (d->Client) d->Client->setGeometry(0, MenuHeight, width(), std::max(0, height() - MenuHeight));
    if (!d->Resizing) Form->WindowResized(width(), std::max(0, height() - MenuHeight));
}

void TForm::WindowResized(int ClientWidth, int ClientHeight)
{
    FWidth = ClientWidth + FrameWidth();
    FHeight = ClientHeight + FrameHeight();
}

QWidget* TForm::ClientHandle() const { return d->Client; }

String TForm::Caption() const { return d->Caption; }

void TForm::SetLocale(const String& Value)
{
    const TLocale Locale(Value);
    FLocale = Locale.Name();
    if (d->Window) d->Window->setLayoutDirection(Locale.RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TForm::SetCaption(const String& Value)
{
    d->Caption = ShortText(Value);
    // "[*]" is Qt's placeholder for the modified mark; doubling shows it literally.
    QString Title = ToQ(d->Caption);
    Title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (d->Window) d->Window->setWindowTitle(Title);
    ShowEmptyTitle(d->Window);
}

int TForm::FrameWidth() const
{
    switch (FBorderStyle) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 2 * 4;
    default: return 2 * 3;
    }
}

int TForm::FrameHeight() const
{
    const int Caption = FBorderStyle == bsNone ? 0 : CaptionHeight;
    return FrameWidth() + Caption + d->MenuHeight();
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    // The client area stays, so controls laid out in it still fit; but while updates are held (a
    // layout being read), the Width and Height are the outer size asked for and stay.
    const bool KeepOuter = UpdatesHeld();
    const int W = Width(), H = Height(), CW = ClientWidth(), CH = ClientHeight();
    FBorderStyle = Value;
    ApplyWindowFlags();
    if (KeepOuter)
        SetBounds(FLeft, FTop, W, H);
    else
        SetBounds(FLeft, FTop, CW + FrameWidth(), CH + FrameHeight());
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    FBorderIcons = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    if (!d->Window) return;
    const bool System = FBorderIcons.testFlag(biSystemMenu);
    Qt::WindowFlags Flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (System) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (FBorderStyle) {
    case bsNone: Flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        Flags |= Qt::Dialog;  // a close button at most
        break;
    case bsToolWindow:
    case bsSizeToolWin: Flags |= Qt::Tool; break;
    default:
        Flags |= Qt::Window;
        if (System && FBorderIcons.testFlag(biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
        if (System && FBorderIcons.testFlag(biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool Shown = d->Window->isVisible();
    d->Window->setWindowFlags(Flags);
    if (Shown) d->Window->show();
    ShowEmptyTitle(d->Window);
    ApplyGeometry();
}

int TForm::ClientWidth() const { return FWidth - FrameWidth(); }
void TForm::SetClientWidth(int Value) { SetBounds(FLeft, FTop, Value + FrameWidth(), FHeight); }
int TForm::ClientHeight() const { return FHeight - FrameHeight(); }
void TForm::SetClientHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value + FrameHeight()); }

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    RequestUpdate(upBounds);
}

void TForm::ApplyUpdates(TUpdates What)
{
    // The outer size asked for is held to the frame only once it is applied: the border style
    // and the menu that make the frame may come after it.
    if (What & upBounds) {
        FWidth = std::max(FWidth, FrameWidth());
        FHeight = std::max(FHeight, FrameHeight());
        ApplyGeometry();
    }
    TWinControl::ApplyUpdates(What & ~upBounds);
}

void TForm::ApplyGeometry()
{
    TFormWidget* W = d->Window;
    if (!W) return;
    d->Resizing = true;
    const int MenuHeight = d->MenuHeight();
    const int CW = std::max(0, ClientWidth());
    const int CH = std::max(0, ClientHeight());
    const bool Fixed = FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin;
    if (Fixed) {
        W->setFixedSize(CW, MenuHeight + CH);
    } else {
        W->setMinimumSize(0, 0);
        W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        W->resize(CW, MenuHeight + CH);
    }
    if (QWidget* B = d->Bar()) B->setGeometry(0, 0, CW, MenuHeight);
    if (d->Client) d->Client->setGeometry(0, MenuHeight, CW, CH);
    W->move(FLeft, FTop);
    d->Resizing = false;
}

void TForm::PlaceOnScreen()
{
    if (FPosition != poScreenCenter || !d->Window) return;
    QScreen* Screen = d->Window->screen();
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (!Screen) return;
    const QRect Area = Screen->availableGeometry();
    SetBounds(Area.x() + (Area.width() - FWidth) / 2, Area.y() + (Area.height() - FHeight) / 2, FWidth, FHeight);
}

TMainMenu* TForm::Menu() const { return d->Menu; }

void TForm::SetMenu(TMainMenu* Value)
{
    if (Value == d->Menu) return;
    if (QWidget* Old = d->Bar()) {
        Old->hide();
        Old->setParent(nullptr);
    }
    d->Menu = Value;
    if (QWidget* Bar = d->Bar()) {
        Bar->setParent(d->Window);
        Bar->show();
    }
    ApplyGeometry();
}

String TForm::AccessibleDescription() const { return d->Window ? FromQ(d->Window->accessibleDescription()) : String(); }

void TForm::SetAccessibleDescription(const String& Value)
{
    if (d->Window) d->Window->setAccessibleDescription(ToQ(Value));
}

}  // namespace Sorvel
