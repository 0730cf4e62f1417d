// Prints the outer size, "W H", of the calendar dialog ("ours") or of the Qt calendar dialog a
// Qt programmer would write ("qt"), each in a process that takes the desktop's font as its kind
// of program does: ours through the platform, Qt's through a QApplication of its own.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "bench/QtDatePicker.h"
#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"

using namespace Sorvel;

namespace {
void Print(const QWidget* Window)
{
    const QSize Size = Window->frameGeometry().size();
    std::printf("%d %d\n", Size.width(), Size.height());
    std::fflush(stdout);  // before a leak check that ends the process
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "qt") == 0) {
        QApplication App(argc, argv);
        QtDatePicker Picker(QDate(1992, 5, 23));
        Picker.show();
        QApplication::processEvents();
        Print(&Picker);
        return 0;
    }
    Application->Initialize(argc, argv);
    {
        TSorvelDialog Dialog(nullptr);
        Dialog.SetYear(1992);
        Dialog.SetMonth(5);
        Dialog.SetDay(23);
        QTimer::singleShot(0, [] {
            if (!SorvelBox) return;
            Print(SorvelBox->Handle());
            SorvelBox->SetModalResult(mrCancel);
        });
        Dialog.Execute();
    }
    Application->Shutdown();
    return 0;
}
