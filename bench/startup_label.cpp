// The toolkit's floor for a dialog: a Qt dialog of one label, as a careful programmer writes it,
// its title from the command line (--title=TEXT), left open for the timer to see it drawn.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QString Title = QStringLiteral("Label Floor");
    for (const QString& Arg : App.arguments())
        if (Arg.startsWith(QLatin1String("--title="))) Title = Arg.mid(8);
    QDialog Dialog;
    Dialog.setWindowTitle(Title);
    auto* Layout = new QVBoxLayout(&Dialog);
    Layout->addWidget(new QLabel(QStringLiteral("Select a date"), &Dialog));
    Dialog.show();
    return App.exec();
}
