#pragma once
// The Windows desktop as the host's backend: the hooks' thread, the injector's worker, the
// clipboard, layouts, windows and the HUD, with the foreground and focus win-events (delivered
// to the loop's thread, which pumps messages) handed to the keyboard watch.

#include <filesystem>
#include <memory>
#include <string>

#include "host/common/platform_desktop.h"
#include "host/win32/win32_clipboard.h"
#include "host/win32/win32_hints.h"
#include "host/win32/win32_injector.h"
#include "host/win32/win32_keyboard.h"
#include "host/win32/win32_layouts.h"
#include "host/win32/win32_windows.h"
#include "runtime/event_loop.h"

namespace vantor::win32 {

class Win32Desktop final : public PlatformDesktop {
public:
    struct Options {
        void* mainWindow = nullptr;     // HWND, never remembered as a window to return to
        std::wstring adminRegistryKey;  // below HKEY_CURRENT_USER
        std::filesystem::path programFolder;
    };

    // On the loop's thread; one desktop per process (the win-event hooks are process-wide).
    Win32Desktop(runtime::EventLoop& loop, Options options);
    ~Win32Desktop() override;

    HostBackend backend() override {
        return HostBackend{*keyboard_, *injector_, clipboard_, layouts_, *windows_, *hints_};
    }
    void attachHook(KeyHook* hook) override;

    Win32Keyboard& keyboard() { return *keyboard_; }
    Win32Hints& hints() { return *hints_; }

    // A win-event from the system, on the loop's thread.
    void winEvent(std::uint32_t event, void* window, std::int32_t object, std::int32_t child);

private:
    void diag(const std::string& line);

    runtime::EventLoop& loop_;
    KeyHook* hook_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Win32Typing typing_;
    Win32Clipboard clipboard_;
    Win32Layouts layouts_;
    std::unique_ptr<Win32Windows> windows_;
    std::unique_ptr<Win32Hints> hints_;
    std::unique_ptr<Win32Injector> injector_;
    // Last, so its thread stops first.
    std::unique_ptr<Win32Keyboard> keyboard_;
    void* foregroundHook_ = nullptr;  // HWINEVENTHOOK
    void* focusHook_ = nullptr;
};

}  // namespace vantor::win32
