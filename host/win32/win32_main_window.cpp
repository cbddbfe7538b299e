#include "host/win32/win32_main_window.h"

#include <windows.h>
// windows.h first: the headers below need its types.
#include <shellapi.h>
#include <wtsapi32.h>

#include "host/win32/win32_single_instance.h"
#include "host/win32/win32_theme.h"

namespace vantor::win32 {

namespace {

constexpr UINT kBalloonClicked = 0x405;  // NIN_BALLOONUSERCLICK
constexpr UINT kFirstMenuCommand = 1;

void copyCut(wchar_t* target, std::size_t capacity, const std::u16string& text) {
    const std::size_t length = std::min(text.size(), capacity - 1);
    for (std::size_t i = 0; i < length; ++i) target[i] = static_cast<wchar_t>(text[i]);
    target[length] = 0;
}

NOTIFYICONDATAW iconData(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = Win32MainWindow::kTrayIconId;
    return data;
}

}  // namespace

Win32MainWindow::Win32MainWindow(const wchar_t* windowClass, Handlers handlers)
    : handlers_(std::move(handlers)) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = reinterpret_cast<WNDPROC>(&Win32MainWindow::windowProc);
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101));
    if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.lpszClassName = windowClass;
    RegisterClassExW(&wc);  // a second registration fails harmlessly
    window_ = CreateWindowExW(0, windowClass, L"vantor", WS_OVERLAPPEDWINDOW, 10, 10, 1280, 720, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
    if (window_) {
        applyTitleBarTheme(window_);
        WTSRegisterSessionNotification(static_cast<HWND>(window_), NOTIFY_FOR_THIS_SESSION);
    }
}

Win32MainWindow::~Win32MainWindow() {
    destroy();
}

void Win32MainWindow::destroy() {
    if (!window_) return;
    HWND window = static_cast<HWND>(window_);
    if (trayIcon_) {
        NOTIFYICONDATAW data = iconData(window);
        Shell_NotifyIconW(NIM_DELETE, &data);
        trayIcon_ = false;
    }
    WTSUnRegisterSessionNotification(window);
    DestroyWindow(window);
}

bool Win32MainWindow::showTrayIcon(const std::u16string& tooltip) {
    if (!window_) return false;
    NOTIFYICONDATAW data = iconData(static_cast<HWND>(window_));
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101));
    if (!data.hIcon) data.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    copyCut(data.szTip, 128, tooltip);
    trayIcon_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    return trayIcon_;
}

bool Win32MainWindow::showBalloon(const std::u16string& title, const std::u16string& body) {
    if (!window_) return false;
    NOTIFYICONDATAW data = iconData(static_cast<HWND>(window_));
    data.uFlags = NIF_INFO;
    data.dwInfoFlags = NIIF_USER | NIIF_LARGE_ICON | NIIF_RESPECT_QUIET_TIME;
    copyCut(data.szInfoTitle, 64, title);
    copyCut(data.szInfo, 256, body);
    data.hBalloonIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101));
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void Win32MainWindow::popUpMenu() {
    if (!handlers_.trayMenu) return;
    const std::vector<MenuEntry> entries = handlers_.trayMenu();
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text.empty()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::wstring text(entries[i].text.begin(), entries[i].text.end());
        AppendMenuW(menu, MF_STRING | (entries[i].action ? 0 : MF_GRAYED), kFirstMenuCommand + i,
                    text.c_str());
    }
    POINT at;
    GetCursorPos(&at);
    HWND window = static_cast<HWND>(window_);
    // The menu closes properly only when its owner is the foreground window.
    SetForegroundWindow(window);
    const UINT chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    PostMessageW(window, WM_NULL, 0, 0);
    DestroyMenu(menu);
    if (chosen >= kFirstMenuCommand && chosen - kFirstMenuCommand < entries.size()) {
        const auto& action = entries[chosen - kFirstMenuCommand].action;
        if (action) action();
    } else if (handlers_.trayMenuDismissed) {
        handlers_.trayMenuDismissed();
    }
}

std::intptr_t Win32MainWindow::handle(unsigned message, std::uintptr_t w, std::intptr_t l, bool& handled) {
    handled = true;
    switch (message) {
        case WM_COPYDATA:
            if (const auto path = Win32SingleInstance::pathOf(reinterpret_cast<const void*>(l))) {
                if (!path->empty() && handlers_.fileHandedOver) handlers_.fileHandedOver(*path);
                return 1;
            }
            break;
        case WM_SETTINGCHANGE:
            if (l && handlers_.settingsChanged) {
                const auto* area = reinterpret_cast<const wchar_t*>(l);
                handlers_.settingsChanged(std::u16string(area, area + wcslen(area)));
            }
            break;
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            applyTitleBarTheme(window_);
            break;
        case WM_WTSSESSION_CHANGE:
            if (handlers_.sessionChanged) handlers_.sessionChanged();
            break;
        case kTrayMessage:
            if (LOWORD(l) == kBalloonClicked && handlers_.balloonClicked) handlers_.balloonClicked();
            if (LOWORD(l) == WM_RBUTTONUP || LOWORD(l) == WM_CONTEXTMENU) popUpMenu();
            return 0;
        case WM_CLOSE:
            // Closing hides: the tray icon stays until Quit.
            ShowWindow(static_cast<HWND>(window_), SW_HIDE);
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            if (handlers_.destroyed) handlers_.destroyed();
            return 0;
        default:
            break;
    }
    (void)w;
    handled = false;
    return 0;
}

std::intptr_t __stdcall Win32MainWindow::windowProc(void* handle, unsigned message, std::uintptr_t w,
                                                    std::intptr_t l) {
    HWND window = static_cast<HWND>(handle);
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        // Non-client DPI scaling where the system offers it.
        using EnableScaling = BOOL(WINAPI*)(HWND);
        if (HMODULE user = GetModuleHandleW(L"user32.dll"))
            if (auto enable = reinterpret_cast<EnableScaling>(
                    reinterpret_cast<void*>(GetProcAddress(user, "EnableNonClientDpiScaling"))))
                enable(window);
    }
    if (auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        bool handled = false;
        const std::intptr_t result = self->handle(message, w, l, handled);
        if (handled) return result;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace vantor::win32
