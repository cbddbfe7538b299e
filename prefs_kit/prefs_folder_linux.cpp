// Linux: the XDG configuration folder.
#include <cstdlib>

#include "prefs_kit/prefs_store.h"

namespace vantor {

std::filesystem::path PrefsStore::defaultFolder() {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one must be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        return std::filesystem::path(config) / "vantor";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::filesystem::path(home) / ".config" / "vantor";
    }
    return {};
}

}  // namespace vantor
