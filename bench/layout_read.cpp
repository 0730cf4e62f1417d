// The cost of a layout as it grows. Forms of 10 to 10,000 controls (labels, edit boxes and
// buttons in rows, the edit boxes and buttons in tab order), each built several ways, interleaved:
// read from our layout text; loaded by QUiLoader from the same widgets as a .ui text, once with
// their geometry and texts alone and once with the tab stops and the labels' buddies too (which
// it looks up by name one at a time); written by hand in Qt; and made in code through our
// controls. Then ours written back and freed. Prints the cost per control (median of rounds, this
// thread's CPU time, posted events included) and the growth of each from the smallest form to
// the largest, as the power of N the whole cost grows with.
// With --many: a layout of 10,000 to 100,000 plain components written, read back and freed, and
// as many labels made on a form and freed with it, or with a panel that holds them.
// layout_read [N,N,...] [ours], layout_read --many [N,N,...]; "ours" leaves out the rivals.
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUiLoader>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/StdCtrls.h"

#include "LayoutForms.h"

using namespace Sorvel;

using namespace LayoutForms;

namespace {

double CpuUs()
{
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) * 1e6 + double(T.tv_nsec) / 1e3;
}

// Posted events (a widget's polish, a deferred update) are part of the cost.
void Settle() { QCoreApplication::sendPostedEvents(); }

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

String Figure(double Us)
{
    char Text[32];
    std::snprintf(Text, sizeof Text, Us < 100 ? "%.1f µs" : "%.0f µs", Us);
    return Text;
}

