#include "host/win32/win32_injector.h"

#include <windows.h>

#include <vector>

#include "host/common/injection_routine.h"
#include "host/common/key_hook.h"
#include "host/win32/layout_handles.h"
#include "runtime/utf.h"

namespace vantor::win32 {

namespace {

constexpr int kSwitchChecks = 25;
constexpr int kSwitchCheckMs = 10;

INPUT toInput(const InputKey& key) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.dwExtraInfo = key.marker;
    if (key.unicode) {
        input.ki.wVk = 0;
        input.ki.wScan = static_cast<WORD>(key.scan);
        input.ki.dwFlags = KEYEVENTF_UNICODE;
    } else {
        input.ki.wVk = static_cast<WORD>(key.vk);
        input.ki.wScan = static_cast<WORD>(key.scan);
    }
    if (key.up) input.ki.dwFlags |= KEYEVENTF_KEYUP;
    if (key.extended) input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return input;
}

HKL layoutOf(const std::string& id) {
    return static_cast<HKL>(installedLayoutOf(id));
}

}  // namespace

std::size_t Win32Typing::sendToSystem(const InputBatch& batch) {
    if (batch.empty()) return 0;
    std::vector<INPUT> inputs;
    inputs.reserve(batch.size());
    for (const InputKey& key : batch) inputs.push_back(toInput(key));
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::vector<std::string> Win32Typing::layoutIds() {
    std::vector<std::string> ids;
    for (void* layout : installedLayoutHandles()) ids.push_back(layoutIdOf(layout));
    return ids;
}

std::optional<std::string> Win32Typing::activeLayoutId() {
    HKL layout = static_cast<HKL>(foregroundLayout());
    if (!layout) return std::nullopt;
    return layoutIdOf(layout);
}

std::optional<KeyStroke> Win32Typing::keyFor(char32_t codePoint, const std::string& id) {
    if (codePoint > 0xFFFF) return std::nullopt;
    HKL layout = layoutOf(id);
    if (!layout) return std::nullopt;
    const SHORT found = VkKeyScanExW(static_cast<WCHAR>(codePoint), layout);
    if (found == -1) return std::nullopt;
    const int state = (found >> 8) & 0xFF;
    if (state & ~0x07) return std::nullopt;  // keys that need more than Shift, Control and Alt
    KeyStroke stroke;
    stroke.vk = found & 0xFF;
    stroke.scan = static_cast<int>(MapVirtualKeyExW(static_cast<UINT>(stroke.vk), MAPVK_VK_TO_VSC, layout));
    stroke.shift = (state & 0x01) != 0;
    const bool control = (state & 0x02) != 0, alt = (state & 0x04) != 0;
    if (control != alt) return std::nullopt;  // Control or Alt alone would be a shortcut, not a character
    stroke.altGr = control && alt;
    return stroke;
}

bool Win32Typing::switchLayoutConfirmed(const std::string& id) {
    HKL layout = layoutOf(id);
    HWND window = GetForegroundWindow();
    if (!layout || !window) return false;
    PostMessageW(window, WM_INPUTLANGCHANGEREQUEST, 0, reinterpret_cast<LPARAM>(layout));
    for (int check = 0; check < kSwitchChecks; ++check) {
        if (foregroundLayout() == layout) return true;
        Sleep(kSwitchCheckMs);
    }
    return foregroundLayout() == layout;
}

std::size_t Win32Typing::send(const InputBatch& batch) {
    return sendToSystem(batch);
}

bool Win32Typing::typeCodePoint(char32_t codePoint) {
    std::u16string units;
    runtime::appendCodePoint(units, codePoint);
    InputBatch batch;
    for (char16_t unit : units) batch.push_back(InputKey{0, unit, false, false, true});
    for (char16_t unit : units) batch.push_back(InputKey{0, unit, true, false, true});
    return sendToSystem(batch) == batch.size();
}

bool Win32Typing::capsLockOn() {
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
}

void Win32Typing::pause(int ms) {
    Sleep(static_cast<DWORD>(ms));
}

Win32Injector::Win32Injector(runtime::EventLoop& loop, TypingPrimitives& typing, DiagFn diag)
    : loop_(loop), typing_(typing), diag_(std::move(diag)), worker_([this] { work(); }) {}

Win32Injector::~Win32Injector() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

std::size_t Win32Injector::sendInput(const InputBatch& batch) {
    if (KeyHook::lockedOnThisThread()) {
        // Inside the watch (a replay, a held key): SendInput may wait for our own hook, which
        // waits for the watch; the worker sends it and checks the count.
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(batch);
        }
        wake_.notify_all();
        return batch.size();
    }
    // Elsewhere (Caps Lock, which may interleave with a job): at once, with the system's count.
    return Win32Typing::sendToSystem(batch);
}

void Win32Injector::startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(JobWork{job, std::move(done), generation_});
    }
    wake_.notify_all();
}

void Win32Injector::finishRunningJob() {
    std::unique_lock lock(mutex_);
    ++generation_;  // a job that runs or waits now never reports
    idle_.wait(lock, [this] { return !running_ && queue_.empty(); });
}

JobOutcome Win32Injector::runJobNow(const InjectionJob& job) {
    finishRunningJob();
    return InjectionRoutine::run(job, typing_);
}

void Win32Injector::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (queue_.empty()) return;  // quitting with nothing left: queued input is never dropped
        Work next = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        lock.unlock();
        if (auto* batch = std::get_if<InputBatch>(&next)) {
            const std::size_t sent = Win32Typing::sendToSystem(*batch);
            if (sent != batch->size() && diag_) {
                loop_.post(
                    [diag = diag_, alive = std::weak_ptr<bool>(alive_), sent, expected = batch->size()] {
                        if (!alive.expired())
                            diag("SendInput took " + std::to_string(sent) + " of " +
                                 std::to_string(expected) + " input events");
                    });
            }
        } else {
            auto& job = std::get<JobWork>(next);
            const JobOutcome outcome = InjectionRoutine::run(job.job, typing_);
            bool report = false;
            {
                std::lock_guard check(mutex_);
                report = job.generation == generation_;
            }
            if (report && job.done) {
                loop_.post([done = std::move(job.done), alive = std::weak_ptr<bool>(alive_), outcome] {
                    if (!alive.expired()) done(outcome);
                });
            }
        }
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace vantor::win32
