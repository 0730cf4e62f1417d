#pragma once
// sorvel-pick: the calendar dialog for shell scripts. The command line is read before the
// window system starts, so that bad usage ends without a window.
#include <iosfwd>
#include <optional>
#include <vector>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

namespace SorvelPick {

enum class TAction { Pick, Help, Version };

struct TRequest {
    TAction Action = TAction::Pick;
    String Title = "Select a date";
    String Text;
    // A part not given is today's.
    std::optional<Smallint> Year, Month, Day;
    String DateFormat = "%Y-%m-%d";
    bool DayFirst = false;
};

// Bad usage; the message names the option.
class EUsage : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EUsage"; }
};

// Args come without the program's name. Throws EUsage.
TRequest ParseArgs(const std::vector<String>& Args);
// The date by strftime's rules, in the current locale.
String FormatDate(const String& Format, int Year, int Month, int Day);
String UsageText();

// Runs the dialog for Request, the window system started. 0 with the date printed on Out
// when the user accepted one, 1 when cancelled.
int Pick(const TRequest& Request, std::ostream& Out);
// The program: 0 picked (or help, version), 1 cancelled, 2 bad usage or no display.
int Main(int argc, char** argv, std::ostream& Out, std::ostream& Err);

}  // namespace SorvelPick

}  // namespace Sorvel
