// The labels that name edit boxes, found through an index of where labels stand, against the rule
// applied to every label in turn.
#include <gtest/gtest.h>

#include <QRect>
#include <random>
#include <vector>

#include "sorvel/a11y/LabelMatch.h"

using namespace Sorvel::Accessibility;

namespace {

// The rule itself: every label weighed for the target, the first of the best kept.
int NearestLabel(const std::vector<QRect>& Labels, const QRect& E)
{
    int Best = -1, BestGap = 0;
    bool BestAbove = false;
    for (int i = 0; i < int(Labels.size()); ++i) {
        const QRect& L = Labels[size_t(i)];
        const bool Above = L.left() <= E.right() && E.left() <= L.right() && L.bottom() < E.top();
        const bool Before = L.top() <= E.bottom() && E.top() <= L.bottom() && L.right() < E.left();
        if (!Above && !Before) continue;
        const int Gap = Above ? E.top() - L.bottom() - 1 : E.left() - L.right() - 1;
        if (Gap > E.height()) continue;
        if (Best < 0 || (Above && !BestAbove) || (Above == BestAbove && Gap < BestGap)) {
            Best = i;
            BestGap = Gap;
            BestAbove = Above;
        }
    }
    return Best;
}

TEST(LabelMatch, FindsWhatWeighingEveryLabelFinds)
{
    // Crowded and sparse forms, with rectangles of no width or height, across the cells' edges and
    // left of and above the origin.
    std::mt19937 Random(20270104);
    for (const int Spread : {40, 150, 600}) {
        for (int Form = 0; Form < 200; ++Form) {
            std::uniform_int_distribution<int> Place(-Spread / 4, Spread), Size(0, 90), Count(1, 25);
            std::vector<QRect> Labels, Targets;
            for (int i = Count(Random); i > 0; --i)
                Labels.emplace_back(Place(Random), Place(Random), Size(Random), Size(Random) / 4);
            for (int i = Count(Random); i > 0; --i)
                Targets.emplace_back(Place(Random), Place(Random), Size(Random), Size(Random) / 3);
            const std::vector<int> Found = MatchLabels(Labels, Targets);
            ASSERT_EQ(Found.size(), Targets.size());
            for (size_t t = 0; t < Targets.size(); ++t)
                ASSERT_EQ(Found[t], NearestLabel(Labels, Targets[t]))
                    << "spread " << Spread << ", form " << Form << ", target " << t;
        }
    }
}

TEST(LabelMatch, EqualGapsGoToTheFirstLabel)
{
    // Two labels the same distance above, one before: the first above wins, wherever it is filed.
    const std::vector<QRect> Labels{{300, 0, 40, 16}, {10, 0, 40, 16}, {0, 30, 5, 16}};
    EXPECT_EQ(MatchLabels(Labels, {QRect(10, 20, 330, 22)}), std::vector<int>{0});
    EXPECT_EQ(MatchLabels(Labels, {QRect(10, 40, 20, 22)}), std::vector<int>{2});
    EXPECT_EQ(MatchLabels({}, {QRect(10, 40, 20, 22)}), std::vector<int>{-1});
}

}  // namespace
