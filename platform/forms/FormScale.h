#pragma once
// What a scaled form compares its designed text height with. For platform/forms sources only.
#include <QFont>

class QWidget;

namespace Sorvel {

// The desktop's font as the platform theme gave it, kept before the platform sets the font of an
// application it made (which then stands for the designed font, not the desktop's).
void RememberDesktopFont(const QFont& Font);
// The text height of the largest font in effect for Window: the desktop's, the application's
// (a host's QApplication::setFont), and a style sheet's for the window.
int TextHeightInEffect(QWidget* Window);

}  // namespace Sorvel
