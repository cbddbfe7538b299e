#pragma once
// The host's injection queue: "typeText", "backspace", "copy" and "paste" are carried out one
// at a time, in the order they arrived, and each is answered with how its job went. A job
// waits (up to 400 ms) while the user still holds a modifier, so that the synthetic keys are
// not combined with it.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "host/common/injection_backend.h"
#include "host/common/key_hook.h"
#include "host/common/keyboard_backend.h"
#include "host/common/one_shot_timer.h"
#include "runtime/event_loop.h"

namespace vantor {

class InjectionQueue {
public:
    static constexpr std::int64_t kModifierWaitMs = 400;
    static constexpr std::int64_t kRetryMs = 10;

    using Reply = std::function<void(const JobOutcome&)>;

    InjectionQueue(runtime::EventLoop& loop, KeyboardBackend& keyboard, InjectionBackend& injection,
                   KeyHook& hook);
    InjectionQueue(const InjectionQueue&) = delete;
    InjectionQueue& operator=(const InjectionQueue&) = delete;

    void enqueue(InjectionJob job, Reply reply);
    // Consulted right before each job runs: a reason to refuse it, or nothing to let it run.
    using Gate = std::function<std::optional<std::string>(const InjectionJob&)>;
    void setGate(Gate gate) { gate_ = std::move(gate); }
    bool busy() const { return busy_; }
    std::size_t waiting() const { return jobs_.size(); }
    // Carries out the running and every queued job at once (stop listening, shutdown).
    void drain();
    // Key-ups for every modifier the system sees down; Shift keys released this way are
    // marked so that the hook does not report them pressed again.
    void releaseHeldModifiers();

private:
    struct Entry {
        InjectionJob job;
        Reply reply;
    };

    void run();
    void finished(const JobOutcome& outcome);
    bool anyModifierDown() const;

    runtime::EventLoop& loop_;
    KeyboardBackend& keyboard_;
    InjectionBackend& injection_;
    KeyHook& hook_;
    std::deque<Entry> jobs_;
    Gate gate_;
    bool busy_ = false;
    Reply pending_;
    std::optional<std::int64_t> modifierSince_;
    OneShotTimer retry_;
    std::uint64_t jobGeneration_ = 0;
};

}  // namespace vantor
