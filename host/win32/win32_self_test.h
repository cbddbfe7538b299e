#pragma once
// "--selftest" on Windows: a small window with one edit field, the scenarios typing into it on a
// worker thread while this thread runs the window's messages; the report goes to
// vantor_selftest.log in the temporary folder.

#include <string>
#include <vector>

namespace vantor::win32 {

// The number of failed runs, or 255 when the window or the worker cannot be created.
int runWin32SelfTest(const std::vector<std::string>& args);

}  // namespace vantor::win32
