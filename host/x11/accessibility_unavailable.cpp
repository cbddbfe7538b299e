// Built when AT-SPI is missing: password fields and the caret cannot be read.

#include "host/x11/accessibility_reader.h"

namespace vantor::x11 {

namespace {

class UnavailableReader final : public AccessibilityReader {
public:
    bool available() const override { return false; }
    std::optional<bool> passwordFieldFocused(std::optional<int>) override { return std::nullopt; }
    std::optional<HudRect> caretRect(std::optional<int>) override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<AccessibilityReader> openAccessibilityReader(const std::string&) {
    return std::make_unique<UnavailableReader>();
}

}  // namespace vantor::x11
