#pragma once
// The options of sorvel-pick, one row each: what the parser, the usage text and the check of the
// manual page read.
#include <span>
#include <vector>

#include "sorvel/app/SorvelPick.h"

namespace Sorvel::SorvelPick {

struct TOptionName {
    String Name;  // "--title", "-h"
    bool TakesValue = false;
};

struct TOption {
    // The usage text's left column: names separated by ", " (or a line break), each followed by
    // =VALUE where it takes one.
    const char* Usage;
    // The usage text's description, in English; a message of context "sorvel-pick".
    const char* Help;
    // Sets what the option asks for; Option is the name as typed. None: accepted and ignored.
    void (*Apply)(TRequest& Request, const String& Option, const String& Value);

    std::vector<TOptionName> Names() const;
};

std::span<const TOption> Options();

// Args read by the rows of Table into Request, as ParseArgs reads zenity's; an option not in
// Table is skipped when IgnoreUnknown, else refused. Throws EUsage.
TRequest ParseTable(std::span<const TOption> Table, const std::vector<String>& Args, TRequest Request,
                    bool IgnoreUnknown);

}  // namespace Sorvel::SorvelPick
