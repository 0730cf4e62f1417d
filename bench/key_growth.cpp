// What a key costs in the dialog as the work behind it grows (offscreen): marked days from 0 to
// 100,000, and a day rule that takes 1 ms a day, asked for what the keys repaint. Each figure
// is the CPU time from the key press until its paint is done, the median of KEYS keys (200) in
// each of ROUNDS rounds (5), the sizes interleaved round by round. Prints a table, its growth
// (each row against the first), and the rule's calls per key.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/Cycles.h"

using namespace Sorvel;

namespace {

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

// N marks on consecutive days around 15 June 2026, the day the dialog opens on.
std::vector<String> Marks(int N)
{
    std::vector<String> Days;
    const TDateTime First = EncodeDate(2026, 6, 15) - N / 2;
    for (int i = 0; i < N; ++i) {
        int Y = 0, M = 0, D = 0;
        DecodeDate(First + i, Y, M, D);
        char Text[16];
        std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Y, M, D);
        Days.push_back(Text);
    }
    return Days;
}

struct TKeys {
    double Ms = 0;     // the median key's CPU time
    double Calls = 0;  // the rule's calls per key
};

// One dialog: Keys presses of A and B in turn, each followed by its paint.
TKeys Run(TSorvelDialog& Dialog, int Keys, Qt::Key A, Qt::Key B, const int& Calls)
{
    TKeys Out;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor(
                [] { return SorvelBox && QApplication::focusWidget() == SorvelBox->Calendar1->Handle(); })) {
            std::fprintf(stderr, "key_growth: the grid never took the focus\n");
            std::exit(1);
        }
        QTest::qWait(20);
        QWidget* Grid = SorvelBox->Calendar1->Handle();
        std::vector<double> Times;
        const int Before = Calls;
        for (int k = 0; k < Keys; ++k) {
            const double Start = CpuMs();
            QTest::keyClick(Grid, k % 2 ? B : A);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            Times.push_back(CpuMs() - Start);
        }
        Out.Calls = double(Calls - Before) / Keys;
        Out.Ms = Median(Times);
        SorvelBox->Close();
    });
    Dialog.Execute();
    return Out;
}

void Busy(double Ms)
{
    const auto Until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(Ms);
    while (std::chrono::steady_clock::now() < Until) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    StartApplication(argc, argv);
    const int Rounds = 5, Keys = 200;
    const int Sizes[] = {0, 10, 100, 1000, 10000, 100000};
    std::vector<std::vector<double>> MarkMs(std::size(Sizes));
    int Calls = 0;
    for (int r = 0; r < Rounds; ++r)
        for (size_t s = 0; s < std::size(Sizes); ++s) {
            TSorvelDialog Dialog(nullptr);
            Dialog.SetYear(2026);
            Dialog.SetMonth(6);
            Dialog.SetDay(15);
            Dialog.SetMarkedDays(Marks(Sizes[s]));
            MarkMs[s].push_back(Run(Dialog, Keys, Qt::Key_Right, Qt::Key_Left, Calls).Ms);
        }
    std::printf("| marked days | CPU per key (ms) | ÷ no marks |\n|---|---|---|\n");
    for (size_t s = 0; s < std::size(Sizes); ++s)
        std::printf("| %d | %.3f | %.2f |\n", Sizes[s], Median(MarkMs[s]), Median(MarkMs[s]) / Median(MarkMs[0]));

    // The rule: none, and one of 1 ms a day (busy, so that it counts as CPU time).
    const struct {
        const char* What;
        Qt::Key A, B;
    } Moves[] = {{"Right, Left", Qt::Key_Right, Qt::Key_Left},
                 {"Page Down, Page Up", Qt::Key_PageDown, Qt::Key_PageUp}};
    std::printf("\n| keys | rule | days asked per key | CPU per key (ms) |\n|---|---|---|---|\n");
    for (const auto& Move : Moves)
        for (const bool Slow : {false, true}) {
            std::vector<double> Ms, Asked;
            for (int r = 0; r < Rounds; ++r) {
                TSorvelDialog Dialog(nullptr);
                Dialog.SetYear(2026);
                Dialog.SetMonth(6);
                Dialog.SetDay(15);
                if (Slow)
                    Dialog.OnDayAvailable = [&](int, int, int, bool&) {
                        ++Calls;
                        Busy(1.0);
                    };
                const TKeys K = Run(Dialog, Slow ? Keys / 4 : Keys, Move.A, Move.B, Calls);
                Ms.push_back(K.Ms);
                Asked.push_back(K.Calls);
            }
            std::printf("| %s | %s | %.1f | %.3f |\n", Move.What, Slow ? "1 ms a day" : "none", Median(Asked),
                        Median(Ms));
        }
    std::printf("(%d rounds of %d keys, offscreen)\n", Rounds, Keys);
    return 0;
}
