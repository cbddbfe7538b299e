#pragma once
// The user at the keyboard, for tests under Xvfb: keys pressed through XTest on a connection
// of their own (the host tells them apart from its own keys by its own record).

#include <memory>
#include <string>
#include <string_view>

#include "host/x11/x11_connection.h"
#include "host/x11/xkb_keymap.h"

namespace vantor::x11::testing {

class UserKeyboard {
public:
    explicit UserKeyboard(const std::string& display);

    void down(int keycode);
    void up(int keycode);
    void press(int keycode);
    // Keys named by what they give on a US keyboard, with Shift where needed: "ghbdtn " in the
    // Russian group types "привет ".
    void typeUs(std::u32string_view keys);
    // The X key code of a US character and whether it needs Shift.
    XkbStroke strokeOf(char32_t usChar) const;

    static constexpr int kShiftLeft = 50;
    static constexpr int kEnter = 36;
    static constexpr int kTab = 23;
    static constexpr int kHome = 110;
    static constexpr int kEscape = 9;

private:
    X11Connection connection_;
    std::unique_ptr<XkbKeymap> us_;
};

}  // namespace vantor::x11::testing
