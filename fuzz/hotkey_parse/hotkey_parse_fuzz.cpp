// Reading a stored hotkey text must never crash, and whatever it reads must survive a round
// trip through its stored form.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "keyboard_layout_kit/layout_switch_hotkey.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vantor::LayoutSwitchHotkey hotkey = vantor::LayoutSwitchHotkey::parse(text);
    const std::string stored = hotkey.serialize();
    if (vantor::LayoutSwitchHotkey::parse(stored) != hotkey) std::abort();
    if (hotkey.chord() && hotkey.chord()->label.empty()) std::abort();
    (void)hotkey.display();
    return 0;
}
