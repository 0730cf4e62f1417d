/*
 * Hands the test's Action to a modal-box hook before calling Pick, because Pick returns only once
 * its dialog has ended, then packs the status and the captured stream into a TRun.
 */
#pragma once
// sorvel-pick's Pick run in-process, its dialog driven from inside its own loop.
#include <functional>
#include <sstream>

#include "sorvel/app/SorvelPick.h"
#include "sorvel/component/Sorvel.h"
#include "tests/pick/PickRun.h"
#include "tests/support/TestSupport.h"

namespace PickRun {

inline TRun RunPick(const Sorvel::SorvelPick::TRequest& Request, std::function<void(Sorvel::TSorvelBox&)> Action)
{
    using namespace Sorvel;
    TestSupport::WhenModalBoxUp(nullptr, [Action](QWidget*) {
        ASSERT_TRUE(SorvelBox);
        EXPECT_TRUE(TestSupport::WaitActive(SorvelBox));
        Action(*SorvelBox);
    });
    const TestSupport::TModalWatchdog Watchdog([] {
        if (QWidget* Top = QApplication::activeModalWidget()) Top->close();
    });
    std::ostringstream Out;
    const int Status = SorvelPick::Pick(Request, Out);
    // Err is left empty as standard error is not captured here.
    return {Status, Out.str(), ""};
}

}  // namespace PickRun
using PickRun::RunPick;
