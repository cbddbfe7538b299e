#pragma once
// The one way the host types: every backend's injection job runs through here, over the
// primitives the backend gives (key for a code point in a layout, switch layout and confirm,
// send keys, type a code point as Unicode). Text moves in whole code points, so a character
// outside the basic plane is never split into two halves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/injection_backend.h"

namespace vantor {

class InjectionRoutine {
public:
    static JobOutcome run(const InjectionJob& job, TypingPrimitives& system);

    // Chooses the layout that types the most of the text by keys (the active one on a tie),
    // switches to it and confirms the switch, then types each code point by its key or, where
    // no key has it, as Unicode input.
    static JobOutcome typeText(std::u16string_view text, int keyDelayMs, bool unicodeOnly,
                               TypingPrimitives& system);
    static JobOutcome backspace(int count, int keyDelayMs, TypingPrimitives& system);
    // Control+`vk` (copy, paste), each event on its own with the delay between.
    static JobOutcome controlChord(int vk, int keyDelayMs, TypingPrimitives& system);

    // The keys of one stroke: modifiers down, the key, modifiers up. Caps Lock reverses Shift
    // for letters, as the system does when it maps the key.
    static InputBatch strokeBatch(const KeyStroke& stroke, char32_t codePoint, bool capsLock);

    static std::optional<std::string> chooseLayout(std::u16string_view text, TypingPrimitives& system);
};

}  // namespace vantor
