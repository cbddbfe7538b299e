#pragma once
// Which rows the Behavior section shows: the typing-only rows appear only while automatic
// fixing is on, the typo option only while typo fixing is on too.

#include <vector>

namespace vantor::ui {

enum class BehaviorRow {
    launchAtStartup,
    adminWindows,
    autoConvertTyping,
    autoConvertEager,
    fixTypos,
    typoCodeApps,
    excludedApps,
    hudToggle,
};

class BehaviorRows {
public:
    static std::vector<BehaviorRow> visible(bool autoConvertWhileTyping, bool fixTypos,
                                            bool adminWindowsAvailable);
    // An explained switch explains itself when it is turned on, never when turned off.
    static bool explainsAfter(bool newValue) { return newValue; }
};

}  // namespace vantor::ui
