#include <gtest/gtest.h>

#include <cstdlib>

#include "sorvel/forms/Forms.h"

using namespace Sorvel;

int main(int argc, char** argv)
{
    // gtest_discover_tests runs this binary at build time without the test's environment.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize(argc, argv);
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
