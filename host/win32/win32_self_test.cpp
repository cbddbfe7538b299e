#include "host/win32/win32_self_test.h"

#include <windows.h>

#include <chrono>
#include <future>
#include <thread>

#include "host/common/self_test/self_test.h"
#include "host/win32/win32_self_test_hands.h"

namespace vantor::win32 {

namespace {

constexpr const wchar_t* kClassName = L"VantorSelfTest";

HWND editOf(HWND window) {
    return reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ACTIVATE:
        case WM_SETFOCUS:
            // The field keeps the keyboard focus.
            if (HWND edit = editOf(window)) SetFocus(edit);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

// The edit field as the scenarios drive it from their worker: window messages, answered by the
// window's thread.
class EditField final : public SelfTestField {
public:
    EditField(HWND window, HWND edit) : window_(window), edit_(edit) {}

    bool makeForeground() override {
        if (GetForegroundWindow() == window_) return true;
        HWND foreground = GetForegroundWindow();
        const DWORD ours = GetWindowThreadProcessId(window_, nullptr);
        const DWORD theirs = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
        const bool attached =
            theirs && theirs != ours && AttachThreadInput(GetCurrentThreadId(), theirs, TRUE);
        SetForegroundWindow(window_);
        BringWindowToTop(window_);
        if (attached) AttachThreadInput(GetCurrentThreadId(), theirs, FALSE);
        if (GetForegroundWindow() == window_) return true;
        // An Alt press with our marker lets the system hand over the foreground.
        INPUT alt[2]{};
        for (int i = 0; i < 2; ++i) {
            alt[i].type = INPUT_KEYBOARD;
            alt[i].ki.wVk = VK_MENU;
            alt[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
        }
        SendInput(2, alt, sizeof(INPUT));
        SetForegroundWindow(window_);
        return GetForegroundWindow() == window_;
    }
    void setText(const std::u16string& text) override {
        const std::wstring wide(text.begin(), text.end());
        SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(wide.size()), static_cast<LPARAM>(wide.size()));
    }
    void selectAll() override { SendMessageW(edit_, EM_SETSEL, 0, -1); }
    std::u16string text() override {
        wchar_t buffer[512];
        const LRESULT length = SendMessageW(edit_, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
        return std::u16string(buffer, buffer + (length > 0 ? length : 0));
    }
    void close() override { PostMessageW(window_, WM_CLOSE, 0, 0); }

private:
    HWND window_;
    HWND edit_;
};

}  // namespace

int runWin32SelfTest(const std::vector<std::string>& args) {
    SelfTestReport report(SelfTestReport::defaultPath());
    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
    HWND window =
        CreateWindowExW(0, kClassName, L"vantor selftest", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        480, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND edit = window ? CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                                         10, 10, 440, 30, window, nullptr, GetModuleHandleW(nullptr), nullptr)
                       : nullptr;
    Win32SelfTestHands hands(edit);
    SelfTest test(SelfTestSettings::parse(args), report, hands);
    test.prepare();
    if (!window || !edit) {
        report.line("FATAL: could not create test window");
        return SelfTest::kFatal;
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(edit));
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(edit);

    EditField field(window, edit);
    std::promise<int> result;
    std::future<int> failures = result.get_future();
    std::thread worker;
    try {
        worker = std::thread([&] { result.set_value(test.run(field)); });
    } catch (const std::system_error&) {
        report.line("FATAL: could not start worker thread");
        return SelfTest::kFatal;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return test.finish(failures, worker);
}

}  // namespace vantor::win32
