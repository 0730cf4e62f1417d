#pragma once
// The window of a form. Private to platform/.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "sorvel/forms/Graphics.h"
#include "sorvel/forms/Guarded.h"

class QScrollArea;

namespace Sorvel {

// Where a window whose outer rectangle would be Wanted opens in Area (its screen's available
// geometry): moved in until it lies inside, and where it is larger than Area, cut to it with its
// top-left in Area's top-left, so that its title bar and frame can still be reached.
QRect KeepInside(const QRect& Wanted, const QRect& Area);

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
    // The most of the client area a screen can show; a client area larger than that is shown
    // through a scrolling view of at most this size. An empty size (the default) shows it whole.
    void SetViewLimit(QSize Limit);
    // The size the client area takes on screen under the limit, its scroll bars included.
    QSize ShownSize(QSize Client) const;
    // The part of the client area scrolled into view first each time the window is shown.
    void SetShownFirst(QRect ClientRect) { FShownFirst = ClientRect; }

    // What the window hands on to its form: a key with no modifier that no control took (true
    // when the form took it), a request to close, a size given by the user or the window system.
    std::function<bool(int Key)> OnDialogKey;
    std::function<void()> OnClose;
    std::function<void(int ClientWidth, int ClientHeight)> OnResized;
    // Before Qt may move the focus along the window's focus chain: shown, activated, Tab.
    std::function<void()> OnFocusChain;
    // The window stopped being the active one.
    std::function<void()> OnDeactivated;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    QPointer<QWidget> FClient, FBar;
    QScrollArea* FView = nullptr;
    QSize FLimit;
    QRect FShownFirst;
    bool FPlacing = false;
};

}  // namespace Sorvel
