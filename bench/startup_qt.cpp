// The test bed's main window written by hand in plain Qt: the same menu, labels, button and
// boxes at the same places, built in code. Ends after the first paint.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "bench/ExitAfterFirstPaint.h"
#include "bench/QtLook.h"

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    UseOurLook();

    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Sorvel Test Bed"));
    // The menu bar in the standard menu font, as the test bed draws it.
    QFont MenuFont(QStringLiteral("Liberation Sans"));
    MenuFont.setPixelSize(11);
    Window.menuBar()->setFont(MenuFont);
    QMenu* File = Window.menuBar()->addMenu(QStringLiteral("&File"));
    File->addAction(QStringLiteral("&Test Pop Up"));
    File->addAction(QStringLiteral("E&xit"), &Window, &QWidget::close);

    auto* Client = new QWidget;
    Window.setCentralWidget(Client);
    auto* Intro = new QLabel(QStringLiteral("To display the Sorvel:  click on the Pop Up button.  Then select a new "
                                            "date.  To return the date, either click on the check-mark button or "
                                            "double-click the date."),
                             Client);
    Intro->setWordWrap(true);
    Intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Intro->setGeometry(24, 16, 297, 64);
    const struct {
        const char* Text;
        int Left, Width;
    } Labels[] = {{"Month", 144, 40}, {"Day", 208, 26}, {"Year", 264, 31}};
    for (const auto& L : Labels)
        (new QLabel(QString::fromLatin1(L.Text), Client))->setGeometry(L.Left, 128, L.Width, 16);
    auto* PopUp = new QPushButton(QStringLiteral("&Pop Up"), Client);
    PopUp->setGeometry(25, 160, 89, 33);
    const struct {
        const char* Text;
        int Left, Width;
    } Boxes[] = {{"5", 144, 41}, {"23", 208, 41}, {"1992", 264, 65}};
    for (const auto& B : Boxes) {
        auto* Edit = new QLineEdit(QString::fromLatin1(B.Text), Client);
        Edit->setMaxLength(255);
        Edit->setGeometry(B.Left, 160, B.Width, 33);
    }
    PopUp->setFocus();
    // The test bed's outer 370 x 244 less its frame and caption.
    Window.resize(362, 216);
    ExitAfterFirstPaint(&Window);
    Window.show();
    return App.exec();
}
