// The floor: a Qt program with one empty window of the test bed's size, ended after its first paint.
#include <QApplication>
#include <QWidget>

#include "bench/ExitAfterFirstPaint.h"

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Sorvel Test Bed"));
    Window.resize(362, 216);
    ExitAfterFirstPaint(&Window);
    Window.show();
    return App.exec();
}
