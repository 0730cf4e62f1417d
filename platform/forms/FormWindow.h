#pragma once
// The window of a form. Private to platform/.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "sorvel/forms/Graphics.h"
#include "sorvel/forms/Guarded.h"

namespace Sorvel {

// A form's window: a menu bar (when there is one) above the client area, which holds the form's
// controls. Qt's own frame is not counted; the form adds a fixed one to its outer size.
class TFormWindow final : public TGuarded<QWidget> {
public:
    TFormWindow();

    QWidget* Client() const { return FClient; }
    // Bar goes above the client area; the bar before it is hidden and given back (nullptr: none).
    void SetMenuBar(QWidget* Bar);
    int MenuHeight() const;
    // The window system's frame and buttons for a border style and icons.
    void SetFrame(TFormBorderStyle Style, TBorderIcons Icons);
    void SetTitle(const String& Caption);
    // Places the window at Left, Top with a client area of ClientWidth by ClientHeight under the
    // menu bar; a Fixed window cannot be sized by the user.
    void Place(int Left, int Top, int ClientWidth, int ClientHeight, bool Fixed);

    // What the window hands on to its form: a key with no modifier that no control took (true
    // when the form took it), a request to close, a size given by the user or the window system.
    std::function<bool(int Key)> OnDialogKey;
    std::function<void()> OnClose;
    std::function<void(int ClientWidth, int ClientHeight)> OnResized;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QPointer<QWidget> FClient, FBar;
    bool FPlacing = false;
};

}  // namespace Sorvel
