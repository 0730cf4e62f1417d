#include "sorvel/forms/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include "sorvel/forms/QtBridge.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

TFormWindow::TFormWindow() : FClient(new QWidget(this)) {}

void TFormWindow::SetMenuBar(QWidget* Bar)
{
    if (FBar) {
        FBar->hide();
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
    if (Fixed) {
        setFixedSize(ClientWidth, Bar + ClientHeight);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(ClientWidth, Bar + ClientHeight);
    }
    if (FBar) FBar->setGeometry(0, 0, ClientWidth, Bar);
    if (FClient) FClient->setGeometry(0, Bar, ClientWidth, ClientHeight);
    move(Left, Top);
    FPlacing = false;
}

void TFormWindow::keyPressEvent(QKeyEvent* Event)
{
    bool Taken = false;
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
    if (OnClose) OnClose();
}

void TFormWindow::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    const int Bar = MenuHeight();
    if (FBar) FBar->setGeometry(0, 0, width(), Bar);
    if (FClient) FClient->setGeometry(0, Bar, width(), std::max(0, height() - Bar));
    if (!FPlacing && OnResized) OnResized(width(), std::max(0, height() - Bar));
}

}  // namespace Sorvel
