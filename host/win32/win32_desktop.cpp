#include "host/win32/win32_desktop.h"

#include <windows.h>

#include <atomic>

namespace vantor::win32 {

namespace {

std::atomic<Win32Desktop*> current{nullptr};

void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (Win32Desktop* desktop = current.load()) desktop->winEvent(event, window, object, child);
}

}  // namespace

Win32Desktop::Win32Desktop(runtime::EventLoop& loop, Options options) : loop_(loop) {
    windows_ = std::make_unique<Win32Windows>(options.mainWindow,
                                              AdminWindows(options.adminRegistryKey, options.programFolder));
    // The window the tray menu gives the foreground back to is a new app for the fixer.
    windows_->onTrayReturn([this] {
        if (hook_) hook_->onForegroundChanged();
    });
    hints_ = std::make_unique<Win32Hints>(loop_);
    injector_ =
        std::make_unique<Win32Injector>(loop_, typing_, [this](const std::string& line) { diag(line); });
    keyboard_ =
        std::make_unique<Win32Keyboard>([this, alive = std::weak_ptr<bool>(alive_)](const std::string& line) {
            // From the hooks' thread.
            loop_.post([this, alive, line] {
                if (alive.lock()) diag(line);
            });
        });
    current = this;
    foregroundHook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, onWinEvent,
                                      0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    focusHook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, onWinEvent, 0, 0,
                                 WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

Win32Desktop::~Win32Desktop() {
    *alive_ = false;
    if (foregroundHook_) UnhookWinEvent(static_cast<HWINEVENTHOOK>(foregroundHook_));
    if (focusHook_) UnhookWinEvent(static_cast<HWINEVENTHOOK>(focusHook_));
    current = nullptr;
    keyboard_->removeHooks();
    keyboard_.reset();
    injector_.reset();
}

void Win32Desktop::attachHook(KeyHook* hook) {
    hook_ = hook;
    keyboard_->attachHook(hook);
}

void Win32Desktop::diag(const std::string& line) {
    if (hook_) hook_->sendDiag(line);
}

void Win32Desktop::winEvent(std::uint32_t event, void* window, std::int32_t object, std::int32_t child) {
    if (event == EVENT_SYSTEM_FOREGROUND) {
        windows_->foregroundChanged(window, hook_ && hook_->listening());
        if (hook_) hook_->onForegroundChanged();
        return;
    }
    if (event == EVENT_OBJECT_FOCUS && hook_)
        hook_->onFocusChanged(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(window)), object,
                              child);
}

}  // namespace vantor::win32
