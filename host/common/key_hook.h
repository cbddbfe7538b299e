#pragma once
// The host's keyboard watch: decides for every low-level key event whether to pass it, report
// it, hold it back (a word-ending Tab or Enter until app releases it) or capture it (keys the
// user types while app rewrites text, replayed afterwards). Keeps the key tables that make the
// reported modifier flags right even when the system loses key-up events.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/common/hint_backend.h"
#include "host/common/host_event.h"
#include "host/common/injection_backend.h"
#include "host/common/keyboard_backend.h"
#include "host/common/one_shot_timer.h"
#include "keyboard_layout_kit/dead_key_composer.h"

namespace vantor {

class KeyHook {
public:
    static constexpr int kHoldMs = 150;
    static constexpr int kHoldExtendMs = 1500;
    static constexpr int kCaptureMs = 2000;
    static constexpr int kCaptureRetryMs = 100;
    // How long keys wait for the captured ones sent before them to come back.
    static constexpr int kReplayWaitMs = 300;
    static constexpr std::uint32_t kBounceMs = 40;

    using EventSink = std::function<void(const HostEvent&)>;

    KeyHook(runtime::EventLoop& loop, KeyboardBackend& keyboard, InjectionBackend& injection,
            HintBackend& hints, bool acceptInjected = false);
    KeyHook(const KeyHook&) = delete;
    KeyHook& operator=(const KeyHook&) = delete;

    // Listening: events go to `sink` while it is set.
    void startListening(EventSink sink);
    void stopListening();
    bool listening() const { return static_cast<bool>(sink_); }

    // The hook callback: true when the event must be swallowed.
    bool onKeyEvent(const RawKeyEvent& event);
    // For a backend whose hook calls onKeyEvent on a thread of its own (Windows removes a hook
    // that answers slowly, and the loop's thread also waits on other programs): from then on
    // every entry point is serialised by a lock and events reach the sink through the loop.
    // Backends that call everything on the loop need not call it.
    void decideOffLoop();
    bool installed() const { return installed_; }
    void onMouseButtonDown(bool injected);
    void onForegroundChanged();
    void onFocusChanged(std::int64_t hwnd, std::int32_t object, std::int32_t child);
    void onSessionChange();

    // Methods of "vantor/automation".
    void setHoldWordEnd(bool enabled);
    void extendHold(std::uint32_t id);
    void releaseHeldKey(std::uint32_t id);
    void setTypingCapture(bool enabled);
    void setKeySounds(bool enabled) {
        const Lock lock(mutex_);
        keySounds_ = enabled;
    }
    // A chord app acts on must not also reach the window (Ctrl+Shift+T would reopen a browser
    // tab while we transliterate): its key's press, repeats and release are withheld.
    void setHotkeyChords(std::vector<KeyChord> chords);

    // Other programs' synthetic keys pass unseen for `ms` even when they are accepted: the
    // self-test types through its own injector and marks it so, as the Windows marker does.
    // 0 ends the pause.
    void ignoreInjectedFor(std::int64_t ms) {
        const Lock lock(mutex_);
        ignoreInjectedUntilMs_ = loop_.nowMs() + std::max<std::int64_t>(ms, 0);
    }

    // Used around injections.
    void removeHook();
    void putBackHook();
    void syncTables();
    void reloadPhysical();
    void markHostReleasedShift(int vk);
    // Consulted by the capture timer: while an injection job runs the capture is prolonged.
    void setInjectionBusy(std::function<bool()> busy) { injectionBusy_ = std::move(busy); }

    void sendDiag(const std::string& message);
    std::uint32_t currentHoldId() const {
        const Lock lock(mutex_);
        return holdId_;
    }
    bool capturing() const {
        const Lock lock(mutex_);
        return capture_;
    }
    HostModifiers modifiers() const {
        const Lock lock(mutex_);
        return flags_;
    }

    // Whether this thread is inside the watch now: input it sends must not wait for the hook,
    // which would need the watch to decide.
    static bool lockedOnThisThread() { return Lock::depth() > 0; }

private:
    class Lock {
    public:
        explicit Lock(std::recursive_mutex& mutex) : guard_(mutex) { ++depth(); }
        ~Lock() { --depth(); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        static int& depth() {
            thread_local int held = 0;
            return held;
        }

    private:
        std::lock_guard<std::recursive_mutex> guard_;
    };

    struct CapturedKey {
        int vk;
        int scan;
        bool extended;
        bool shift;
    };

    bool decide(const RawKeyEvent& e, bool replay, bool physical, bool previousPhysical);
    bool captureTakes(const RawKeyEvent& e, bool down, bool replay);
    bool chordTakes(const RawKeyEvent& e, bool down);
    void reportModifier(int vk, bool down);
    void recomputeFlags();
    void stuckModifierCheck(const std::string& reason);
    void releaseHold(std::uint32_t id);
    void endCapture(bool byTimer);
    void flushCapture(bool currentShift);
    void emit(const HostEvent& event);
    bool physicalShift() const { return physical_[vk::shiftLeft] || physical_[vk::shiftRight]; }
    // Tells the backend what it must be able to withhold now.
    void updateInterception();

    mutable std::recursive_mutex mutex_;
    bool offLoop_ = false;
    // Events posted to the loop check it, so none is delivered after the hook has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    runtime::EventLoop& loop_;
    KeyboardBackend& keyboard_;
    InjectionBackend& injection_;
    HintBackend& hints_;
    Interception interception_ = Interception::nothing;
    bool acceptInjected_;
    std::int64_t ignoreInjectedUntilMs_ = 0;
    EventSink sink_;
    bool installed_ = false;
    bool putBackWanted_ = false;
    bool keySounds_ = false;
    std::function<bool()> injectionBusy_;

    // The keys the user holds: real ones, and injected ones taken as the user's typing.
    std::array<bool, 256> physical_{};
    std::array<bool, 256> reported_{};
    std::array<std::uint32_t, 256> lastRelease_{};
    HostModifiers flags_;
    std::atomic<bool> hostReleasedLeft_{false};
    std::atomic<bool> hostReleasedRight_{false};

    bool holdWordEnd_ = false;
    std::uint32_t holdCounter_ = 0;
    std::uint32_t holdId_ = 0;
    int heldVk_ = 0;
    int heldScan_ = 0;
    bool heldExtended_ = false;
    bool heldWithShift_ = false;  // the modifiers it was pressed with: Shift+Enter stays Shift+Enter
    bool heldKeyDown_ = false;
    OneShotTimer holdTimer_;

    bool capture_ = false;
    OneShotTimer captureTimer_;
    std::vector<CapturedKey> captured_;
    std::array<bool, 256> swallowUp_{};
    std::deque<bool> shiftQueue_;

    std::optional<char16_t> pendingHighSurrogate_;
    // A dead key waits for the next key, which the window receives composed with it.
    DeadKeyComposer deadKeys_;

    std::vector<KeyChord> chords_;
    std::array<bool, 256> chordKeyDown_{};  // withheld as a chord until its release

    std::int64_t focusHwnd_ = 0;
    std::int32_t focusObject_ = 0;
    std::int32_t focusChild_ = 0;
};

}  // namespace vantor
