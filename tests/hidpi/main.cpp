#include <gtest/gtest.h>

#include <cstdlib>

#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"

using namespace Sorvel;

int main(int argc, char** argv)
{
    // Every window twice the size in device pixels, as on a high-dpi screen, unless the test is
    // given another factor. Qt reads it when the application object is made.
    setenv("QT_SCALE_FACTOR", "2", 0);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize(argc, argv);
    RegisterSorvelComponents();
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
