#pragma once
// One Vantor per session: a named mutex held for the program's life, and the hand-over of a
// later start to the running program's main window (a dictionary file by copy-data, then the
// window restored and brought to the front).

#include <optional>
#include <string>

namespace vantor::win32 {

class Win32SingleInstance {
public:
    static constexpr const wchar_t* kMutexName = L"Local\\vantor_single_instance";
    static constexpr const wchar_t* kWindowClass = L"VantorMainWindow";
    // 'V', 'T', 'D' packed into one number, 'V' highest.
    static constexpr unsigned long kCopyDataId = 0x565444;

    // `name`: the mutex's name (tests pass their own).
    explicit Win32SingleInstance(std::wstring name = kMutexName);
    // Keeps the lock until the process ends: the mutex handle is never closed.
    ~Win32SingleInstance() = default;

    // Takes the lock; false when another program holds it (or it cannot be opened for us).
    bool tryLock();
    // Whether a program holds the lock, without taking it.
    static bool running(const std::wstring& name = kMutexName);

    // Finds the running program's main window (its class, and "vantor.exe" or "vantor_uia.exe"
    // as its executable), hands it `path` when there is one, and brings it to the front; false
    // when there is no such window.
    static bool activateRunning(const std::optional<std::u16string>& path,
                                const wchar_t* windowClass = kWindowClass);
    // Sends `path` to `window` (an HWND) as the copy-data hand-over; the window's answer.
    static bool sendPath(void* window, const std::u16string& path);
    // The path a copy-data message carries: up to the first zero or the end of the data;
    // nothing for another identifier or no data.
    static std::optional<std::u16string> pathOf(const void* copyData);

private:
    std::wstring name_;
    bool locked_ = false;
};

}  // namespace vantor::win32
