// A form whose stored layout names the date picker while this program's code never does: no
// header of the component, no registration call. Reading the layout must find the class all the
// same, with the shared library and with the archives. Exit code 0 when every check holds.
#include <QApplication>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sorvel/forms/Forms.h>
#include <stdexcept>

class TOnlyForm : public Sorvel::TForm {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TOnlyForm(Sorvel::TComponent* AOwner) : TForm(AOwner)
    {
        LoadLayout(":/layoutonly/OnlyForm.lyt");
    }
};

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    try {
        TOnlyForm Form(nullptr);
        Sorvel::TComponent* Dialog = Form.FindComponent("SorvelDialog1");
        if (!Dialog) throw std::runtime_error("the layout made no SorvelDialog1");
        const Sorvel::String Class = Sorvel::ClassNameOf(*Dialog->metaObject());
        const int Year = Dialog->property("Year").toInt();
        const Sorvel::String Caption = Dialog->property("Caption").value<Sorvel::String>();
        std::printf("%s %s, Year %d, Caption '%s'\n", Dialog->Name().c_str(), Class.c_str(), Year, Caption.c_str());
        return Class == "TSorvelDialog" && Year == 1992 && Caption == "Picked from a layout" ? 0 : 1;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "FAILED: %s\n", E.what());
        return 1;
    }
}

#include "LayoutOnly.moc"
