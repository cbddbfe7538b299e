#pragma once
// Picking an action's hotkey: the common choices in a sheet, anything else through the
// capture dialog; a hotkey another action uses is refused with a toast.

#include "vantor/services/hotkeys/hotkey_text.h"

namespace vantor::ui {

class MainWindow;

class HotkeyPicker {
public:
    static void pick(MainWindow& window, HotkeyAction action);
    static void store(MainWindow& window, HotkeyAction action, const LayoutSwitchHotkey& hotkey);
};

}  // namespace vantor::ui
