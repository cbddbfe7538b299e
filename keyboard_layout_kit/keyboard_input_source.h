#pragma once
// Switches the foreground window's keyboard layout after a word was retyped in another
// layout, so the user goes on typing in it. Never fails towards the caller: every problem
// ends in a trace line and no switch.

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

    // The message a window gets to change its input language.
    static constexpr std::uint32_t kInputLangChangeRequest = 0x0050;

    // `trace` receives the diagnostic lines (the program passes runtime::debugPrint).
    KeyboardInputSource(InputSourcePort& port, Trace trace);

    // The Windows primary language identifier of a layout: by its language, else by its script.
    static std::optional<std::uint16_t> primaryLanguageId(const KeyboardLayout& layout);

    // The first installed handle whose low 10 bits are `languageId`; the system's order decides
    // between several layouts of one language.
    static std::optional<std::uint64_t> chooseInstalled(const std::vector<std::uint64_t>& handles,
                                                        std::uint16_t languageId);

    // Makes `layout` the active layout of the foreground window. Returns once the request is
    // posted (or skipped); the window switches shortly after, on its own thread.
    void select(const KeyboardLayout& layout);

    std::vector<std::string> enabledLanguages();

private:
    void selectOrThrow(const KeyboardLayout& layout);

    InputSourcePort& port_;
    Trace trace_;
};

}  // namespace vantor
