// Where a window opens on a screen: moved onto it, and cut to it where it is larger.
#include "sorvel/forms/FormWindow.h"

#include <gtest/gtest.h>

using namespace Sorvel;

namespace {

struct KeepInsideCase {
    const char* Name;
    QRect Wanted, Placed;
};

// A screen of 1024 x 768 whose available area starts below a 32-pixel panel.
const QRect Area(0, 32, 1024, 736);

class KeepInside : public testing::TestWithParam<KeepInsideCase> {};

TEST_P(KeepInside, LiesOnTheScreen)
{
    const KeepInsideCase& C = GetParam();
    EXPECT_EQ(Sorvel::KeepInside(C.Wanted, Area), C.Placed);
    EXPECT_TRUE(Area.contains(C.Placed));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepInside,
                         testing::Values(KeepInsideCase{"Fits", {205, 111, 213, 243}, {205, 111, 213, 243}},
                                         KeepInsideCase{"Touching", {811, 525, 213, 243}, {811, 525, 213, 243}},
                                         KeepInsideCase{
                                             "PastRightAndBottom", {900, 700, 213, 243}, {811, 525, 213, 243}},
                                         KeepInsideCase{"UnderThePanel", {-50, 0, 213, 243}, {0, 32, 213, 243}},
                                         KeepInsideCase{"Taller", {100, 300, 213, 900}, {100, 32, 213, 736}},
                                         KeepInsideCase{"Wider", {-300, 40, 2000, 100}, {0, 40, 1024, 100}},
                                         KeepInsideCase{"Larger", {-10, -10, 3000, 3000}, {0, 32, 1024, 736}}),
                         [](const testing::TestParamInfo<KeepInsideCase>& Info) { return Info.param.Name; });

}  // namespace
