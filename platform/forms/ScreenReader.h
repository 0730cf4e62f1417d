#pragma once
// What the forms tell a screen reader beyond Qt's own accessibility events. The accessibility
// layer lies above the forms and the calendar: it sets the reader, and the forms never call it
// by name. With no reader set these are not told. Private to platform/.
class QString;
class QWidget;

namespace Sorvel {

class TWinControl;

class TScreenReader {
public:
    virtual ~TScreenReader() = default;
    // The window system has started: from Application->Initialize, or when the reader is set
    // after it.
    virtual void Start() = 0;
    // Text said in Widget's window, as a live region of the window speaks.
    virtual void Announce(QWidget* Widget, const QString& Text) = 0;
    // A label in Parent may have moved: the controls it names are named again.
    virtual void LabelsMoved(TWinControl* Parent) = 0;
};

// nullptr until one is set.
TScreenReader* ScreenReader();
void SetScreenReader(TScreenReader* Reader);

// The object name of the error box, which tells it from a message box of the host's.
constexpr const char* ErrorBoxName = "SorvelErrorBox";

}  // namespace Sorvel
