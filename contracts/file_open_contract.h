#pragma once
// "vantor/file_open": dictionary files handed to the program (by a second start or the file
// manager). App says when it can take them; the host queues paths until then.

#include <cstdint>
#include <string_view>

namespace vantor::contracts::file_open {

inline constexpr std::string_view kChannel = "vantor/file_open";

namespace method {
inline constexpr const char* fileOpenReady = "fileOpenReady";  // app to host, no arguments -> null
inline constexpr const char* openFile = "openFile";            // host to app, the path as a string
}  // namespace method

// The identifier of the copy-data message that carries a path from a second instance: the
// letters VTD packed into one number.
inline constexpr std::uint32_t kCopyDataId = 0x565444;

}  // namespace vantor::contracts::file_open
