#pragma once
// Recognises one hotkey in the stream of key transitions: a double tap of a modifier (pressed,
// released, pressed again within 500 ms and released within 300 ms, nothing in between) or a
// chord (modifiers held and one key pressed). The hotkey is read on every transition, so a
// changed setting applies at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "keyboard_layout_kit/key_transition.h"
#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "vantor/core/key_events/native_key_event.h"

namespace vantor {

class DoubleModifierDetector {
public:
    static constexpr std::int64_t kMaxGapMs = 500;
    static constexpr std::int64_t kMaxHoldMs = 300;

    struct Sources {
        std::function<LayoutSwitchHotkey()> hotkey;
        std::function<ModifierState()> modifiers;
        std::function<void()> trigger;
        std::function<void(const std::string&)> log;
    };

    explicit DoubleModifierDetector(Sources sources) : sources_(std::move(sources)) {}

    // One transition at time `nowMs`; true when it fired the hotkey.
    bool handle(const KeyTransition& transition, std::int64_t nowMs);
    // Forgets a started double tap, saying why when the second press was down.
    void cancel(const std::string& reason, std::int64_t nowMs);

private:
    void clear();
    void startOver(LogicalKey key, std::int64_t nowMs);
    void log(const std::string& event, std::int64_t gap, std::optional<std::int64_t> hold) const;

    Sources sources_;
    std::optional<std::int64_t> firstAt_;
    std::optional<LogicalKey> firstKey_;
    bool firstReleased_ = false;
    std::optional<std::int64_t> secondAt_;
    std::int64_t gap_ = 0;
};

}  // namespace vantor
