#pragma once
// Private to the component: the work of reading a prompt's markup, which stays linear.
#include <cstddef>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

struct TPromptWork {
    // The characters looked at, each look counted.
    size_t Steps;
    // The stretches of text with a look of their own: one to start with and one after each tag.
    size_t Runs;
};

TPromptWork PromptReadingWork(const String& Markup);

}  // namespace Sorvel
