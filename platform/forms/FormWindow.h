#pragma once
// The window of a form, shared by its sources. Private to platform/.
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/Menus.h"

namespace Sorvel {

// The form's window: a menu bar (when the form has a menu) above the client area. Qt's own
// frame is not counted; the form adds a fixed one to its outer size.
class TFormWidget : public TGuarded<QWidget> {
public:
    explicit TFormWidget(TForm* Form) : Form(Form) {}
    TForm* Form;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
};

struct TForm::Private {
    QPointer<TFormWidget> Window;
    QPointer<QWidget> Client;
    QPointer<TMainMenu> Menu;
    QPointer<TWinControl> ActiveControl;
    QEventLoop* Loop = nullptr;
    String Caption;
    bool Resizing = false;

    QWidget* Bar() const { return Menu ? Menu->MenuBarHandle() : nullptr; }
    int MenuHeight() const
    {
        QWidget* B = Bar();
        return B ? B->sizeHint().height() : 0;
    }
};

}  // namespace Sorvel
