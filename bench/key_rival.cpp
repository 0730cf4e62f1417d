// The rival of the key benchmark (xkeys.sh): the date picker a Qt programmer would write, a
// QDialog with a QCalendarWidget, in the fonts and style of ours, with the grid focused.
#include <QApplication>
#include <QCalendarWidget>

#include "bench/QtDatePicker.h"
#include "bench/QtLook.h"

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    UseOurLook();
    QtDatePicker Picker(QDate(2026, 6, 15));
    Picker.setWindowTitle(QStringLiteral("Qt Calendar"));
    Picker.findChild<QCalendarWidget*>()->setFocus();
    return Picker.exec();
}
