#include "host/win32/win32_hints.h"

#include <windows.h>

#include "host/win32/layout_handles.h"
// windows.h first: the headers below need its types.
#include <mmsystem.h>

namespace vantor::win32 {

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kFadeTimer = 2;
constexpr int kBoxWidth = 420;
constexpr int kMarginX = 14;
constexpr int kMarginY = 9;
constexpr const wchar_t* kClassName = L"VantorHud";
constexpr UINT kDrawFlags = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

HFONT makeFont(double scale) {
    const int dpi = static_cast<int>(96 * scale + 0.5);
    return CreateFontW(-MulDiv(10, dpi, 72), 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                       L"Segoe UI");
}

int scaled(int length, double scale) {
    return MulDiv(length, static_cast<int>(scale * 96 + 0.5), 96);
}

HudRect toRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

Win32Hints::Win32Hints(runtime::EventLoop& loop) : loop_(loop) {}

Win32Hints::~Win32Hints() {
    *alive_ = false;
    stopSound();
    if (window_) DestroyWindow(static_cast<HWND>(window_));
}

bool Win32Hints::create() {
    if (window_) return true;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = reinterpret_cast<WNDPROC>(&Win32Hints::windowProc);
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);  // a second registration fails harmlessly
    window_ = CreateWindowExW(
        WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST, kClassName,
        L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    return window_ != nullptr;
}

bool Win32Hints::hudVisible() const {
    return window_ && IsWindowVisible(static_cast<HWND>(window_));
}

void Win32Hints::showHud(const std::u16string& text) {
    if (text.empty() || !create()) return;
    HWND window = static_cast<HWND>(window_);
    text_ = text;
    HWND foreground = GetForegroundWindow();
    const UINT dpi = GetDpiForWindow(window);
    scale_ = dpi ? dpi / 96.0 : 1.0;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(foreground ? foreground : window, MONITOR_DEFAULTTONEAREST), &monitor);

    RECT measured{0, 0, scaled(kBoxWidth, scale_), 0};
    HDC dc = GetDC(window);
    HFONT font = makeFont(scale_);
    HGDIOBJ old = SelectObject(dc, font);
    const std::wstring wide(text_.begin(), text_.end());
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &measured, kDrawFlags | DT_CALCRECT);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(window, dc);

    HudPlacementInput input;
    input.width = measured.right - measured.left + 2 * scaled(kMarginX, scale_);
    input.height = measured.bottom - measured.top + 2 * scaled(kMarginY, scale_);
    input.scale = scale_;
    input.workArea = toRect(monitor.rcWork);
    if (foreground) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) && info.hwndCaret &&
            !IsRectEmpty(&info.rcCaret)) {
            POINT topLeft{info.rcCaret.left, info.rcCaret.top};
            POINT bottomRight{info.rcCaret.right, info.rcCaret.bottom};
            ClientToScreen(info.hwndCaret, &topLeft);
            ClientToScreen(info.hwndCaret, &bottomRight);
            input.caret = HudRect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        }
        RECT rect;
        if (GetWindowRect(foreground, &rect) && rect.right - rect.left > 1) input.window = toRect(rect);
    }
    placement_ = placeHud(input);

    KillTimer(window, kShowTimer);
    KillTimer(window, kFadeTimer);
    const int corner = scaled(10, scale_);
    SetWindowRgn(window, CreateRoundRectRgn(0, 0, input.width + 1, input.height + 1, corner, corner), TRUE);
    opacity_ = kOpacity;
    SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(opacity_), LWA_ALPHA);
    SetWindowPos(window, HWND_TOPMOST, placement_.x, placement_.y, input.width, input.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    SetTimer(window, kShowTimer, kShowMs, nullptr);
}

void Win32Hints::paint() {
    HWND window = static_cast<HWND>(window_);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(RGB(28, 28, 30));
    FillRect(dc, &client, background);
    DeleteObject(background);
    HFONT font = makeFont(scale_);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    RECT box = client;
    InflateRect(&box, -scaled(kMarginX, scale_), -scaled(kMarginY, scale_));
    const std::wstring wide(text_.begin(), text_.end());
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, kDrawFlags);
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(window, &ps);
}

void Win32Hints::onTimer(std::uintptr_t id) {
    HWND window = static_cast<HWND>(window_);
    if (id == kShowTimer) {
        KillTimer(window, kShowTimer);
        SetTimer(window, kFadeTimer, kFadeStepMs, nullptr);
        return;
    }
    if (opacity_ > 24) {
        opacity_ -= 24;
        SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(opacity_), LWA_ALPHA);
        return;
    }
    KillTimer(window, kFadeTimer);
    opacity_ = 0;
    SetLayeredWindowAttributes(window, 0, 0, LWA_ALPHA);
    ShowWindow(window, SW_HIDE);
}

std::intptr_t __stdcall Win32Hints::windowProc(void* handle, unsigned message, std::uintptr_t w,
                                               std::intptr_t l) {
    HWND window = static_cast<HWND>(handle);
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Hints*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_PAINT:
            if (self) {
                self->paint();
                return 0;
            }
            break;
        case WM_TIMER:
            if (self) {
                self->onTimer(w);
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

void Win32Hints::setSoundSamples(const SoundTable& samples) {
    stopSound();  // the player may be reading an image that is about to go
    samples_ = samples;
}

void Win32Hints::playSound(const std::string& name) {
    const auto found = samples_.find(name);
    if (found == samples_.end() || !found->second || found->second->empty()) return;
    playing_ = found->second;
    PlaySoundW(reinterpret_cast<LPCWSTR>(playing_->data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void Win32Hints::stopSound() {
    PlaySoundW(nullptr, nullptr, 0);
    playing_.reset();
}

void Win32Hints::keyClick(int) {
    // The layout is read now, on the hook's thread: by the time the loop plays, it may differ.
    loop_.post([this, alive = std::weak_ptr<bool>(alive_), sample = layoutIdOf(foregroundLayout())] {
        if (alive.lock()) playSound(sample);
    });
}

}  // namespace vantor::win32
