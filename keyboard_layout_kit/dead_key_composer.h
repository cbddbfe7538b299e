#pragma once
// What a window receives from a dead key and the key after it, as the system composes them:
// the dead key gives nothing, the next key the letter the two make, or its own characters
// when they make none. Keys that give nothing (Shift for a capital) leave the dead key waiting.

#include <optional>
#include <string>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

class DeadKeyComposer {
public:
    // `dead`: the dead key this key is on the current layout, if it is one; `chars`: what the
    // key gives by itself. Returns what the window gets from it.
    std::u16string next(const DeadKey* dead, std::u16string chars);

    // The text around the caret changed hands (a click, another window): a waiting dead key
    // no longer applies to what comes next.
    void reset() { pending_.reset(); }
    bool waiting() const { return pending_.has_value(); }

private:
    std::optional<DeadKey> pending_;
};

}  // namespace vantor
