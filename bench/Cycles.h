#pragma once
// One dialog cycle as a user sees it: constructed, shown, painted once, closed (the window close
// button's path, which cancels), freed.
#include <cstdlib>
#include <ctime>

#include "bench/FirstPaint.h"
#include "bench/HandDialog.h"
#include "bench/QtDatePicker.h"
#include "sorvel/app/Trycal.h"
#include "sorvel/component/Sorvel.h"

using namespace Sorvel;

// The process's CPU time: steadier than the wall clock on a machine that runs other work.
inline double CpuMs()
{
    timespec T{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return double(T.tv_sec) * 1e3 + double(T.tv_nsec) / 1e6;
}

// Starts the application as the test bed does; offscreen unless a platform is named.
inline void StartApplication(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Offscreen warns on every fixed-size window; the figures should not drown in it.
    static const QtMessageHandler Previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
        if (!Text.contains(QLatin1String("propagateSizeHints"))) Previous(Type, Context, Text);
    });
    Application->Initialize(argc, argv);
    RegisterSorvelComponents();
}

// Our dialog through the component, with the test bed's settings; Close cancels it.
class SorvelCycle {
public:
    SorvelCycle()
    {
        Dialog.SetYear(1992);
        Dialog.SetMonth(5);
        Dialog.SetDay(23);
        Dialog.SetShowHint(true);
        Dialog.SetCaption("Calendar Test Bed");
    }
    bool Run()
    {
        Watcher.Rearm();
        return Dialog.Execute();
    }

private:
    TSorvelDialog Dialog{nullptr};
    FirstPaintWatcher Watcher{[] { return SorvelBox ? SorvelBox->Handle() : nullptr; },
                              [] {
                                  if (SorvelBox) SorvelBox->Close();
                              },
                              false};
};

// A Qt dialog (HandDialog, our dialog written by hand, or QtDatePicker, the QCalendarWidget
// a user would pick), closed after its first paint like ours.
template <class Dialog> class QtCycle {
public:
    bool Run()
    {
        Watcher.Rearm();
        Current = new Dialog(QDate(1992, 5, 23));
        const bool Accepted = Current->exec() == QDialog::Accepted;
        delete Current;
        Current = nullptr;
        return Accepted;
    }

private:
    Dialog* Current = nullptr;
    FirstPaintWatcher Watcher{[this] { return static_cast<QWidget*>(Current); },
                              [this] {
                                  if (Current) Current->close();
                              },
                              false};
};
