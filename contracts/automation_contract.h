#pragma once
// "vantor/automation": app's method calls on the host. Every method takes one map of
// arguments (or none); the host reads each entry by key and kind. The queued edits (typeText,
// backspace, copy, paste) are answered when they have been carried out, with an error when the
// system took only part of the input or none. The host serves these names and app calls them:
// both sides use this header and nothing else.

#include <array>
#include <string_view>

namespace vantor::contracts::automation {

inline constexpr std::string_view kChannel = "vantor/automation";

namespace method {
// Queued edits.
inline constexpr const char* typeText = "typeText";    // {text} -> null
inline constexpr const char* backspace = "backspace";  // {count} -> null
inline constexpr const char* copy = "copy";            // -> null
inline constexpr const char* paste = "paste";          // -> null
// Clipboard: the saved state keeps every format the clipboard held.
inline constexpr const char* saveClipboard = "saveClipboard";                // -> null
inline constexpr const char* restoreClipboard = "restoreClipboard";          // -> null
inline constexpr const char* readClipboardText = "readClipboardText";        // -> string | null
inline constexpr const char* writeClipboardText = "writeClipboardText";      // {text} -> bool
inline constexpr const char* clipboardChangeCount = "clipboardChangeCount";  // -> int
inline constexpr const char* readSelectionText = "readSelectionText";        // -> string | null, no copy made
// Key hold and typing capture.
inline constexpr const char* setHoldWordEnd = "setHoldWordEnd";      // {enabled} -> null
inline constexpr const char* extendHold = "extendHold";              // {id} -> null
inline constexpr const char* releaseHeldKey = "releaseHeldKey";      // {id} -> null
inline constexpr const char* setTypingCapture = "setTypingCapture";  // {enabled} -> null
inline constexpr const char* setCapsLock = "setCapsLock";  // {enabled} -> bool: the state is now as asked
// The chord hotkeys app acts on, replacing the previous list: the host withholds the press,
// repeats and release of a chord's key from the focused window when it is pressed with exactly
// the chord's modifiers, and still reports the press.
inline constexpr const char* setHotkeyChords =
    "setHotkeyChords";  // {chords: [{usage, control, shift, alt, meta}]} -> null
// Layouts.
inline constexpr const char* listKeyboardLayouts = "listKeyboardLayouts";  // -> [{id, name, langId}]
inline constexpr const char* systemLayouts = "systemLayouts";  // -> [{langId, chars, shiftChars, deadKeys?}]
inline constexpr const char* selectKeyboardLayout = "selectKeyboardLayout";  // {id} -> bool, once confirmed
inline constexpr const char* runningLayoutSwitchers = "runningLayoutSwitchers";  // -> [string]
// Sounds and hints.
inline constexpr const char* setKeySounds = "setKeySounds";  // {enabled, samples?} -> null
inline constexpr const char* playKeySound = "playKeySound";  // {name} -> null
inline constexpr const char* showHud = "showHud";            // {text} -> null
// Windows.
inline constexpr const char* foregroundWindowInfo = "foregroundWindowInfo";      // -> map, empty when none
inline constexpr const char* runningApps = "runningApps";                        // -> [{id, exe, name}]
inline constexpr const char* isPasswordFieldFocused = "isPasswordFieldFocused";  // -> bool
inline constexpr const char* uiaSelectedText = "uiaSelectedText";                // -> string
inline constexpr const char* rememberForegroundWindow = "rememberForegroundWindow";  // -> null
inline constexpr const char* restoreForegroundWindow = "restoreForegroundWindow";    // -> bool
inline constexpr const char* prepareTrayMenu = "prepareTrayMenu";                    // -> bool
inline constexpr const char* releaseTrayMenu = "releaseTrayMenu";                    // -> bool
// Administrator windows and the rest.
inline constexpr const char* adminWindowsStatus =
    "adminWindowsStatus";                                          // -> {available, active, enabled, error}
inline constexpr const char* setAdminWindows = "setAdminWindows";  // {enabled} -> null
inline constexpr const char* relaunchApp = "relaunchApp";          // -> int64: 0 or a system error
inline constexpr const char* setLogDirectory = "setLogDirectory";  // {path} -> null
}  // namespace method

// Every method the host serves, for tests that walk them all.
inline constexpr std::array<const char*, 35> kMethods = {
    method::typeText,
    method::backspace,
    method::copy,
    method::paste,
    method::saveClipboard,
    method::restoreClipboard,
    method::readClipboardText,
    method::writeClipboardText,
    method::clipboardChangeCount,
    method::readSelectionText,
    method::setHoldWordEnd,
    method::extendHold,
    method::releaseHeldKey,
    method::setTypingCapture,
    method::setCapsLock,
    method::setHotkeyChords,
    method::listKeyboardLayouts,
    method::systemLayouts,
    method::selectKeyboardLayout,
    method::runningLayoutSwitchers,
    method::setKeySounds,
    method::playKeySound,
    method::showHud,
    method::foregroundWindowInfo,
    method::runningApps,
    method::isPasswordFieldFocused,
    method::uiaSelectedText,
    method::rememberForegroundWindow,
    method::restoreForegroundWindow,
    method::prepareTrayMenu,
    method::releaseTrayMenu,
    method::adminWindowsStatus,
    method::setAdminWindows,
    method::relaunchApp,
    method::setLogDirectory,
};

// Argument and reply map keys.
namespace key {
inline constexpr const char* text = "text";
inline constexpr const char* count = "count";
inline constexpr const char* enabled = "enabled";
inline constexpr const char* id = "id";
inline constexpr const char* name = "name";
inline constexpr const char* exe = "exe";
inline constexpr const char* samples = "samples";
inline constexpr const char* path = "path";
inline constexpr const char* langId = "langId";
inline constexpr const char* chars = "chars";
inline constexpr const char* shiftChars = "shiftChars";
// A layout's dead keys: [{position, shift, bases, composed}], `bases[i]` after the key gives `composed[i]`.
inline constexpr const char* deadKeys = "deadKeys";
inline constexpr const char* position = "position";
inline constexpr const char* bases = "bases";
inline constexpr const char* composed = "composed";
inline constexpr const char* className = "className";
inline constexpr const char* integrity = "integrity";
inline constexpr const char* ownIntegrity = "ownIntegrity";
inline constexpr const char* uiAccess = "uiAccess";
inline constexpr const char* elevated = "elevated";
inline constexpr const char* terminal = "terminal";  // bool of foregroundWindowInfo: a terminal window
inline constexpr const char* available = "available";
inline constexpr const char* active = "active";
inline constexpr const char* error = "error";
inline constexpr const char* chords = "chords";
inline constexpr const char* usage = "usage";  // a physical key as a USB HID usage with its page
inline constexpr const char* control = "control";
inline constexpr const char* shift = "shift";
inline constexpr const char* alt = "alt";
inline constexpr const char* meta = "meta";
}  // namespace key

// Error codes of the queued edits and the layout switch.
namespace error {
inline constexpr const char* inputBlocked = "input_blocked";  // the system took none of the keys
inline constexpr const char* inputPartial = "input_partial";  // it took only some of them
inline constexpr const char* timedOut = "timed_out";          // the job did not finish in time
}  // namespace error

}  // namespace vantor::contracts::automation
