#include "host/common/key_hook.h"

#include <algorithm>
#include <string_view>

#include "keyboard_layout_kit/key_codes.h"

namespace vantor {

namespace {

constexpr std::array<int, 11> kStuckCheckOrder = {160, 161, 16, 162, 163, 17, 164, 165, 18, 91, 92};

bool isDown(KeyMessage m) {
    return m == KeyMessage::keyDown || m == KeyMessage::sysKeyDown;
}
bool isUp(KeyMessage m) {
    return m == KeyMessage::keyUp || m == KeyMessage::sysKeyUp;
}

// Keys that click when key sounds are on: space, digits, letters, numpad, punctuation.
bool clicks(int code) {
    return code == 32 || (code >= 48 && code <= 57) || (code >= 65 && code <= 90) ||
           (code >= 96 && code <= 111) || (code >= 186 && code <= 192) || (code >= 219 && code <= 223) ||
           code == 226;
}

}  // namespace

KeyHook::KeyHook(runtime::EventLoop& loop, KeyboardBackend& keyboard, InjectionBackend& injection,
                 HintBackend& hints, bool acceptInjected)
    : loop_(loop),
      keyboard_(keyboard),
      injection_(injection),
      hints_(hints),
      acceptInjected_(acceptInjected),
      holdTimer_(loop),
      captureTimer_(loop) {}

void KeyHook::startListening(EventSink sink) {
    const Lock lock(mutex_);
    sink_ = std::move(sink);
    if (!installed_) keyboard_.installHooks();
    installed_ = true;
    putBackWanted_ = false;
    focusHwnd_ = 0;
    focusObject_ = 0;
    focusChild_ = 0;
}

void KeyHook::stopListening() {
    const Lock lock(mutex_);
    holdWordEnd_ = false;
    heldKeyDown_ = false;
    // The hook goes before the replay reaches the system, so replayed keys are typed but no
    // longer reported to a listener that has gone.
    if (installed_ || putBackWanted_) keyboard_.removeHooks();
    installed_ = false;
    putBackWanted_ = false;
    flushCapture(keyboard_.asyncKeyDown(vk::shiftLeft) || keyboard_.asyncKeyDown(vk::shiftRight));
    swallowUp_.fill(false);
    shiftQueue_.clear();
    reported_.fill(false);
    recomputeFlags();
    sink_ = nullptr;
    updateInterception();
}

void KeyHook::setHoldWordEnd(bool enabled) {
    const Lock lock(mutex_);
    holdWordEnd_ = enabled;
    updateInterception();
}

void KeyHook::updateInterception() {
    Interception wanted = Interception::nothing;
    if (sink_ && capture_)
        wanted = Interception::allTyping;
    else if (sink_ && (holdWordEnd_ || holdId_ != 0))
        wanted = Interception::wordEnds;
    if (wanted == interception_) return;
    interception_ = wanted;
    keyboard_.setInterception(wanted);
}

void KeyHook::emit(const HostEvent& event) {
    if (!offLoop_) {
        if (sink_) sink_(event);
        return;
    }
    // Every event goes through the loop, so they reach app in the order they were decided
    // whichever thread decided them; one decided before listening stopped is dropped there.
    if (!sink_) return;
    loop_.post([this, alive = std::weak_ptr<bool>(alive_), event] {
        if (alive.expired()) return;
        const Lock lock(mutex_);
        if (sink_) sink_(event);
    });
}

void KeyHook::decideOffLoop() {
    const Lock lock(mutex_);
    offLoop_ = true;
}

void KeyHook::sendDiag(const std::string& message) {
    const Lock lock(mutex_);
    HostEvent e;
    e.kind = HostEventKind::diag;
    e.message = message;
    emit(e);
}

bool KeyHook::onKeyEvent(const RawKeyEvent& e) {
    const Lock lock(mutex_);
    if (!installed_ || !sink_ || e.vk < 0 || e.vk > 255) return false;
    const bool own = e.injected && e.extraInfo == kOwnInputMarker;
    const bool replay = e.injected && e.extraInfo == kReplayMarker;
    const bool foreignAccepted = acceptInjected_ && loop_.nowMs() >= ignoreInjectedUntilMs_;
    const bool handled = replay || (!own && (!e.injected || foreignAccepted));
    const bool previousPhysical = physical_[e.vk];
    if (!e.injected || (foreignAccepted && !own && !replay)) {
        // A program may send the side-neutral Shift; the system holds it as one of the two.
        const int held = e.vk == vk::shift ? (e.scan == 0x36 ? vk::shiftRight : vk::shiftLeft) : e.vk;
        if (isDown(e.message)) physical_[held] = true;
        if (isUp(e.message)) physical_[held] = false;
    }
    if (!handled) return false;
    return decide(e, replay, !e.injected, previousPhysical);
}

bool KeyHook::decide(const RawKeyEvent& e, bool replay, bool physical, bool previousPhysical) {
    const bool down = isDown(e.message);
    const bool up = isUp(e.message);
    if (!down && !up) return false;
    const int code = e.vk;
    const bool repeat = down && reported_[code];
    reported_[code] = down;
    recomputeFlags();

    if (const int kind = modifierKind(code); kind != 0) {
        if (down && !physical) {
            if (!repeat) reportModifier(code, true);
        } else if (down) {
            const bool hostReleased = (code == vk::shiftLeft && hostReleasedLeft_.load()) ||
                                      (code == vk::shiftRight && hostReleasedRight_.load());
            if (previousPhysical && (repeat || hostReleased)) {
                // the same press seen again
            } else if (lastRelease_[code] != 0 && e.time - lastRelease_[code] < kBounceMs) {
                // a key bounce right after its release
            } else {
                reportModifier(code, true);
            }
        } else if (!physical) {
            reportModifier(code, false);
        } else {
            lastRelease_[code] = e.time;
            reportModifier(code, false);
        }
        return false;
    }

    if (down && !repeat && physical && keySounds_ && !flags_.control && !flags_.alt && !flags_.meta &&
        clicks(code))
        hints_.keyClick(code);

    if (chordTakes(e, down)) {
        // The press is still reported: app's detector fires on it.
        if (!down || repeat) return true;
        HostEvent event;
        event.kind = HostEventKind::keyDown;
        event.keycode = code;
        event.scan = e.scan + (e.extended ? 0xE000 : 0);
        event.capsLock = keyboard_.capsLockOn();
        event.modifiers = flags_;
        emit(event);
        return true;
    }

    // A key that cannot be withheld any more reaches the window now: capturing it as well would
    // type it twice.
    if (capture_ && (e.withholdable || !down) && captureTakes(e, down, replay)) return true;
    // Captured keys were sent again and have not all come back: a key decided now was pressed
    // before they were sent (a backend that withholds keys can hand one over late) and would
    // be reported ahead of them though it reaches the window after them. It waits its turn.
    if (!replay && down && e.withholdable && !shiftQueue_.empty() && captureTakes(e, down, false)) {
        if (!captureTimer_.active())
            captureTimer_.start(kReplayWaitMs, [this] {
                const Lock lock(mutex_);
                shiftQueue_.clear();
                flushCapture(physicalShift());
            });
        return true;
    }

    if (up) {
        if (heldKeyDown_ && code == heldVk_) {
            heldKeyDown_ = false;
            return true;
        }
        return false;
    }

    if (!repeat) {
        if (code == heldVk_) heldKeyDown_ = false;
        // Around a key we send again, Shift is set or lifted by us: the system's state then is
        // ours, and would make a Shift the user holds look stuck.
        if (flags_.any() && !replay) stuckModifierCheck("keyDown");
    }

    HostEvent event;
    event.kind = HostEventKind::keyDown;
    event.keycode = code;
    event.scan = e.scan + (e.extended ? 0xE000 : 0);
    event.repeat = repeat;
    bool shift = flags_.shift;
    if (replay && !shiftQueue_.empty()) {
        shift = shiftQueue_.front();
        shiftQueue_.pop_front();
        // The last of them is back: the keys that waited for them go now, still behind it.
        if (shiftQueue_.empty() && !capture_ && !captured_.empty()) flushCapture(physicalShift());
    }
    event.capsLock = keyboard_.capsLockOn();
    if (!repeat && !flags_.control && !flags_.alt && !flags_.meta) {
        std::u16string chars = keyboard_.charsOfKey(code, e.scan, shift, event.capsLock);
        // Only a key that gives nothing can be a dead key: the others spare the backend's lookup.
        const std::optional<DeadKey> dead =
            chars.empty() ? keyboard_.deadKeyOf(code, e.scan, shift) : std::nullopt;
        event.chars = deadKeys_.next(dead ? &*dead : nullptr, std::move(chars));
    }
    // A character beyond the basic plane arrives as two keys, one half each (Unicode packets).
    // Half a character cannot travel as text: hold the first half and report the whole
    // character with the second key.
    if (event.chars.size() == 1 && event.chars[0] >= 0xD800 && event.chars[0] <= 0xDBFF) {
        pendingHighSurrogate_ = event.chars[0];
        event.chars.clear();
    } else if (event.chars.size() == 1 && event.chars[0] >= 0xDC00 && event.chars[0] <= 0xDFFF) {
        if (pendingHighSurrogate_)
            event.chars.insert(event.chars.begin(), *pendingHighSurrogate_);
        else
            event.chars.clear();
        pendingHighSurrogate_.reset();
    } else if (!repeat) {
        pendingHighSurrogate_.reset();
    }

    bool holdStarted = false;
    if (!repeat && e.withholdable && holdWordEnd_ && holdId_ == 0 && (code == vk::tab || code == vk::enter) &&
        !flags_.control && !flags_.alt && !flags_.meta) {
        holdId_ = ++holdCounter_;
        heldVk_ = code;
        heldScan_ = e.scan;
        heldExtended_ = e.extended;
        heldWithShift_ = flags_.shift;
        heldKeyDown_ = true;
        const std::uint32_t id = holdId_;
        holdTimer_.start(kHoldMs, [this, id] {
            const Lock lock(mutex_);
            releaseHold(id);
        });
        holdStarted = true;
        event.held = id;
    }
    // Keys typed right after a word end would reach the window before app, a moment later,
    // starts the capture for its edit, and the edit would then erase them instead of the word.
    // So the capture begins here, with the word end; app ends it at once when it does not edit.
    const bool wordEnd =
        holdStarted || (event.chars == u" " && !repeat && !flags_.control && !flags_.alt && !flags_.meta);
    if (wordEnd && holdWordEnd_ && !capture_) {
        capture_ = true;
        captureTimer_.start(kCaptureMs, [this] {
            const Lock lock(mutex_);
            endCapture(true);
        });
        updateInterception();
        event.capturing = true;
    }
    event.modifiers = flags_;
    emit(event);
    return holdStarted;
}

bool KeyHook::captureTakes(const RawKeyEvent& e, bool down, bool replay) {
    if (!down) {
        if (!swallowUp_[e.vk]) return false;
        swallowUp_[e.vk] = false;
        return true;
    }
    if (flags_.control || flags_.alt || flags_.meta) return false;
    bool shift = physicalShift();
    // A key we sent again and take once more keeps the Shift it was typed with, and its place
    // in the queue of keys on their way back goes with it.
    if (replay && !shiftQueue_.empty()) {
        shift = shiftQueue_.front();
        shiftQueue_.pop_front();
    }
    captured_.push_back({e.vk, e.scan, e.extended, shift});
    swallowUp_[e.vk] = true;
    return true;
}

void KeyHook::setHotkeyChords(std::vector<KeyChord> chords) {
    const Lock lock(mutex_);
    chords_ = std::move(chords);
    keyboard_.setHotkeyChords(chords_);
}

bool KeyHook::chordTakes(const RawKeyEvent& e, bool down) {
    if (!down) {
        if (!chordKeyDown_[e.vk]) return false;
        chordKeyDown_[e.vk] = false;
        return true;
    }
    if (chordKeyDown_[e.vk]) return true;  // auto-repeat of a withheld chord key
    if (chords_.empty() || !flags_.any()) return false;
    const std::optional<PhysicalKey> usage = physicalKeyOfScanCode(e.scan + (e.extended ? 0xE000 : 0));
    if (!usage) return false;
    const bool fires = std::any_of(chords_.begin(), chords_.end(), [&](const KeyChord& chord) {
        return chord.usage == *usage && chord.control == flags_.control && chord.shift == flags_.shift &&
               chord.alt == flags_.alt && chord.meta == flags_.meta;
    });
    if (fires) chordKeyDown_[e.vk] = true;
    return fires;
}

void KeyHook::reportModifier(int code, bool down) {
    HostEvent event;
    event.kind = HostEventKind::modifier;
    event.keycode = code;
    event.down = down;
    event.modifiers = flags_;
    emit(event);
}

void KeyHook::recomputeFlags() {
    const auto& r = reported_;
    flags_.shift = r[160] || r[161] || r[16];
    flags_.control = r[162] || r[163] || r[17];
    flags_.alt = r[164] || r[165] || r[18];
    flags_.meta = r[91] || r[92];
}

void KeyHook::stuckModifierCheck(const std::string& reason) {
    std::string codes;
    for (int code : kStuckCheckOrder) {
        if (!reported_[code] || keyboard_.asyncKeyDown(code)) continue;
        reported_[code] = false;
        recomputeFlags();
        reportModifier(code, false);
        if (!codes.empty()) codes += ',';
        codes += std::to_string(code);
    }
    if (!codes.empty()) sendDiag("stuck modifier vk=" + codes + " released (" + reason + ")");
}

void KeyHook::onSessionChange() {
    const Lock lock(mutex_);
    if (sink_) stuckModifierCheck("session change");
}

void KeyHook::onMouseButtonDown(bool injected) {
    const Lock lock(mutex_);
    if (!sink_ || injected) return;
    HostEvent e;
    e.kind = HostEventKind::click;
    emit(e);
}

void KeyHook::onForegroundChanged() {
    const Lock lock(mutex_);
    deadKeys_.reset();
    if (!sink_) return;
    HostEvent e;
    e.kind = HostEventKind::appChanged;
    emit(e);
}

void KeyHook::onFocusChanged(std::int64_t hwnd, std::int32_t object, std::int32_t child) {
    const Lock lock(mutex_);
    if (!sink_) return;
    if (hwnd == focusHwnd_ && object == focusObject_ && child == focusChild_) return;
    deadKeys_.reset();
    focusHwnd_ = hwnd;
    focusObject_ = object;
    focusChild_ = child;
    HostEvent e;
    e.kind = HostEventKind::focusChanged;
    e.hwnd = hwnd;
    e.object = object;
    e.child = child;
    emit(e);
}

void KeyHook::extendHold(std::uint32_t id) {
    const Lock lock(mutex_);
    if (id == 0 || id != holdId_) return;
    holdTimer_.start(kHoldExtendMs, [this, id] {
        const Lock lock(mutex_);
        releaseHold(id);
    });
}

void KeyHook::releaseHeldKey(std::uint32_t id) {
    const Lock lock(mutex_);
    releaseHold(id);
}

void KeyHook::releaseHold(std::uint32_t id) {
    if (id == 0 || id != holdId_) return;
    holdTimer_.stop();
    holdId_ = 0;
    removeHook();
    // The key goes out as it was pressed: with Shift when the user held Shift, whether or not
    // Shift is still down by now.
    const bool addShift = heldWithShift_ && !keyboard_.asyncKeyDown(vk::shift);
    InputBatch batch;
    if (addShift) batch.push_back(InputKey{vk::shiftLeft, 0x2A, false});
    batch.push_back(InputKey{heldVk_, heldScan_, false, heldExtended_});
    batch.push_back(InputKey{heldVk_, heldScan_, true, heldExtended_});
    if (addShift) batch.push_back(InputKey{vk::shiftLeft, 0x2A, true});
    injection_.sendInput(batch);
    putBackHook();
    updateInterception();
}

void KeyHook::setTypingCapture(bool enabled) {
    const Lock lock(mutex_);
    if (enabled) {
        capture_ = true;
        captureTimer_.start(kCaptureMs, [this] {
            const Lock lock(mutex_);
            endCapture(true);
        });
        updateInterception();
    } else {
        endCapture(false);
    }
}

void KeyHook::endCapture(bool byTimer) {
    if (byTimer && injectionBusy_ && injectionBusy_()) {
        captureTimer_.start(kCaptureRetryMs, [this] {
            const Lock lock(mutex_);
            endCapture(true);
        });
        return;
    }
    const struct {
        std::atomic<bool>& flag;
        int code;
        int scan;
    } shifts[] = {{hostReleasedLeft_, vk::shiftLeft, 0x2A}, {hostReleasedRight_, vk::shiftRight, 0x36}};
    for (const auto& s : shifts) {
        if (s.flag.exchange(false) && physical_[s.code] && !keyboard_.asyncKeyDown(s.code))
            injection_.sendInput({InputKey{s.code, s.scan, false}});
    }
    syncTables();
    for (int code : {vk::shiftLeft, vk::shiftRight})
        if (physical_[code] || reported_[code]) reported_[code] = true;
    recomputeFlags();
    flushCapture(physicalShift());
}

void KeyHook::flushCapture(bool currentShift) {
    capture_ = false;
    captureTimer_.stop();
    std::vector<CapturedKey> keys;
    keys.swap(captured_);
    if (keys.empty()) {
        updateInterception();
        return;
    }
    InputBatch batch;
    for (const CapturedKey& key : keys) {
        const bool shiftChange = key.shift != currentShift;
        if (shiftChange) batch.push_back(InputKey{vk::shift, 0x2A, !key.shift});
        batch.push_back(InputKey{key.vk, key.scan, false, key.extended, false, kReplayMarker});
        batch.push_back(InputKey{key.vk, key.scan, true, key.extended, false, kReplayMarker});
        if (shiftChange) batch.push_back(InputKey{vk::shift, 0x2A, key.shift});
        shiftQueue_.push_back(key.shift);
    }
    // Sent while the keys are still withheld: a key the user presses meanwhile is withheld
    // too and decided after these, so it cannot overtake them.
    injection_.sendInput(batch);
    updateInterception();
}

void KeyHook::removeHook() {
    const Lock lock(mutex_);
    if (!installed_) return;
    keyboard_.suspendHooks();
    installed_ = false;
    putBackWanted_ = true;
}

void KeyHook::putBackHook() {
    const Lock lock(mutex_);
    if (!putBackWanted_) return;
    putBackWanted_ = false;
    keyboard_.resumeHooks();
    installed_ = true;
    syncTables();
    reloadPhysical();
}

void KeyHook::syncTables() {
    const Lock lock(mutex_);
    for (int code = 0; code < 256; ++code) {
        const bool system = keyboard_.asyncKeyDown(code);
        if (!system || reported_[code] || modifierKind(code) != 0) reported_[code] = system;
    }
    reported_[16] = reported_[17] = reported_[18] = false;
    recomputeFlags();
}

void KeyHook::reloadPhysical() {
    const Lock lock(mutex_);
    for (int code = 0; code < 256; ++code) {
        if (code == 16 || code == 17 || code == 18) continue;
        if (code == vk::shiftLeft && hostReleasedLeft_.load()) continue;
        if (code == vk::shiftRight && hostReleasedRight_.load()) continue;
        physical_[code] = keyboard_.asyncKeyDown(code);
    }
}

void KeyHook::markHostReleasedShift(int code) {
    if (code == vk::shiftLeft) hostReleasedLeft_.exchange(true);
    if (code == vk::shiftRight) hostReleasedRight_.exchange(true);
}

}  // namespace vantor
