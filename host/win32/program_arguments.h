#pragma once
// The arguments part of a Windows command line: what follows the program's own path. Handing
// a whole command line to another program as its parameters would give it our path as its
// first argument.

#include <string_view>

namespace vantor::win32 {

// Skips the program name the way the system's own parser reads it (a quoted name runs to the
// next quote, an unquoted one to the first space or tab), then the blanks after it.
std::wstring_view argumentsOf(std::wstring_view commandLine);

}  // namespace vantor::win32
