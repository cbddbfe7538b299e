#include "host/win32/win32_single_instance.h"

#include <windows.h>

#include "host/win32/win32_windows.h"

namespace vantor::win32 {

namespace {

bool isOurProgram(const std::u16string& executable) {
    std::u16string lower = executable;
    for (auto& unit : lower)
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + 32);
    return lower == u"vantor.exe" || lower == u"vantor_uia.exe";
}

}  // namespace

Win32SingleInstance::Win32SingleInstance(std::wstring name) : name_(std::move(name)) {}

bool Win32SingleInstance::tryLock() {
    if (locked_) return true;
    HANDLE mutex = CreateMutexW(nullptr, TRUE, name_.c_str());
    const DWORD error = GetLastError();
    if (!mutex) return false;  // access denied: another session's program holds it
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    locked_ = true;  // the handle stays open until the process ends
    return true;
}

bool Win32SingleInstance::running(const std::wstring& name) {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    if (!mutex) return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(mutex);
    return true;
}

bool Win32SingleInstance::sendPath(void* window, const std::u16string& path) {
    std::u16string data = path;
    data.push_back(u'\0');
    COPYDATASTRUCT copy{};
    copy.dwData = kCopyDataId;
    copy.cbData = static_cast<DWORD>(data.size() * sizeof(char16_t));
    copy.lpData = data.data();
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(static_cast<HWND>(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                               SMTO_NORMAL, 5000, &answer) != 0 &&
           answer == 1;
}

std::optional<std::u16string> Win32SingleInstance::pathOf(const void* copyData) {
    const auto* copy = static_cast<const COPYDATASTRUCT*>(copyData);
    if (!copy || copy->dwData != kCopyDataId || !copy->lpData || copy->cbData < sizeof(char16_t))
        return std::nullopt;
    const auto* units = static_cast<const char16_t*>(copy->lpData);
    std::u16string path(units, copy->cbData / sizeof(char16_t));
    if (const auto zero = path.find(u'\0'); zero != std::u16string::npos) path.resize(zero);
    return path;
}

bool Win32SingleInstance::activateRunning(const std::optional<std::u16string>& path,
                                          const wchar_t* windowClass) {
    struct Search {
        const wchar_t* windowClass;
        HWND found = nullptr;
    } search{windowClass};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            wchar_t name[256];
            if (GetClassNameW(window, name, 256) == 0 || lstrcmpW(name, search.windowClass) != 0) return TRUE;
            if (!isOurProgram(Win32Windows::executableOf(window))) return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found) return false;
    if (path) sendPath(search.found, *path);
    ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
    return true;
}

}  // namespace vantor::win32
