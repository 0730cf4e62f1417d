// What a popup asks of the window manager, and where the pointer is.
#include <QCursor>

#include "sorvel/forms/FormPrivate.h"
#include "sorvel/forms/X11.h"

namespace Sorvel {

void TForm::SetPopupHints(const TPopupHints& Hints)
{
    if (!d->Window) return;
    Qt::WindowFlags Flags = d->Window->windowFlags();
    Flags.setFlag(Qt::WindowStaysOnTopHint, Hints.OnTop);
    d->Window->setWindowFlags(Flags);
    // Made now, so that Qt keeps the states when it maps the window.
    d->Window->winId();
    SetWindowStates(d->Window, Hints.SkipTaskbar, Hints.Sticky);
}

void TScreen::CursorPos(int& X, int& Y) const
{
    const QPoint At = QCursor::pos();
    X = At.x();
    Y = At.y();
}

}  // namespace Sorvel
