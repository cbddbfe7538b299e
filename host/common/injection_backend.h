#pragma once
// Injection: synthetic keys and the jobs that carry out app's edits. The edits themselves are
// typed by the shared routine (injection_routine.h) over the primitives a backend gives.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "host/common/host_input.h"

namespace vantor {

// The four queued edits. A job carries the key delay that was current when it was queued.
struct TypeTextJob {
    std::u16string text;
};
struct BackspaceJob {
    int count = 0;
};
struct CopyJob {};
struct PasteJob {};

struct InjectionJob {
    std::variant<TypeTextJob, BackspaceJob, CopyJob, PasteJob> edit;
    int keyDelayMs = 3;
    bool unicodeOnly = false;  // type every character as a Unicode packet, never by its key
};

// How a job went: what the system took of what was sent.
struct JobOutcome {
    enum class Status : std::uint8_t { done, partial, blocked };
    Status status = Status::done;
    std::size_t sent = 0;      // input events the system accepted
    std::size_t expected = 0;  // input events the job meant to send
    std::string detail;        // what failed, never the text

    bool ok() const { return status == Status::done; }
    bool operator==(const JobOutcome&) const = default;
};

// One key press that types a character: the key and the modifiers it needs.
struct KeyStroke {
    int vk = 0;
    int scan = 0;
    bool shift = false;
    bool altGr = false;

    bool operator==(const KeyStroke&) const = default;
};

// What the shared typing routine needs from a platform. Every call happens on the thread that
// runs the job.
class TypingPrimitives {
public:
    TypingPrimitives() = default;
    virtual ~TypingPrimitives() = default;
    TypingPrimitives(const TypingPrimitives&) = delete;
    TypingPrimitives& operator=(const TypingPrimitives&) = delete;

    // The installed layouts' ids in the system's order, and the foreground window's one.
    virtual std::vector<std::string> layoutIds() = 0;
    virtual std::optional<std::string> activeLayoutId() = 0;
    // The key that types `codePoint` in a layout, if any (Caps Lock is the routine's business).
    virtual std::optional<KeyStroke> keyFor(char32_t codePoint, const std::string& layoutId) = 0;
    // Makes the layout the foreground window's and waits (bounded) until it is; false when the
    // switch did not take.
    virtual bool switchLayoutConfirmed(const std::string& layoutId) = 0;
    // Sends the keys at once; the number the system took.
    virtual std::size_t send(const InputBatch& batch) = 0;
    // Types one code point as Unicode input, bypassing layouts; false when the system refused.
    virtual bool typeCodePoint(char32_t codePoint) = 0;
    // The code points a text is about to type as Unicode input, distinct, in order: a platform
    // that must prepare keys for them (X11 remaps spare key codes and lets clients catch up)
    // can do it for all of them at once.
    virtual void willTypeCodePoints(const std::u32string& codePoints) { (void)codePoints; }
    virtual bool capsLockOn() = 0;
    virtual void pause(int ms) = 0;
};

class InjectionBackend {
public:
    InjectionBackend() = default;
    virtual ~InjectionBackend() = default;
    InjectionBackend(const InjectionBackend&) = delete;
    InjectionBackend& operator=(const InjectionBackend&) = delete;

    // Sends the keys at once (held keys, replays, Caps Lock); the number the system took.
    virtual std::size_t sendInput(const InputBatch& batch) = 0;

    // Runs the job off the main flow and calls `done` on the loop when it has finished.
    virtual void startJob(const InjectionJob& job, std::function<void(JobOutcome)> done) = 0;
    // Waits for the running job; its `done` is then never called.
    virtual void finishRunningJob() = 0;
    // Runs a job to its end before returning.
    virtual JobOutcome runJobNow(const InjectionJob& job) = 0;
};

}  // namespace vantor
