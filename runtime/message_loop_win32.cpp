#include "runtime/message_loop_win32.h"

#include <windows.h>

#include <algorithm>

namespace runtime {

namespace {

constexpr UINT kWakeMessage = WM_APP + 1;
constexpr UINT kQuitMessage = WM_APP + 2;
constexpr UINT_PTR kTimerId = 1;
constexpr wchar_t kClassName[] = L"VantorMessageLoop";

}  // namespace

std::intptr_t __stdcall MessageLoop::windowProc(void* window, unsigned message, std::uintptr_t w,
                                                std::intptr_t l) {
    auto hwnd = static_cast<HWND>(window);
    auto* self = reinterpret_cast<MessageLoop*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && (message == kWakeMessage || (message == WM_TIMER && w == kTimerId))) {
        self->serveDue();
        return 0;
    }
    if (self && message == kQuitMessage) {
        std::lock_guard lock(self->mutex_);
        if (self->quitRequested_) PostQuitMessage(0);  // not when run() already took the request
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

MessageLoop::MessageLoop() : origin_(std::chrono::steady_clock::now()) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = reinterpret_cast<WNDPROC>(&MessageLoop::windowProc);
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when a loop registered it before
    HWND hwnd = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd) SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = hwnd;
}

MessageLoop::~MessageLoop() {
    destroySpawnedTasks();
    queue_.discardAll(mutex_);
    if (window_) {
        SetWindowLongPtrW(static_cast<HWND>(window_), GWLP_USERDATA, 0);
        DestroyWindow(static_cast<HWND>(window_));
    }
}

std::int64_t MessageLoop::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin_)
        .count();
}

void MessageLoop::wake() {
    {
        std::lock_guard lock(mutex_);
        if (wakePending_) return;
        wakePending_ = true;
    }
    PostMessageW(static_cast<HWND>(window_), kWakeMessage, 0, 0);
}

void MessageLoop::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push(nowMs(), std::move(work));
    }
    wake();
}

TimerId MessageLoop::startTimer(std::int64_t delayMs, std::function<void()> callback) {
    TimerId id;
    {
        std::lock_guard lock(mutex_);
        id = queue_.push(nowMs() + std::max<std::int64_t>(delayMs, 0), std::move(callback));
    }
    wake();  // the thread sets the system timer for the new first moment
    return id;
}

void MessageLoop::cancelTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    queue_.cancel(id);
}

void MessageLoop::serveDue() {
    {
        std::lock_guard lock(mutex_);
        wakePending_ = false;
    }
    // Only what is due now: work posted by this work waits for the next wake, so messages
    // (input, paint) are never starved by a loop that keeps posting to itself.
    const std::int64_t now = nowMs();
    for (;;) {
        std::unique_lock lock(mutex_);
        auto entry = queue_.popDue(now);
        lock.unlock();
        if (!entry) break;
        entry->second();
    }
    rescheduleTimer();
}

void MessageLoop::rescheduleTimer() {
    std::optional<std::int64_t> next;
    {
        std::lock_guard lock(mutex_);
        next = queue_.nextDueMs();
    }
    auto hwnd = static_cast<HWND>(window_);
    if (!next) {
        KillTimer(hwnd, kTimerId);
        return;
    }
    const std::int64_t delay = std::max<std::int64_t>(*next - nowMs(), 0);
    if (delay == 0) {
        wake();
    } else {
        SetTimer(hwnd, kTimerId, static_cast<UINT>(std::min<std::int64_t>(delay, 0x7FFFFFFF)), nullptr);
    }
}

bool MessageLoop::run() {
    if (!window_) return false;
    {
        std::lock_guard lock(mutex_);
        if (quitRequested_) {
            quitRequested_ = false;
            return true;
        }
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    std::lock_guard lock(mutex_);
    quitRequested_ = false;
    return true;
}

void MessageLoop::quit() {
    {
        std::lock_guard lock(mutex_);
        quitRequested_ = true;
    }
    PostMessageW(static_cast<HWND>(window_), kQuitMessage, 0, 0);
}

}  // namespace runtime
