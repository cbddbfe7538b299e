#include "host/win32/admin_windows.h"

#include <windows.h>
// windows.h first: the shell header needs its types.
#include <shellapi.h>

#include "host/win32/program_arguments.h"

namespace vantor::win32 {

namespace {

constexpr wchar_t kPlain[] = L"vantor.exe";
constexpr wchar_t kUiAccess[] = L"vantor_uia.exe";

std::uint32_t readValue(const std::wstring& key, const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return 0;
    return value;
}

}  // namespace

AdminWindows::AdminWindows(std::wstring registryKey, std::filesystem::path folder)
    : key_(std::move(registryKey)), folder_(std::move(folder)) {}

bool AdminWindows::enabled() const {
    return readValue(key_, L"AdminWindows") == 1;  // any other value counts as off
}

std::int64_t AdminWindows::lastError() const {
    return readValue(key_, L"AdminWindowsError");
}

void AdminWindows::writeValue(const wchar_t* name, std::uint32_t value) const {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;  // a setting that cannot be stored is simply not stored
    const DWORD data = value;
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    RegCloseKey(key);
}

bool AdminWindows::present(const wchar_t* file) const {
    const DWORD attributes = GetFileAttributesW((folder_ / file).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool AdminWindows::processHasUiAccess() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD uiAccess = 0;
    DWORD size = 0;
    const bool read = GetTokenInformation(token, TokenUIAccess, &uiAccess, sizeof uiAccess, &size) != 0;
    CloseHandle(token);
    return read && uiAccess != 0;
}

AdminWindowsState AdminWindows::status() const {
    return AdminWindowsState{present(kUiAccess), processHasUiAccess(), enabled(), lastError()};
}

void AdminWindows::setEnabled(bool on) {
    writeValue(L"AdminWindows", on ? 1 : 0);
    writeValue(L"AdminWindowsError", 0);
}

std::int64_t AdminWindows::shellStart(const wchar_t* file, const std::wstring& parameters) const {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const std::wstring path = (folder_ / file).wstring();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = nullptr;
    info.lpFile = path.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.nShow = SW_SHOWNORMAL;
    std::int64_t result = 0;
    if (!ShellExecuteExW(&info)) {
        const DWORD error = GetLastError();
        result = error == 0 ? kNoSystemCode : error;
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return result;
}

std::int64_t AdminWindows::relaunch() const {
    if (!present(kPlain)) return kFileNotFound;
    return shellStart(kPlain, L"--relaunch");
}

bool AdminWindows::handOver(std::wstring_view commandLine, const std::wstring& runningExecutableName) const {
    if (CompareStringOrdinal(runningExecutableName.c_str(), -1, kUiAccess, -1, TRUE) == CSTR_EQUAL)
        return false;
    if (processHasUiAccess() || !enabled()) return false;
    if (!present(kUiAccess)) {
        writeValue(L"AdminWindowsError", static_cast<std::uint32_t>(kFileNotFound));
        return false;
    }
    const std::int64_t error = shellStart(kUiAccess, std::wstring(argumentsOf(commandLine)));
    writeValue(L"AdminWindowsError", static_cast<std::uint32_t>(error));
    return error == 0;
}

}  // namespace vantor::win32
