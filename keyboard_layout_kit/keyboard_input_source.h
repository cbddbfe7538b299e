#pragma once
// Switches the foreground window's keyboard layout after a word was retyped in another
// layout, so the user goes on typing in it. Never fails towards the caller: every problem
// ends in a trace line and no switch, and the answer says whether the switch took effect.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/input_source_port.h"
#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

class KeyboardInputSource {
public:
    using Trace = std::function<void(std::string_view line)>;

    // `trace` receives the diagnostic lines (the program passes runtime::debugPrint).
    KeyboardInputSource(InputSourcePort& port, Trace trace);

    // The Windows primary language identifier of a layout: by its language, else by its script.
    static std::optional<std::uint16_t> primaryLanguageId(const KeyboardLayout& layout);

    // The first installed layout whose language identifier has `languageId` in its low 10
    // bits; the system's order decides between several layouts of one language.
    static std::optional<InputSourceEntry> chooseInstalled(const std::vector<InputSourceEntry>& installed,
                                                           std::uint16_t languageId);

    // Makes `layout` the active layout of the foreground window; true once the host has seen
    // the switch take effect, so keys typed after it come out in the new layout.
    runtime::Task<bool> select(KeyboardLayout layout);

    std::vector<std::string> enabledLanguages();

private:
    InputSourcePort& port_;
    Trace trace_;
};

}  // namespace vantor
