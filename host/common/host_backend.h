#pragma once
// What a platform gives the host's shared logic, one small interface per concern: keyboard
// watching, injection, clipboard, layouts, windows, hints and sounds. The Win32, X11 and
// simulated desktops each implement all six; CMake picks which one is built. Callers ask the
// capability queries instead of relying on calls that silently do nothing.

#include "host/common/clipboard_backend.h"
#include "host/common/hint_backend.h"
#include "host/common/injection_backend.h"
#include "host/common/keyboard_backend.h"
#include "host/common/layout_backend.h"
#include "host/common/window_backend.h"

namespace vantor {

// The six concerns of one desktop, handed together to the host's channels.
struct HostBackend {
    KeyboardBackend& keyboard;
    InjectionBackend& injection;
    ClipboardBackend& clipboard;
    LayoutBackend& layouts;
    WindowBackend& windows;
    HintBackend& hints;
};

}  // namespace vantor
