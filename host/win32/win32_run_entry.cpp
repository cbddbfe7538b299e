#include "host/win32/win32_run_entry.h"

#include <windows.h>

#include <array>
#include <cwctype>
#include <utility>

namespace vantor::win32 {

namespace {

std::wstring lowered(std::wstring text) {
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::string describe(LSTATUS status) {
    return "error " + std::to_string(status);
}

// Task Manager marks a start it switched off with an odd first byte; 02 is on.
constexpr std::array<BYTE, 12> kApproved{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

Win32RunEntry::Win32RunEntry(std::wstring runKey, std::wstring approvedKey, std::wstring name,
                             std::filesystem::path program, DiagFn diag)
    : runKey_(std::move(runKey)),
      approvedKey_(std::move(approvedKey)),
      name_(std::move(name)),
      program_(std::move(program)),
      diag_(std::move(diag)) {}

std::wstring Win32RunEntry::command() const {
    return L"\"" + program_.wstring() + L"\" --autostart";
}

bool Win32RunEntry::readValue(const std::wstring& name, std::wstring& value) const {
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, runKey_.c_str(), name.c_str(),
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, &type, nullptr,
                     &bytes) != ERROR_SUCCESS)
        return false;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, runKey_.c_str(), name.c_str(),
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, &type, text.data(),
                     &bytes) != ERROR_SUCCESS)
        return false;
    text.resize(wcsnlen(text.c_str(), text.size()));
    value = std::move(text);
    return true;
}

bool Win32RunEntry::isEnabled() const {
    std::wstring value;
    if (!readValue(name_, value)) return false;
    std::array<BYTE, 12> approved{};
    DWORD bytes = approved.size();
    if (RegGetValueW(HKEY_CURRENT_USER, approvedKey_.c_str(), name_.c_str(), RRF_RT_REG_BINARY, nullptr,
                     approved.data(), &bytes) == ERROR_SUCCESS &&
        bytes > 0 && (approved[0] & 1) != 0)
        return false;
    return true;
}

bool Win32RunEntry::setEnabled(bool enabled) {
    if (!enabled) {
        const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey_.c_str(), name_.c_str());
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
            if (diag_) diag_("[AutoStart] setEnabled(false) failed: " + describe(status));
            return false;
        }
        return true;
    }
    const std::wstring line = command();
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, runKey_.c_str(), name_.c_str(), REG_SZ, line.c_str(),
                        static_cast<DWORD>((line.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS) {
        if (diag_) diag_("[AutoStart] setEnabled(true) failed: " + describe(status));
        return false;
    }
    // Switching it on here overrides an earlier "off" in Task Manager.
    RegSetKeyValueW(HKEY_CURRENT_USER, approvedKey_.c_str(), name_.c_str(), REG_BINARY, kApproved.data(),
                    static_cast<DWORD>(kApproved.size()));
    return true;
}

void Win32RunEntry::migrateFrom(const std::wstring& formerName) {
    if (formerName == name_) return;
    std::wstring value;
    if (!readValue(formerName, value) || lowered(value) != lowered(command())) return;
    RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey_.c_str(), formerName.c_str());
    RegDeleteKeyValueW(HKEY_CURRENT_USER, approvedKey_.c_str(), formerName.c_str());
    setEnabled(true);
}

void Win32RunEntry::repairStale() {
    std::wstring value;
    if (!readValue(name_, value) || value == command()) return;
    const std::wstring line = command();
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, runKey_.c_str(), name_.c_str(), REG_SZ, line.c_str(),
                        static_cast<DWORD>((line.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS && diag_)
        diag_("[AutoStart] stale path migration failed: " + describe(status));
}

std::filesystem::path Win32RunEntry::mainExecutable(const std::filesystem::path& running) {
    if (lowered(running.filename().wstring()) == L"vantor_uia.exe")
        return running.parent_path() / L"vantor.exe";
    return running;
}

}  // namespace vantor::win32
