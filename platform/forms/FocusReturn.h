#pragma once
// Focus given back when a modal window closes. Private to platform/.
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace Sorvel {

// The window that had the focus when a modal window (a form's ShowModal, the error box) opened
// gets it back when that closes: with no window manager nothing else would give it back.
class TFocusReturn {
public:
    TFocusReturn() : FWindow(QApplication::activeWindow()), FFocus(QApplication::focusWidget()) {}
    ~TFocusReturn()
    {
        // A modal window other than the opener, still up or opened since, keeps the focus.
        QWidget* Modal = QApplication::activeModalWidget();
        if (!FWindow || !FWindow->isVisible() || (Modal && Modal != FWindow)) return;
        FWindow->activateWindow();
        if (FFocus && FFocus->window() == FWindow) FFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    TFocusReturn(const TFocusReturn&) = delete;
    TFocusReturn& operator=(const TFocusReturn&) = delete;

private:
    QPointer<QWidget> FWindow, FFocus;
};

}  // namespace Sorvel
