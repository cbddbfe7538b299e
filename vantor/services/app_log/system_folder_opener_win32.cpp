// Showing a folder in Explorer on Windows.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the shell header needs its types.
#include <shellapi.h>

#include "vantor/services/app_log/folder_opener.h"

namespace vantor {

bool SystemFolderOpener::reveal(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    // The folder is the file to open, never part of a command line.
    HINSTANCE result = ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace vantor
