#pragma once
// The subcommands of vantor-text. Each returns the program's exit code.

#include "tools/vantor-text/text_options.h"

namespace vantor::text_tool {

// convert --from ID --to ID [TEXT...]: key-by-key conversion.
int runConvert(const TextOptions& options, CommandIo& io);

// guess [TEXT...]: the layout guess; prints text, from and to separated by tabs.
int runGuess(const TextOptions& options, CommandIo& io);

}  // namespace vantor::text_tool
