#pragma once
// The focused element of the foreground program as the desktop's accessibility service
// describes it: whether it is a password field and where its caret is. Only roles, states and
// positions are read, never the text. One implementation speaks AT-SPI; tests may stand in.

#include <memory>
#include <optional>
#include <string>

#include "host/common/hud_placement.h"

namespace vantor::x11 {

class AccessibilityReader {
public:
    AccessibilityReader() = default;
    virtual ~AccessibilityReader() = default;
    AccessibilityReader(const AccessibilityReader&) = delete;
    AccessibilityReader& operator=(const AccessibilityReader&) = delete;

    // Whether an accessibility bus was found; without one nothing below can be answered.
    virtual bool available() const = 0;
    // Whether the focused element of process `pid` (the foreground window's; any process when
    // unknown) is a password field: false when it shows no focused element, nothing when the
    // program did not answer in time.
    virtual std::optional<bool> passwordFieldFocused(std::optional<int> pid) = 0;
    // The caret of that element in screen coordinates, or the element's own rectangle when its
    // characters cannot be measured; nothing when there is none to read.
    virtual std::optional<HudRect> caretRect(std::optional<int> pid) = 0;
};

// The desktop's reader for `displayName` ($DISPLAY when empty): AT-SPI where this build has
// it, else one that is never available.
std::unique_ptr<AccessibilityReader> openAccessibilityReader(const std::string& displayName);

}  // namespace vantor::x11
