#pragma once
// One compiled XKB keymap and what the host reads from it: the character of a key in a group
// (with Shift and Caps Lock), each group's 47-key table, the key that types a character, and a
// key code that no group uses. Built from the X server's keymap or, without a display, from
// layout names compiled against the installed xkeyboard-config.

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"

struct xkb_keymap;
struct xkb_compose_table;

namespace vantor::x11 {

// A key press that types a character in a group.
struct XkbStroke {
    int keycode = 0;
    bool shift = false;

    bool operator==(const XkbStroke&) const = default;
};

class XkbKeymap {
public:
    static constexpr int kMinKeycode = 8;
    static constexpr int kMaxKeycode = 255;

    // Takes ownership of a compiled keymap.
    explicit XkbKeymap(xkb_keymap* keymap);
    ~XkbKeymap();
    XkbKeymap(const XkbKeymap&) = delete;
    XkbKeymap& operator=(const XkbKeymap&) = delete;

    // Compiles "us,ru,ua" (a layout may carry its variant: "us(intl)"); nothing when a name is
    // unknown to xkeyboard-config.
    static std::unique_ptr<XkbKeymap> fromLayoutNames(std::string_view layouts);

    std::size_t groupCount() const { return plain_.size(); }
    // The group's descriptive name ("English (US)").
    std::string groupName(std::size_t group) const;
    // The characters of a key; empty when it gives none (or a dead key).
    std::u16string charsOf(int keycode, std::size_t group, bool shift, bool capsLock) const;
    // The 47 keys in their fixed order, kNoChar where a key gives nothing (or more than one
    // UTF-16 unit).
    std::u16string chars(std::size_t group, bool shift) const;
    // The group's dead keys among the 47 (those with a dead keysym, so without a character)
    // and the letter each makes of every letter key of the group, as the compose table of
    // `locale` ("el_GR.UTF-8") composes them, the table applications use.
    std::vector<DeadKey> deadKeys(std::size_t group, const std::string& locale) const;
    // The locale whose compose table the user's applications use: LC_ALL, LC_CTYPE, LANG, "C".
    static std::string userComposeLocale();
    std::optional<XkbStroke> keyFor(char32_t codePoint, std::size_t group) const;
    // Key codes without symbols in any group, highest first, at most `count`: for typing
    // characters no layout has.
    std::vector<int> spareKeycodes(std::size_t count) const;
    // The X key code at each of the 47 positions.
    static const std::array<int, kKeyPositions>& positionKeycodes();

private:
    using Layer = std::array<char32_t, kMaxKeycode + 1>;
    struct ComposeTableDeleter {
        void operator()(xkb_compose_table* table) const;
    };
    // The compose table of one locale, compiled once: compiling it costs far more than reading
    // every group's dead keys from it.
    xkb_compose_table* composeTable(const std::string& locale) const;

    xkb_keymap* keymap_;
    mutable std::mutex composeMutex_;
    mutable std::string composeLocale_;
    mutable std::unique_ptr<xkb_compose_table, ComposeTableDeleter> compose_;
    std::vector<Layer> plain_;
    std::vector<Layer> shifted_;
};

}  // namespace vantor::x11
