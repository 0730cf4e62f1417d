// One calendar dialog for a screenshot: ours in either look, or a QCalendarWidget dialog, on 23 May
// 1992 in the light (default) or a dark palette. look_peers.sh takes the pictures.
#include "sorvel/component/SorvelDlg.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPalette>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <cstring>

// Runs one modal dialog, picked by the first argument, and turns its outcome into the exit code: 0
// when accepted, 1 otherwise. The palette built here is installed only for a second argument of
// "dark", after the application object exists and before either dialog does. The qcal branch
// returns from inside its block; any other mode falls through to the Sorvel dialog.
static QPalette Dark()
{
    // A dark palette as a desktop's dark scheme gives it (Breeze Dark's main colours).
    QPalette P;
    // With no colour group given, setColor fills the active, inactive and disabled groups alike.
    P.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    P.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    P.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    P.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    P.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    P.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    P.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    P.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    P.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    P.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    P.setColor(QPalette::Midlight, QColor(0x3a, 0x3f, 0x45));
    P.setColor(QPalette::Mid, QColor(0x25, 0x28, 0x2b));
    P.setColor(QPalette::Dark, QColor(0x18, 0x1b, 0x1d));
    P.setColor(QPalette::Shadow, QColor(0x0e, 0x0f, 0x10));
    return P;
}

// look_peers qcal|designed|desktop [light|dark]
int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    const bool IsDark = argc > 2 && !std::strcmp(argv[2], "dark");
    if (IsDark) QApplication::setPalette(Dark());
    const char* Mode = argc > 1 ? argv[1] : "qcal";
    if (!std::strcmp(Mode, "qcal")) {
        QDialog D;
        D.setWindowTitle("Select a date");
        auto* L = new QVBoxLayout(&D);
        // Created without a parent; addWidget gives it to D, which deletes it at the end of the
        // block.
        auto* C = new QCalendarWidget;
        C->setSelectedDate(QDate(1992, 5, 23));
        C->setGridVisible(false);
        L->addWidget(C);
        auto* B = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        L->addWidget(B);
        QObject::connect(B, &QDialogButtonBox::accepted, &D, &QDialog::accept);
        QObject::connect(B, &QDialogButtonBox::rejected, &D, &QDialog::reject);
        return D.exec() == QDialog::Accepted ? 0 : 1;
    }
    Sorvel::TSorvelDialog Dialog(nullptr);
    Dialog.SetYear(1992);
    Dialog.SetMonth(5);
    Dialog.SetDay(23);
    Dialog.SetCaption("Select a date");
    // strcmp gives 0 on a match, so only the exact word desktop picks lkDesktop; designed, or a
    // misspelt mode, gets lkDesigned.
    Dialog.SetLook(!std::strcmp(Mode, "desktop") ? Sorvel::lkDesktop : Sorvel::lkDesigned);
    return Dialog.Execute() ? 0 : 1;
}
