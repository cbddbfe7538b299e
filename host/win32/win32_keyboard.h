#pragma once
// The keyboard on Windows: low-level keyboard and mouse hooks on a thread of their own that
// only decides (Windows silently removes a hook that answers too slowly, and the loop's thread
// also waits on other programs), a watchdog that puts a removed hook back, and what a key types
// in the foreground window's layout.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/common/key_hook.h"
#include "host/common/keyboard_backend.h"

namespace vantor::win32 {

class Win32Keyboard final : public KeyboardBackend {
public:
    using DiagFn = std::function<void(const std::string&)>;
    static constexpr const char* kHookPutBack = "keyboard hook was removed by the system; installed again";

    // `watchdogMs`: how often the hook thread checks that input it should have seen reached it.
    explicit Win32Keyboard(DiagFn diag = {}, int watchdogMs = 1000);
    ~Win32Keyboard() override;
    Win32Keyboard(const Win32Keyboard&) = delete;
    Win32Keyboard& operator=(const Win32Keyboard&) = delete;

    // The watch that decides; set before the hooks are installed. The hook thread calls it, so
    // it is switched to deciding off the loop.
    void attachHook(KeyHook* hook);

    bool asyncKeyDown(int vk) const override;
    bool capsLockOn() const override;
    std::u16string charsOfKey(int vk, int scan, bool shift, bool capsLock) override;
    std::optional<DeadKey> deadKeyOf(int vk, int scan, bool shift) override;
    bool canIntercept(Interception) const override { return true; }
    void setInterception(Interception) override {}
    void installHooks() override;
    void removeHooks() override;
    // Around our own input the hook lets everything pass instead of being taken out: putting a
    // hook back can only happen on its own thread, and our input carries our marker anyway.
    void suspendHooks() override { suspended_ = true; }
    void resumeHooks() override { suspended_ = false; }

    bool hooksRunning() const { return threadId_ != 0; }
    // How many times the watchdog put the hooks back.
    int reinstalls() const { return reinstalls_; }
    // For tests: takes the keyboard hook out behind the watchdog's back, as the system does.
    void dropKeyboardHookForTest();

private:
    static std::intptr_t __stdcall keyboardProc(int code, std::uintptr_t message, std::intptr_t data);
    static std::intptr_t __stdcall mouseProc(int code, std::uintptr_t message, std::intptr_t data);
    void hookThread(std::atomic<bool>* started);
    bool installOnThisThread();
    void uninstallOnThisThread();
    void watchdogTick();

    DiagFn diag_;
    const int watchdogMs_;
    KeyHook* hook_ = nullptr;
    std::thread thread_;
    std::atomic<unsigned long> threadId_{0};
    std::atomic<bool> suspended_{false};
    std::atomic<int> reinstalls_{0};
    // Time stamp (ms, the system's tick) of the last input either hook saw.
    std::atomic<std::uint32_t> lastSeen_{0};
    // When the hook last let a press of each key through (0: released since). Two programs
    // sending input at once can have the hook see a press before the system's key state
    // shows it; for a moment the hook's view counts too.
    static constexpr std::uint32_t kCatchUpMs = 300;
    void notePassed(int vk, bool down, bool extended, int scan);
    std::array<std::atomic<std::uint32_t>, 256> passedDownAt_{};
    void* keyboardHook_ = nullptr;  // HHOOK, used on the hook thread only
    void* mouseHook_ = nullptr;
    std::atomic<bool> dropRequested_{false};
    std::uint32_t unseenSince_ = 0;  // the input time a watchdog tick found unseen, on the hook thread
    // Each layout's dead keys, read once when one of its dead keys is first pressed.
    std::mutex deadKeysMutex_;
    std::map<void*, std::vector<DeadKey>> deadKeys_;
};

}  // namespace vantor::win32
