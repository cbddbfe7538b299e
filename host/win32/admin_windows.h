#pragma once
// Administrator-window mode: the stored choice to run the UI-access build "vantor_uia.exe" in
// place of the plain program, the hand-over to it at start-up, its status and the relaunch.

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/common/window_backend.h"

namespace vantor::win32 {

class AdminWindows {
public:
    static constexpr std::int64_t kFileNotFound = 2;
    static constexpr std::int64_t kNoSystemCode = 31;

    // `registryKey` below HKEY_CURRENT_USER; `folder` holds vantor.exe and vantor_uia.exe.
    AdminWindows(std::wstring registryKey, std::filesystem::path folder);

    AdminWindowsState status() const;
    // Stores the choice and clears the last error.
    void setEnabled(bool enabled);
    // Starts the plain program with "--relaunch": 0, or the system's error code (2 when it is gone).
    std::int64_t relaunch() const;
    // At start-up: starts vantor_uia.exe with our arguments (never our own path) when the mode
    // is on and we are neither it nor already UI-access; true when the caller must exit.
    bool handOver(std::wstring_view commandLine, const std::wstring& runningExecutableName) const;

    static bool processHasUiAccess();
    // The process's integrity level (the last part of its token's label); -1 when unreadable.
    static std::int32_t processIntegrity();

    // "--uia-probe": records in `log` (appended, one line each) whether processes started
    // directly and through the shell get UI access: this one ("probe"), a child started directly
    // and waited for, and one started by the shell; "--uia-probe-child" writes the child's line.
    void probe(std::wstring_view commandLine, const std::wstring& runningExecutableName,
               const std::filesystem::path& log) const;
    // "vantor_uia_probe.log" in the user's temporary folder.
    static std::filesystem::path probeLogPath();

private:
    bool enabled() const;
    std::int64_t lastError() const;
    void writeValue(const wchar_t* name, std::uint32_t value) const;
    bool present(const wchar_t* file) const;
    std::int64_t shellStart(const wchar_t* file, const std::wstring& parameters) const;

    std::wstring key_;
    std::filesystem::path folder_;
};

}  // namespace vantor::win32
