#pragma once
// AT-SPI on an X11 desktop: follows the focus through "object:state-changed:focused" events
// and, when none has come yet (the program had the focus before we listened), looks for the
// focused element in the foreground program's tree. Every call runs on the thread that made
// the reader, with a short timeout, and a program that did not answer is left alone for a
// while, so a hung application never holds up typing for long. GLib's main context is a
// private one, run only here.

#include <chrono>
#include <optional>
#include <string>

#include "host/x11/accessibility_reader.h"

struct _AtspiAccessible;
struct _AtspiEvent;
struct _AtspiEventListener;

namespace vantor::x11 {

class AtspiReader final : public AccessibilityReader {
public:
    // Method calls to programs give up after this long.
    static constexpr int kCallTimeoutMs = 250;
    // A program that did not answer is not asked again for this long.
    static constexpr std::chrono::milliseconds kQuietAfterFailure{2000};

    // Connects when an accessibility bus can be found for `displayName`; see available().
    explicit AtspiReader(const std::string& displayName);
    ~AtspiReader() override;

    bool available() const override { return available_; }
    std::optional<bool> passwordFieldFocused(std::optional<int> pid) override;
    std::optional<HudRect> caretRect(std::optional<int> pid) override;

private:
    // The focused element of `pid` (a new reference, null when there is none), or failed.
    struct Lookup {
        _AtspiAccessible* element = nullptr;
        bool failed = false;
    };
    Lookup focusedElement(std::optional<int> pid);
    _AtspiAccessible* searchFocused(std::optional<int> pid, std::chrono::steady_clock::time_point deadline,
                                    bool& error);
    void drainEvents();
    bool quiet(std::optional<int> pid) const;
    void noteFailure(std::optional<int> pid);
    static void onFocusEvent(_AtspiEvent* event, void* self);

    bool available_ = false;
    _AtspiEventListener* listener_ = nullptr;
    _AtspiAccessible* tracked_ = nullptr;  // the last element that said it took the focus
    std::optional<int> failedPid_;
    std::chrono::steady_clock::time_point quietUntil_{};
};

}  // namespace vantor::x11