// OursOnly leaves out the rivals, for a profile of ours.
void Table(const std::vector<int>& Sizes, bool OursOnly)
{
    QUiLoader Loader;  // kept, as a program that loads forms keeps it
    std::printf("| N controls | ours (read) | QUiLoader | by hand | ours ÷ QUiLoader | QUiLoader, with tab stops and "
                "buddies | ours in code | ours written | ours freed |\n|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    std::vector<std::vector<double>> Rows;
    for (const int N : Sizes) {
        const String Lyt = LayoutText(N);
        const QByteArray Ui = UiText(N, false), FullUi = UiText(N, true);
        TForm* Kept = nullptr;  // the last form read, for the writer and the freeing
        const auto Timed = [](const std::function<void()>& Step) {
            const double Start = CpuUs();
            Step();
            Settle();
            return CpuUs() - Start;
        };
        const auto Load = [&](const QByteArray& Text) {
            QWidget* W = nullptr;
            const double Us = Timed([&] {
                QBuffer Buffer(const_cast<QByteArray*>(&Text));
                Buffer.open(QIODevice::ReadOnly);
                W = Loader.load(&Buffer);
            });
            if (!W) std::abort();
            delete W;
            return Us;
        };
        // Each gives the µs of one build, or of the step it times; the ratio goes after the third.
        std::vector<std::function<double()>> Columns = {
            [&] {
                delete Kept;
                Settle();
                return Timed([&] {
                    Kept = new TForm(Application);
                    ReadComponent(Kept, Lyt);
                });
            },
            [&] { return OursOnly ? 0.0 : Load(Ui); },
            [&] {
                QWidget* W = nullptr;
                const double Us = OursOnly ? 0.0 : Timed([&] { W = ByHand(N); });
                delete W;
                return Us;
            },
            [&] { return OursOnly ? 0.0 : Load(FullUi); },
            [&] {
                TForm* F = nullptr;
                const double Us = Timed([&] { F = InCode(N); });
                delete F;
                return Us;
            },
            [&] { return Timed([&] { (void)WriteComponent(Kept); }); },
            [&] {
                const double Us = Timed([&] { delete Kept; });
                Kept = nullptr;
                return Us;
            },
        };
        // Small forms are built many times a round; a round of the largest takes seconds.
        const int Reps = std::max(1, 3000 / N), Rounds = N >= 10000 ? 3 : 7;
        std::vector<std::vector<double>> PerRound(Columns.size());
        for (int R = 0; R < Rounds; ++R)
            for (size_t C = 0; C < Columns.size(); ++C) {
                double Sum = 0;
                for (int i = 0; i < Reps; ++i) {
                    // The freeing needs a form read just before.
                    if (C == Columns.size() - 1 && i > 0) Columns[0]();
                    Sum += Columns[C]();
                }
                PerRound[C].push_back(Sum / Reps / N);
            }
        delete Kept;
        Settle();
        std::vector<double> Row;
        for (const auto& Figures : PerRound) Row.push_back(Median(Figures));
        Rows.push_back(Row);
        String Line = "| " + IntToStr(N) + " |";
        for (size_t C = 0; C < Row.size(); ++C) {
            Line += " " + Figure(Row[C]) + " |";
            if (C != 2) continue;
            char Ratio[16];
            std::snprintf(Ratio, sizeof Ratio, " %.2f |", Row[0] / Row[1]);
            Line += Ratio;
        }
        std::printf("%s\n", Line.c_str());
        std::fflush(stdout);
    }
    if (Rows.size() < 2) return;
    // The slope: the whole cost grows as N to this power (1 is linear).
    const double Span = std::log(double(Sizes.back()) / Sizes.front());
    String Line = "| growth, cost ∝ N^k |";
    for (size_t C = 0; C < Rows.front().size(); ++C) {
        char Cell[32];
        std::snprintf(Cell, sizeof Cell, " k = %.2f |", 1 + std::log(Rows.back()[C] / Rows.front()[C]) / Span);
        Line += Cell;
        if (C == 2) Line += " |";
    }
    std::printf("%s\n", Line.c_str());
}

// Plain components under one root: written, read back and freed; then labels on a form, freed with
// the form, and in a panel, freed with the panel; and as many QLabels in a widget freed by hand.
void Many(const std::vector<int>& Sizes)
{
    RegisterClass(TComponent::staticMetaObject);
    std::printf(
        "| components | written | read back | freed | labels made | labels freed with their form | labels freed with "
        "their panel | QLabels freed by hand |\n|---|---|---|---|---|---|---|---|\n");
    for (const int N : Sizes) {
        auto Root = std::make_unique<TComponent>(nullptr);
        Root->SetName("Root");
        for (int i = 0; i < N; ++i) (new TComponent(Root.get()))->SetName("C" + IntToStr(i));
        double Start = CpuUs();
        const String Text = WriteComponent(Root.get());
        const double Written = CpuUs() - Start;
        auto Back = std::make_unique<TComponent>(nullptr);
        Start = CpuUs();
        ReadComponent(Back.get(), Text);
        const double Read = CpuUs() - Start;
        if (Back->ComponentCount() != N) std::abort();
        Start = CpuUs();
        Back.reset();
        const double Freed = CpuUs() - Start;
        Start = CpuUs();
        auto* Form = new TForm(Application);
        for (int i = 0; i < N; ++i) {
            auto* L = new TLabel(Form);
            L->SetParent(Form);
            L->SetBounds(8, 8 + 20 * (i % 1000), 80, 16);
        }
        Settle();
        const double Made = CpuUs() - Start;
        Start = CpuUs();
        delete Form;
        Settle();
        const double LabelsFreed = CpuUs() - Start;
        Form = new TForm(Application);
        auto* Panel = new TPanel(Form);
        Panel->SetParent(Form);
        for (int i = 0; i < N; ++i) {
            auto* L = new TLabel(Form);
            L->SetParent(Panel);
            L->SetBounds(8, 8 + 20 * (i % 1000), 80, 16);
        }
        Settle();
        Start = CpuUs();
        delete Panel;
        Settle();
        const double PanelFreed = CpuUs() - Start;
        delete Form;
        auto* Window = new QWidget;
        for (int i = 0; i < N; ++i) (new QLabel(Window))->setGeometry(8, 8 + 20 * (i % 1000), 80, 16);
        Settle();
        Start = CpuUs();
        delete Window;
        Settle();
        const double HandFreed = CpuUs() - Start;
        std::printf("| %d | %.3f s | %.3f s | %.3f s | %.3f s | %.3f s | %.3f s | %.3f s |\n", N, Written / 1e6,
                    Read / 1e6, Freed / 1e6, Made / 1e6, LabelsFreed / 1e6, PanelFreed / 1e6, HandFreed / 1e6);
        std::fflush(stdout);
    }
}

std::vector<int> SizesFrom(const char* Text, std::vector<int> Default)
{
    if (!Text) return Default;
    std::vector<int> Sizes;
    for (const char* P = Text; *P;) {
        char* End = nullptr;
        Sizes.push_back(int(std::strtol(P, &End, 10)));
        P = *End == ',' ? End + 1 : End;
        if (End == P && *P) break;
    }
    return Sizes;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bool ManyMode = argc > 1 && std::string(argv[1]) == "--many";
    const int First = ManyMode ? 2 : 1;
    const char* Sizes = argc > First ? argv[First] : nullptr;
    const bool OursOnly = argc > First + 1 && std::string(argv[First + 1]) == "ours";
    Application->Initialize(argc, argv);
    if (ManyMode)
        Many(SizesFrom(Sizes, {10000, 30000, 100000}));
    else
        Table(SizesFrom(Sizes, {10, 100, 300, 1000, 2000, 10000}), OursOnly);
    Application->Shutdown();
    return 0;
}
