/*
 * Plays a person typing, by sending fake key events through XTest on its own X connection. typeUs
 * turns each character into a key code and Shift state with strokeOf, then goes through down and
 * up, which each wait for the server.
 */
#include "host/x11/tests/user_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace vantor::x11::testing {

UserKeyboard::UserKeyboard(const std::string& display)
    : connection_(display), us_(XkbKeymap::fromLayoutNames("us")) {}

void UserKeyboard::down(int keycode) {
    XTestFakeKeyEvent(connection_.get(), static_cast<unsigned>(keycode), True, CurrentTime);
    // Waits until the server has handled the event, so keys keep their order against other
    // connections.
    XSync(connection_.get(), False);
}

void UserKeyboard::up(int keycode) {
    XTestFakeKeyEvent(connection_.get(), static_cast<unsigned>(keycode), False, CurrentTime);
    XSync(connection_.get(), False);
}

void UserKeyboard::press(int keycode) {
    down(keycode);
    up(keycode);
}

XkbStroke UserKeyboard::strokeOf(char32_t usChar) const {
    const auto stroke = us_ ? us_->keyFor(usChar, 0) : std::nullopt;
    // Also thrown when the US keymap could not be built.
    if (!stroke) throw std::invalid_argument("not a key of the US keyboard");
    return *stroke;
}

void UserKeyboard::typeUs(std::u32string_view keys) {
    for (const char32_t c : keys) {
        const XkbStroke stroke = strokeOf(c);
        if (stroke.shift) down(kShiftLeft);
        press(stroke.keycode);
        if (stroke.shift) up(kShiftLeft);
    }
}

}  // namespace vantor::x11::testing
