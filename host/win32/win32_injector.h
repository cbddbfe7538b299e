#pragma once
// Synthetic input on Windows: SendInput with the own-input and replay markers. Edits run as
// jobs through the shared typing routine on one worker thread; the batches the keyboard watch
// sends (held keys, replays, Caps Lock) go through the same worker, in order with the jobs, so
// that no thread that holds the watch's lock ever waits inside SendInput for our own hook.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "host/common/injection_backend.h"
#include "runtime/event_loop.h"

namespace vantor::win32 {

// What a job types with: layouts, keys and the system's input queue.
class Win32Typing final : public TypingPrimitives {
public:
    std::vector<std::string> layoutIds() override;
    std::optional<std::string> activeLayoutId() override;
    std::optional<KeyStroke> keyFor(char32_t codePoint, const std::string& layoutId) override;
    bool switchLayoutConfirmed(const std::string& layoutId) override;
    std::size_t send(const InputBatch& batch) override;
    bool typeCodePoint(char32_t codePoint) override;
    bool capsLockOn() override;
    void pause(int ms) override;

    // SendInput's answer: how many events it inserted into the input stream.
    static std::size_t sendToSystem(const InputBatch& batch);
};

class Win32Injector final : public InjectionBackend {
public:
    using DiagFn = std::function<void(const std::string&)>;

    // `diag` hears, on the loop, of batches the system did not take whole.
    Win32Injector(runtime::EventLoop& loop, TypingPrimitives& typing, DiagFn diag = {});
    ~Win32Injector() override;
    Win32Injector(const Win32Injector&) = delete;
    Win32Injector& operator=(const Win32Injector&) = delete;

    // From inside the keyboard watch: queued behind a running job, answering the batch's size
    // (the worker checks the count). From elsewhere: sent now, answering
    // the count the system took, at once.
    std::size_t sendInput(const InputBatch& batch) override;
    void startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) override;
    void finishRunningJob() override;
    JobOutcome runJobNow(const InjectionJob& job) override;

private:
    struct JobWork {
        InjectionJob job;
        std::function<void(JobOutcome)> done;
        std::uint64_t generation;
    };
    using Work = std::variant<JobWork, InputBatch>;

    void work();

    runtime::EventLoop& loop_;
    TypingPrimitives& typing_;
    DiagFn diag_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Work> queue_;
    bool running_ = false;
    bool quit_ = false;
    std::uint64_t generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::thread worker_;
};

}  // namespace vantor::win32
