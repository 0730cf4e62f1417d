#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "sorvel/forms/FocusReturn.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Locale.h"
#include "sorvel/forms/MessageText.h"
#include "sorvel/forms/PaintScope.h"
#include "sorvel/forms/ScreenReader.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

String TApplication::ErrorText(const std::exception& E)
{
    const auto* Ex = dynamic_cast<const Exception*>(&E);
    return WithFullStop(Ex ? Ex->Message() : String(E.what()));
}

namespace {
// A message of our own (one with no texts inserted) in the language of the form in front: the
// layers below raise it in English, knowing no locale.
void Translate(const std::exception& E, String& Text, String& Shown)
{
    const auto* Ex = dynamic_cast<const Exception*>(&E);
    if (!Ex || !Ex->Inserts().empty()) return;
    const QWidget* Modal =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget() : nullptr;
    const auto* Form = Modal ? qobject_cast<TForm*>(TControl::FindControl(const_cast<QWidget*>(Modal))) : nullptr;
    if (!Form) Form = Screen ? Screen->ActiveForm() : nullptr;
    if (!Form || Form->FormLocale().Empty()) return;
    Text = Shown = WithFullStop(Form->FormLocale().Translate("Sorvel::Exception", Ex->Message()));
}
}  // namespace

void TApplication::HandleException(const std::exception& E)
{
    if (TPaintScope::Painting()) {
        HandleExceptionLater(E);
        return;
    }
    String Text = ErrorText(E), Shown = ShownText(E);
    Translate(E, Text, Shown);
    Report(Text, Shown);
}

void TApplication::HandleExceptionLater(const std::exception& E)
{
    String Text = ErrorText(E), Shown = ShownText(E);
    Translate(E, Text, Shown);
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
        Box.setObjectName(QLatin1String(ErrorBoxName));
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
