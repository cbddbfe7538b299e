// Where the journal lives on Windows.
#include <cstdlib>

#include "app_log_kit/journal_folder.h"

namespace vantor {

std::optional<std::filesystem::path> JournalFolder::defaultFolder() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (!appData || !*appData) return std::nullopt;
    std::filesystem::path folder(appData);
    if (!folder.is_absolute()) return std::nullopt;
    return folder / L"Vantor" / L"logs";
}

}  // namespace vantor
