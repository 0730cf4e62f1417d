#include "sorvel/forms/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "sorvel/forms/Strings.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

QRect KeepInside(const QRect& Wanted, const QRect& Area)
{
    // Cutting the size first keeps the upper bound of each clamp at or above its lower one, as
    // std::clamp requires. A 400 by 300 window wanted at 900, -10 in a 1024 by 768 area at 0, 0
    // opens at 624, 0.
    const int Width = std::min(Wanted.width(), Area.width());
    const int Height = std::min(Wanted.height(), Area.height());
    const int Left = std::clamp(Wanted.x(), Area.x(), Area.x() + Area.width() - Width);
    const int Top = std::clamp(Wanted.y(), Area.y(), Area.y() + Area.height() - Height);
    return {Left, Top, Width, Height};
}

TFormWindow::TFormWindow() : FClient(new QWidget(this)) {}

void TFormWindow::SetViewLimit(QSize Limit) { FLimit = Limit; }

namespace {
// Qt takes no widget larger than this: held to it, a size also leaves room to add a frame, a bar
// or a scroll bar without overflow.
QSize Bounded(QSize Size)
{
    return {std::clamp(Size.width(), 0, QWIDGETSIZE_MAX), std::clamp(Size.height(), 0, QWIDGETSIZE_MAX)};
}
}  // namespace

QSize TFormWindow::ShownSize(QSize Wanted) const
{
    const QSize Client = Bounded(Wanted);
    if (FLimit.isEmpty()) return Client;
    const int Bar = MenuHeight();
    const QSize Room(std::max(0, FLimit.width()), std::max(0, FLimit.height() - Bar));
    // A scroll bar takes room of its own, which may call for the other one.
    const int Thick = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool Vertical = Client.height() > Room.height();
    const bool Horizontal = Client.width() + (Vertical ? Thick : 0) > Room.width();
    if (Horizontal) Vertical = Client.height() + Thick > Room.height();
    return {std::min(Client.width() + (Vertical ? Thick : 0), Room.width()),
            std::min(Client.height() + (Horizontal ? Thick : 0), Room.height())};
}

void TFormWindow::SetMenuBar(QWidget* Bar)
{
    if (FBar) {
        FBar->hide();
        // Without a parent the old bar is not deleted along with this window; its owner keeps it.
        FBar->setParent(nullptr);
    }
    FBar = Bar;
    if (Bar) {
        Bar->setParent(this);
        Bar->show();
    }
}

int TFormWindow::MenuHeight() const { return FBar ? FBar->sizeHint().height() : 0; }

void TFormWindow::SetFrame(TFormBorderStyle Style, TBorderIcons Icons)
{
    const bool System = Icons.testFlag(biSystemMenu);
    Qt::WindowFlags Flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (System) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (Style) {
    case bsNone: Flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        Flags |= Qt::Dialog;  // a close button at most
        break;
    case bsToolWindow:
    case bsSizeToolWin: Flags |= Qt::Tool; break;
    default:
        Flags |= Qt::Window;
        if (System && Icons.testFlag(biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
        if (System && Icons.testFlag(biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
    }
    // Read before setWindowFlags, which hides the window; one that was on screen has to be shown
    // again.
    const bool Shown = isVisible();
    setWindowFlags(Flags);
    if (Shown) show();
    ShowEmptyTitle(this);
}

void TFormWindow::SetTitle(const String& Caption)
{
    // "[*]" is Qt's placeholder for the modified mark; doubling shows it literally.
    QString Title = ToQ(Caption);
    Title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(Title);
    ShowEmptyTitle(this);
}

void TFormWindow::Place(int Left, int Top, int ClientWidth, int ClientHeight, bool Fixed)
{
    FPlacing = true;
    const int Bar = MenuHeight();
    const QSize Whole = Bounded({ClientWidth, ClientHeight});
    // Held below Qt's largest size with the bar above it.
    const QSize Shown = ShownSize(Whole).boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX - Bar});
    // The client goes into a scrolling view while it is larger than the screen allows, and
    // back into the window once it fits.
    if (Shown != Whole && !FView && FClient) {
        FView = new QScrollArea(this);
        FView->setFrameShape(QFrame::NoFrame);
        const bool Fills = FClient->autoFillBackground();
        FView->setWidget(FClient);
        FClient->setAutoFillBackground(Fills);
        FView->show();
    } else if (Shown == Whole && FView) {
        if (QWidget* Client = FView->takeWidget()) {
            Client->setParent(this);
            Client->show();
        }
        delete FView;
        FView = nullptr;
    }
    if (Fixed) {
        setFixedSize(Shown.width(), Bar + Shown.height());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(Shown.width(), Bar + Shown.height());
    }
    if (FBar) FBar->setGeometry(0, 0, Shown.width(), Bar);
    if (FView) {
        FView->setGeometry(0, Bar, Shown.width(), Shown.height());
        if (FClient) FClient->resize(Whole);
    } else if (FClient) {
        FClient->setGeometry(0, Bar, Whole.width(), Whole.height());
    }
    move(Left, Top);
    FPlacing = false;
}

void TFormWindow::keyPressEvent(QKeyEvent* Event)
{
    bool Taken = false;
    // The Enter key of the numeric keypad carries KeypadModifier; with it masked out, that key
    // reaches the form like any unmodified one.
    const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
    if (OnDialogKey && Mods == Qt::NoModifier) Taken = OnDialogKey(Event->key());
    if (Taken)
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TFormWindow::closeEvent(QCloseEvent* Event)
{
    // The form decides: a modal form ends with mrCancel, another hides, the main form ends the program.
    Event->ignore();
    // The form clears its callbacks before it deletes this window, so each is tested before it is
    // called.
    if (OnClose) OnClose();
}

void TFormWindow::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    const int Bar = MenuHeight();
    if (FBar) FBar->setGeometry(0, 0, width(), Bar);
    // Through the scrolling view the client keeps the form's size.
    if (FView) {
        FView->setGeometry(0, Bar, width(), std::max(0, height() - Bar));
        return;
    }
    if (FClient) FClient->setGeometry(0, Bar, width(), std::max(0, height() - Bar));
    // Sizes set by Place are not reported back while it runs. The menu bar is left out: a window
    // 300 by 200 with a bar of 22 reports 300 by 178.
    if (!FPlacing && OnResized) OnResized(width(), std::max(0, height() - Bar));
}

void TFormWindow::showEvent(QShowEvent* Event)
{
    if (OnFocusChain) OnFocusChain();
    QWidget::showEvent(Event);
    // Once shown, the view knows how far it scrolls.
    if (FView && !FShownFirst.isEmpty())
        QTimer::singleShot(0, FView, [View = FView, Rect = FShownFirst] {
            View->ensureVisible(Rect.center().x(), Rect.center().y(), Rect.width() / 2 + 8, Rect.height() / 2 + 8);
        });
}

void TFormWindow::changeEvent(QEvent* Event)
{
    // Sent before Qt gives the focus to the first widget of the chain of a window activated.
    if (Event->type() == QEvent::ActivationChange && OnFocusChain) OnFocusChain();
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && OnDeactivated) OnDeactivated();
}

bool TFormWindow::focusNextPrevChild(bool Next)
{
    if (OnFocusChain) OnFocusChain();
    return QWidget::focusNextPrevChild(Next);
}

}  // namespace Sorvel
