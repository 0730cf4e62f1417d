#pragma once
// What a form keeps of its window, its menu and its modal loop. Private to platform/forms.
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "sorvel/forms/FormWindow.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Menus.h"

namespace Sorvel {

struct TForm::Private {
    QPointer<TFormWindow> Window;
    QPointer<TMainMenu> Menu;
    QPointer<TWinControl> ActiveControl;
    QEventLoop* Loop = nullptr;
    String Caption, Title;  // the Caption property, and the whole title (SetTextBuf)
    QPointer<QWidget> PopupParent;
    std::unique_ptr<QWindow> Foreign;  // a window of another program
    QPointer<QWindow> Owner;           // the window the form opened over, while shown

    // The window the form opens over: the one named, else for a modal form the active one.
    QWindow* OwnerWindow(bool Modal) const
    {
        if (Foreign) return Foreign.get();
        QWidget* W = PopupParent ? PopupParent->window() : Modal ? QApplication::activeWindow() : nullptr;
        if (!W || W == Window || !W->isVisible()) return nullptr;
        return W->windowHandle();
    }

    QWidget* Bar() const { return Menu ? Menu->MenuBarHandle() : nullptr; }
    int MenuHeight() const { return Window ? Window->MenuHeight() : 0; }
};

}  // namespace Sorvel
