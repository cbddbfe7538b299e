#pragma once
// `vantor --selftest`: the self-test in a window of its own; the exit code is the number of
// failed runs, 255 when it could not start.

#include "vantor/main/command_line.h"

namespace vantor {

int runSelfTest(int argc, char** argv, const CommandLine& line);

}  // namespace vantor
