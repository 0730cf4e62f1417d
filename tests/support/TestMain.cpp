/*
 * Runs the linked gtest tests within one platform session, started before the first and shut down
 * after the last.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "sorvel/a11y/Accessibility.h"
#include "sorvel/calendar/CalendarReader.h"
#include "sorvel/forms/Forms.h"

using namespace Sorvel;

int main(int argc, char** argv)
{
    // gtest_discover_tests runs this binary at build time without the test's environment.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Strips gtest's own flags from argc and argv, so Initialize sees only the rest.
    testing::InitGoogleTest(&argc, argv);
    RegisterCalendarClasses();
    Accessibility::Register();
    Application->Initialize(argc, argv);
    const int Result = RUN_ALL_TESTS();
    Application->Shutdown();
    return Result;
}
