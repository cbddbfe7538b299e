#pragma once
// fix [--explain] [--eager]: standard input as the automatic word-end correction would leave it.

#include "tools/vantor-text/text_options.h"

namespace vantor::text_tool {

int runFix(const TextOptions& options, CommandIo& io);

}  // namespace vantor::text_tool
