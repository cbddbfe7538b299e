#include "host/win32/admin_windows.h"

#include <windows.h>
// windows.h first: the shell header needs its types.
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <string>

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

std::int32_t AdminWindows::processIntegrity() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return -1;
    alignas(TOKEN_MANDATORY_LABEL) unsigned char buffer[128];
    DWORD size = 0;
    std::int32_t level = -1;
    if (GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer, &size)) {
        const auto* label = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer);
        const DWORD count = *GetSidSubAuthorityCount(label->Label.Sid);
        if (count > 0) level = static_cast<std::int32_t>(*GetSidSubAuthority(label->Label.Sid, count - 1));
    }
    CloseHandle(token);
    return level;
}

std::filesystem::path AdminWindows::probeLogPath() {
    wchar_t temp[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, temp);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::filesystem::path(std::wstring(temp, length)) / L"vantor_uia_probe.log";
}

void AdminWindows::probe(std::wstring_view commandLine, const std::wstring& runningExecutableName,
                         const std::filesystem::path& log) const {
    auto line = [&](const std::wstring& tag) {
        wchar_t text[512];
        std::swprintf(text, 512, L"%ls pid=%lu exe=%ls il=0x%x uiAccess=%d enabled=%d\n", tag.c_str(),
                      GetCurrentProcessId(), runningExecutableName.c_str(),
                      static_cast<unsigned>(processIntegrity()), processHasUiAccess() ? 1 : 0,
                      enabled() ? 1 : 0);
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes - 1 : 0), '\0');
        if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
        if (log.empty()) return;
        std::ofstream out(log, std::ios::binary | std::ios::app);
        out << utf8;
    };
    if (commandLine.find(L"--uia-probe-child") != std::wstring_view::npos) {
        line(commandLine.find(L"shell") != std::wstring_view::npos ? L"child-shell" : L"child-direct");
        return;
    }
    line(L"probe");
    const std::wstring plain = (folder_ / kPlain).wstring();
    std::wstring direct = L"\"" + plain + L"\" --uia-probe-child direct";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(plain.c_str(), direct.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        line(L"direct-failed-" + std::to_wstring(GetLastError()));
    }
    if (const std::int64_t error = shellStart(kPlain, L"--uia-probe-child shell"); error != 0)
        line(L"shell-failed-" + std::to_wstring(error));
    Sleep(3000);  // the shell's child writes its line meanwhile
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
