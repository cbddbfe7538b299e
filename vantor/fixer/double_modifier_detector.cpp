#include "vantor/fixer/double_modifier_detector.h"

namespace vantor {

namespace {

std::string label(LogicalKey key) {
    switch (key) {
        case LogicalKey::shiftLeft:
            return "ShiftLeft";
        case LogicalKey::shiftRight:
            return "ShiftRight";
        case LogicalKey::controlLeft:
            return "ControlLeft";
        case LogicalKey::controlRight:
            return "ControlRight";
        case LogicalKey::altLeft:
            return "AltLeft";
        case LogicalKey::altRight:
            return "AltRight";
        default:
            return "key";
    }
}

// The generic Shift and Control codes count as the left keys.
LogicalKey sided(LogicalKey key) {
    if (key == LogicalKey::shift) return LogicalKey::shiftLeft;
    if (key == LogicalKey::control) return LogicalKey::controlLeft;
    if (key == LogicalKey::alt) return LogicalKey::altLeft;
    return key;
}

}  // namespace

void DoubleModifierDetector::clear() {
    firstAt_.reset();
    firstKey_.reset();
    firstReleased_ = false;
    secondAt_.reset();
    gap_ = 0;
}

void DoubleModifierDetector::startOver(LogicalKey key, std::int64_t nowMs) {
    firstAt_ = nowMs;
    firstKey_ = key;
    firstReleased_ = false;
    secondAt_.reset();
    gap_ = 0;
}

void DoubleModifierDetector::log(const std::string& event, std::int64_t gap,
                                 std::optional<std::int64_t> hold) const {
    if (!sources_.log) return;
    std::string line = sources_.hotkey().serialize() + " " + event + " gap=" + std::to_string(gap) + "ms";
    if (hold) line += " hold=" + std::to_string(*hold) + "ms";
    sources_.log(line);
}

void DoubleModifierDetector::cancel(const std::string& reason, std::int64_t nowMs) {
    if (secondAt_) log("cancelled (" + reason + ")", gap_, nowMs - *secondAt_);
    clear();
}

bool DoubleModifierDetector::handle(const KeyTransition& transition, std::int64_t nowMs) {
    const LayoutSwitchHotkey hotkey = sources_.hotkey();
    if (transition.down) {
        if (hotkey.isDisabled()) {
            clear();
            return false;
        }
        if (const ChordHotkey* chord = hotkey.chord()) {
            clear();
            const ModifierState m = sources_.modifiers();
            if (!chord->matchesEventWithModifiers(transition, m.alt, m.control, m.meta, m.shift))
                return false;
            sources_.trigger();
            return true;
        }
        const DoubleModifierHotkey& tap = *hotkey.doubleModifier();
        const std::optional<LogicalKey> key =
            transition.logicalKey ? std::optional<LogicalKey>(sided(*transition.logicalKey)) : std::nullopt;
        if (!key || !tap.matches(*key)) {
            if (secondAt_) log("cancelled (key while held)", gap_, nowMs - *secondAt_);
            clear();
            return false;
        }
        if (!secondAt_) {
            if (firstAt_ && nowMs - *firstAt_ <= kMaxGapMs) {
                if (*key == firstKey_) {
                    if (firstReleased_) {
                        secondAt_ = nowMs;
                        gap_ = nowMs - *firstAt_;
                    }
                    return false;  // else an auto-repeat of the first press
                }
                log("cancelled (" + label(*key) + " after " + label(*firstKey_) + ")", nowMs - *firstAt_,
                    std::nullopt);
            }
            startOver(*key, nowMs);
            return false;
        }
        if (*key == firstKey_) return false;  // an auto-repeat of the second press
        log("cancelled (" + label(*key) + " while " + label(*firstKey_) + " held)", gap_, nowMs - *secondAt_);
        startOver(*key, nowMs);
        return false;
    }
    if (!hotkey.doubleModifier() || !firstKey_ || !transition.logicalKey ||
        sided(*transition.logicalKey) != *firstKey_)
        return false;
    if (!secondAt_) {
        firstReleased_ = true;
        return false;
    }
    const std::int64_t hold = nowMs - *secondAt_;
    if (hold <= kMaxHoldMs) {
        log("fired", gap_, hold);
        clear();
        sources_.trigger();
        return true;
    }
    log("cancelled (held)", gap_, hold);
    clear();
    return false;
}

}  // namespace vantor
