// Where the journal lives on Linux and other POSIX systems.
#include <cstdlib>

#include "app_log_kit/journal_folder.h"

namespace vantor {

std::optional<std::filesystem::path> JournalFolder::defaultFolder() {
    // Only absolute locations count: a relative one would depend on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "vantor" / "logs";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "vantor" / "logs";
    return std::nullopt;
}

}  // namespace vantor
