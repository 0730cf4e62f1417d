#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "sorvel/forms/FocusReturn.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/MessageText.h"
#include "sorvel/forms/PaintScope.h"
#include "sorvel/forms/QtBridge.h"

namespace Sorvel {

String TApplication::ErrorText(const std::exception& E)
{
    const auto* Ex = dynamic_cast<const Exception*>(&E);
    return WithFullStop(Ex ? Ex->Message() : String(E.what()));
}

void TApplication::HandleException(const std::exception& E)
{
    if (TPaintScope::Painting())
        HandleExceptionLater(E);
    else
        Report(ErrorText(E), ShownText(E));
}

void TApplication::HandleExceptionLater(const std::exception& E)
{
    const String Text = ErrorText(E), Shown = ShownText(E);
    QCoreApplication* App = WindowSystem();
    if (!App) {
        Report(Text, Shown);
        return;
    }
    QTimer::singleShot(0, App, [Text, Shown] { Application->Report(Text, Shown); });
}

void TApplication::Report(const String& Text, const String& Shown)
{
    try {
        if (OnException) {
            OnException(Text);
            return;
        }
        if (!WindowSystem()) {
            std::fprintf(stderr, "%s: ", Title().c_str());
            std::fwrite(Text.data(), 1, Text.size(), stderr);
            std::fputc('\n', stderr);
            return;
        }
        QMessageBox Box(QMessageBox::Critical, ToQ(Title()), QString(), QMessageBox::Ok);
        // The message quotes what the user typed: show it as typed, never as markup.
        Box.setTextFormat(Qt::PlainText);
        const TFocusReturn Opener;
        // No piece wider than the box's own first choice of width, half the screen up to 500 pixels.
        const QScreen* BoxScreen = Box.screen();
        const int Width = BoxScreen ? std::min(BoxScreen->availableGeometry().width() / 2, 500) : 500;
        Box.setText(Breakable(ToQ(Shown), Box.font(), Width));
        Box.exec();
    } catch (...) {
        std::fwrite(Text.data(), 1, Text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace Sorvel
