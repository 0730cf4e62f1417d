// SafeCall, the boundary at every entry point from Qt: what reaches the installed handler.
#include <gtest/gtest.h>

#include "sorvel/core/Classes.h"

using namespace Sorvel;

namespace {

std::vector<String> Handled;

class ErrorBoundary : public testing::Test {
protected:
    void SetUp() override
    {
        Handled.clear();
        SetExceptionHandler([](const std::exception& E) { Handled.push_back(E.what()); });
    }
    void TearDown() override { SetExceptionHandler(nullptr); }
};

TEST_F(ErrorBoundary, EveryExceptionReachesTheHandlerAndStopsThere)
{
    EXPECT_NO_THROW(SafeCall([] { throw Exception("Invalid argument to date encode"); }));
    EXPECT_NO_THROW(SafeCall([] { throw std::runtime_error("plain"); }));
    // Not derived from std::exception: still caught, with a message of its own.
    EXPECT_NO_THROW(SafeCall([] { throw 42; }));
    SafeCall([] {});
    EXPECT_EQ(Handled, (std::vector<String>{"Invalid argument to date encode", "plain", "Unknown exception"}));
}

TEST_F(ErrorBoundary, WithoutAHandlerTheMessageGoesToStandardError)
{
    SetExceptionHandler(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(SafeCall([] { throw Exception("No application yet"); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No application yet\n");
    EXPECT_TRUE(Handled.empty());
}

}  // namespace
