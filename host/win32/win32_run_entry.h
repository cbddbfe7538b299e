#pragma once
// The sign-in start on Windows: a value in the user's Run key that starts the program with
// --autostart. A start the user switched off in Task Manager's start-up list (StartupApproved)
// reads as off, and switching it on again clears that mark. The entry of the program's former
// name moves to the current one, and an entry that starts another path is rewritten.

#include <filesystem>
#include <functional>
#include <string>

namespace vantor::win32 {

class Win32RunEntry {
public:
    using DiagFn = std::function<void(const std::string& line)>;

    static constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    static constexpr const wchar_t* kApprovedKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

    // Keys below HKEY_CURRENT_USER; `name` is the value's name; `program` the executable the
    // entry starts (the plain program even when the UI-access one runs: see mainExecutable).
    Win32RunEntry(std::wstring runKey, std::wstring approvedKey, std::wstring name,
                  std::filesystem::path program, DiagFn diag = {});

    // "\"<program>\" --autostart".
    std::wstring command() const;
    bool isEnabled() const;
    // False when the value could not be written or removed.
    bool setEnabled(bool enabled);
    // An entry under `formerName` that starts this program is removed and this one enabled.
    void migrateFrom(const std::wstring& formerName);
    // An entry of this name that starts something else (the program moved) is rewritten.
    void repairStale();

    // vantor_uia.exe (any case) stands for vantor.exe in the same folder.
    static std::filesystem::path mainExecutable(const std::filesystem::path& running);

private:
    bool readValue(const std::wstring& name, std::wstring& value) const;

    std::wstring runKey_;
    std::wstring approvedKey_;
    std::wstring name_;
    std::filesystem::path program_;
    DiagFn diag_;
};

}  // namespace vantor::win32
