#pragma once
// App's only client of the host's "vantor/automation" channel: one asynchronous operation per
// host method. Most operations let a failed call (an error reply, no host, a method the host
// does not know) reach the caller; a few print "[Automation] <operation> failed: ..." and
// answer a neutral value instead. No cache, no time-out, no retry: the program makes one over
// its messenger and hands it to whoever needs the host.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/automation_contract.h"
#include "keyboard_layout_kit/input_source_port.h"
#include "keyboard_layout_kit/keyboard_layout.h"
#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/task.h"
#include "runtime/value.h"
#include "vantor/services/automation/automation_records.h"

namespace vantor {

class Automation {
public:
    using Samples = std::map<std::string, runtime::Value::Bytes>;

    explicit Automation(runtime::Messenger& messenger);
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;

    runtime::Task<void> typeText(std::u16string text);
    runtime::Task<void> backspace(std::int64_t count);
    runtime::Task<void> copy();
    runtime::Task<void> saveClipboard();
    runtime::Task<void> restoreClipboard();
    runtime::Task<std::optional<std::u16string>> readClipboardText();
    runtime::Task<std::int64_t> clipboardChangeCount();
    runtime::Task<void> setHoldWordEnd(bool enabled);
    runtime::Task<void> extendHold(std::int64_t id);
    runtime::Task<void> releaseHeldKey(std::int64_t id);
    runtime::Task<void> setTypingCapture(bool enabled);
    // The chord hotkeys the app acts on, for the host to withhold from the focused window.
    runtime::Task<void> setHotkeyChords(std::vector<ChordHotkey> chords);
    // Only ever switches Caps Lock off.
    runtime::Task<bool> setCapsLock();
    // Absent when the check failed: the caller must not take that for "no".
    runtime::Task<std::optional<bool>> isPasswordFieldFocused();
    runtime::Task<std::optional<std::u16string>> uiaSelectedText();
    runtime::Task<std::optional<ForegroundWindowInfo>> foregroundWindowInfo();
    runtime::Task<std::vector<AppEntry>> runningApps();
    runtime::Task<std::vector<std::u16string>> runningLayoutSwitchers();
    runtime::Task<void> rememberForegroundWindow();
    runtime::Task<bool> restoreForegroundWindow();
    runtime::Task<bool> prepareTrayMenu();
    runtime::Task<void> releaseTrayMenu();
    runtime::Task<void> setKeySounds(bool enabled, std::optional<Samples> samples = std::nullopt);
    runtime::Task<void> playKeySound(std::string name);
    // A short notice near the caret; failures are printed, never thrown: a lost notice must
    // not break the action that gives it.
    runtime::Task<void> showHud(std::string text);
    runtime::Task<std::vector<AppEntry>> listKeyboardLayouts();
    // The same list as switching sees it: each layout's id with its language identifier.
    runtime::Task<std::vector<InputSourceEntry>> inputSources();
    runtime::Task<std::vector<LayoutRef>> systemKeyboardLayouts();
    // Makes the layout with this "listKeyboardLayouts" id the foreground window's; true once the
    // host has seen the switch take effect, false when it did not.
    runtime::Task<bool> selectKeyboardLayout(std::string id);
    // The selected text where the platform offers it without a copy (X11's primary selection);
    // absent when it cannot.
    runtime::Task<std::optional<std::u16string>> readSelectionText();
    runtime::Task<void> setLogDirectory(std::string path);

    // Features this platform does not have: answered without calling the host.
    runtime::Task<std::optional<FocusedText>> focusedText();
    runtime::Task<std::optional<std::vector<std::u16string>>> focusedDomClasses();
    runtime::Task<SelectionState> selectionState();

    // How the host's answers are read.
    static ForegroundWindowInfo readForegroundWindowInfo(const runtime::Value::Map& map);
    static std::vector<AppEntry> readRunningApps(const runtime::Value::List& list);
    static std::vector<AppEntry> readInstalledLayouts(const runtime::Value::List& list);
    // "il=0x2000" style label of an integrity level; "?" when negative.
    static std::string integrityLabel(std::int64_t level);

private:
    runtime::Task<runtime::Value> call(std::string method, runtime::Value arguments = {});

    runtime::MethodChannel channel_;
};

}  // namespace vantor
