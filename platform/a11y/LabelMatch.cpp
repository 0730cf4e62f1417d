#include "sorvel/a11y/LabelMatch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "sorvel/core/WorkCount.h"

namespace Sorvel::Accessibility {

namespace {
// Square cells of the form's area: a label is filed under each cell it touches.
constexpr int CellSize = 64;

int CellOf(int Coordinate) { return Coordinate >= 0 ? Coordinate / CellSize : -((-Coordinate - 1) / CellSize) - 1; }

uint64_t KeyOf(int CellX, int CellY) { return uint64_t(uint32_t(CellX)) << 32 | uint32_t(CellY); }

// The cells a span of pixels touches, taken one wider on each side: a rectangle with no width or
// height has its right or bottom edge before its left or top one.
std::pair<int, int> Cells(int From, int To) { return {CellOf(std::min(From, To) - 1), CellOf(std::max(From, To) + 1)}; }

struct TChoice {
    int Label = -1;
    bool Above = false;
    int Gap = 0;
};

// The label at L as the name of the target at E, against the best so far.
void Weigh(TChoice& Best, int Index, const QRect& L, const QRect& E)
{
    const bool Columns = L.left() <= E.right() && E.left() <= L.right();
    const bool Rows = L.top() <= E.bottom() && E.top() <= L.bottom();
    const bool Above = Columns && L.bottom() < E.top();
    const bool Before = Rows && L.right() < E.left();
    if (!Above && !Before) return;
    // Further away than the target is tall, a label belongs to something else.
    const int Gap = Above ? E.top() - L.bottom() - 1 : E.left() - L.right() - 1;
    if (Gap > E.height()) return;
    const bool Better = Best.Label < 0 || (Above && !Best.Above) ||
                        (Above == Best.Above && (Gap < Best.Gap || (Gap == Best.Gap && Index < Best.Label)));
    if (Better) Best = {Index, Above, Gap};
}
}  // namespace

std::vector<int> MatchLabels(const std::vector<QRect>& Labels, const std::vector<QRect>& Targets)
{
    std::vector<int> Names(Targets.size(), -1);
    if (Labels.empty() || Targets.empty()) return Names;
    std::vector<std::pair<uint64_t, int>> Filed;
    Filed.reserve(2 * Labels.size());
    for (int i = 0; i < int(Labels.size()); ++i) {
        const QRect& L = Labels[size_t(i)];
        const auto [X0, X1] = Cells(L.left(), L.right());
        const auto [Y0, Y1] = Cells(L.top(), L.bottom());
        for (int X = X0; X <= X1; ++X)
            for (int Y = Y0; Y <= Y1; ++Y) Filed.emplace_back(KeyOf(X, Y), i);
    }
    std::sort(Filed.begin(), Filed.end());
    std::vector<int> SeenBy(Labels.size(), -1);  // the target that weighed each label last
    for (int t = 0; t < int(Targets.size()); ++t) {
        const QRect& E = Targets[size_t(t)];
        TChoice Best;
        // Where a label above or before it can stand: its bottom at most the target's height
        // above it, its right edge at most that far before it.
        const auto Search = [&](std::pair<int, int> Xs, std::pair<int, int> Ys) {
            for (int X = Xs.first; X <= Xs.second; ++X)
                for (int Y = Ys.first; Y <= Ys.second; ++Y) {
                    const uint64_t Key = KeyOf(X, Y);
                    auto It = std::lower_bound(Filed.begin(), Filed.end(), std::pair<uint64_t, int>(Key, -1));
                    for (; It != Filed.end() && It->first == Key; ++It) {
                        if (std::exchange(SeenBy[size_t(It->second)], t) == t) continue;
                        CountWork(TWork::LabelChecks);
                        Weigh(Best, It->second, Labels[size_t(It->second)], E);
                    }
                }
        };
        const int Reach = std::max(0, E.height()) + 1;
        Search(Cells(E.left(), E.right()), Cells(E.top() - Reach, E.top()));
        Search(Cells(E.left() - Reach, E.left()), Cells(E.top(), E.bottom()));
        Names[size_t(t)] = Best.Label;
    }
    return Names;
}

}  // namespace Sorvel::Accessibility
