#pragma once
// App's only client of the host's "vantor/automation" channel: one asynchronous operation per
// host method. Most operations let a failed call (an error reply, no host, a method the host
// does not know) reach the caller; a few print "[Automation] <operation> failed: ..." and
// answer a neutral value instead. No state, no cache, no time-out, no retry.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "runtime/messenger.h"
#include "runtime/task.h"
#include "runtime/value.h"
#include "vantor/services/automation/automation_records.h"

namespace vantor {

class Automation {
public:
    static constexpr const char* kChannel = "vantor/automation";

    using Samples = std::map<std::string, runtime::Value::Bytes>;

    Automation() = delete;

    // The endpoint through which every operation calls the host; without one every call fails
    // as a call to a missing host does.
    static void attach(runtime::Messenger* messenger);

    static runtime::Task<void> typeText(std::u16string text);
    static runtime::Task<void> backspace(std::int64_t count);
    static runtime::Task<void> copy();
    static runtime::Task<void> saveClipboard();
    static runtime::Task<void> restoreClipboard();
    static runtime::Task<std::optional<std::u16string>> readClipboardText();
    static runtime::Task<std::int64_t> clipboardChangeCount();
    static runtime::Task<void> setHoldWordEnd(bool enabled);
    static runtime::Task<void> extendHold(std::int64_t id);
    static runtime::Task<void> releaseHeldKey(std::int64_t id);
    static runtime::Task<void> setTypingCapture(bool enabled);
    // Only ever switches Caps Lock off.
    static runtime::Task<bool> setCapsLock();
    static runtime::Task<bool> isPasswordFieldFocused();
    static runtime::Task<std::optional<std::u16string>> uiaSelectedText();
    static runtime::Task<std::optional<ForegroundWindowInfo>> foregroundWindowInfo();
    static runtime::Task<std::vector<AppEntry>> runningApps();
    static runtime::Task<std::vector<std::u16string>> runningLayoutSwitchers();
    static runtime::Task<void> rememberForegroundWindow();
    static runtime::Task<bool> restoreForegroundWindow();
    static runtime::Task<bool> prepareTrayMenu();
    static runtime::Task<void> releaseTrayMenu();
    static runtime::Task<void> setKeySounds(bool enabled, std::optional<Samples> samples = std::nullopt);
    static runtime::Task<void> playKeySound(std::string name);
    static runtime::Task<std::vector<AppEntry>> listKeyboardLayouts();
    static runtime::Task<std::vector<LayoutRef>> systemKeyboardLayouts();
    static runtime::Task<void> setLogDirectory(std::string path);

    // Features this platform does not have: answered without calling the host.
    static runtime::Task<std::optional<FocusedText>> focusedText();
    static runtime::Task<std::optional<std::vector<std::u16string>>> focusedDomClasses();
    static runtime::Task<SelectionState> selectionState();

    // How the host's answers are read.
    static ForegroundWindowInfo readForegroundWindowInfo(const runtime::Value::Map& map);
    static std::vector<AppEntry> readRunningApps(const runtime::Value::List& list);
    static std::vector<AppEntry> readInstalledLayouts(const runtime::Value::List& list);
    // "il=0x2000" style label of an integrity level; "?" when negative.
    static std::string integrityLabel(std::int64_t level);
};

}  // namespace vantor
