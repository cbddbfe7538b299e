#include "host/common/injection_queue.h"

#include <array>

namespace vantor {

namespace {
constexpr std::array<int, 11> kModifierOrder = {160, 161, 16, 164, 165, 18, 91, 92, 162, 163, 17};
}

InjectionQueue::InjectionQueue(runtime::EventLoop& loop, KeyboardBackend& keyboard,
                               InjectionBackend& injection, KeyHook& hook)
    : loop_(loop), keyboard_(keyboard), injection_(injection), hook_(hook), retry_(loop) {}

void InjectionQueue::enqueue(InjectionJob job, Reply reply) {
    jobs_.push_back({std::move(job), std::move(reply)});
    run();
}

bool InjectionQueue::anyModifierDown() const {
    for (int code : kModifierOrder)
        if (keyboard_.asyncKeyDown(code)) return true;
    return false;
}

void InjectionQueue::releaseHeldModifiers() {
    for (int code : kModifierOrder) {
        if (!keyboard_.asyncKeyDown(code)) continue;
        injection_.sendInput({InputKey{code, 0, true}});
        if (code == vk::shiftLeft || code == vk::shiftRight) hook_.markHostReleasedShift(code);
    }
}

void InjectionQueue::run() {
    if (busy_) return;
    if (jobs_.empty()) {
        retry_.stop();
        return;
    }
    if (anyModifierDown()) {
        const std::int64_t now = loop_.nowMs();
        if (!modifierSince_) modifierSince_ = now;
        if (now - *modifierSince_ < kModifierWaitMs) {
            if (!retry_.active()) retry_.start(kRetryMs, [this] { run(); });
            return;
        }
    }
    modifierSince_.reset();
    retry_.stop();
    Entry entry = std::move(jobs_.front());
    jobs_.pop_front();
    if (gate_) {
        if (const std::optional<std::string> refusal = gate_(entry.job)) {
            JobOutcome refused;
            refused.status = JobOutcome::Status::blocked;
            refused.detail = *refusal;
            if (entry.reply) entry.reply(refused);
            run();
            return;
        }
    }
    releaseHeldModifiers();
    busy_ = true;
    pending_ = std::move(entry.reply);
    const std::uint64_t generation = ++jobGeneration_;
    injection_.startJob(entry.job, [this, generation](JobOutcome outcome) {
        if (generation == jobGeneration_ && busy_) finished(outcome);
    });
}

void InjectionQueue::finished(const JobOutcome& outcome) {
    busy_ = false;
    hook_.syncTables();
    hook_.reloadPhysical();
    Reply reply = std::move(pending_);
    pending_ = nullptr;
    if (reply) reply(outcome);
    run();
}

void InjectionQueue::drain() {
    retry_.stop();
    modifierSince_.reset();
    if (busy_) {
        injection_.finishRunningJob();
        ++jobGeneration_;
        busy_ = false;
        Reply reply = std::move(pending_);
        pending_ = nullptr;
        // The job ran to its end, but nobody counted what the system took of it.
        if (reply) reply(JobOutcome{});
    }
    while (!jobs_.empty()) {
        Entry entry = std::move(jobs_.front());
        jobs_.pop_front();
        releaseHeldModifiers();
        hook_.removeHook();
        const JobOutcome outcome = injection_.runJobNow(entry.job);
        hook_.putBackHook();
        if (entry.reply) entry.reply(outcome);
    }
}

}  // namespace vantor
