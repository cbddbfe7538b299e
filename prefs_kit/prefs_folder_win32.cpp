// Windows: the roaming application-data folder of the user.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the shell headers need its types.
#include <knownfolders.h>
#include <shlobj.h>

#include "prefs_kit/prefs_store.h"

namespace vantor {

std::filesystem::path PrefsStore::defaultFolder() {
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)) && folder) {
        result = std::filesystem::path(folder) / L"Vantor";
    }
    ::CoTaskMemFree(folder);
    return result;
}

}  // namespace vantor
