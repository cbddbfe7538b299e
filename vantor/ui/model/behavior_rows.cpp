/*
 * Appends rows in their final order, so the sequence of push_back calls is the sequence the caller
 * gets.
 */
#include "vantor/ui/model/behavior_rows.h"

namespace vantor::ui {

std::vector<BehaviorRow> BehaviorRows::visible(bool autoConvertWhileTyping, bool fixTypos,
                                               bool adminWindowsAvailable) {
    std::vector<BehaviorRow> rows = {BehaviorRow::launchAtStartup};
    if (adminWindowsAvailable) rows.push_back(BehaviorRow::adminWindows);
    rows.push_back(BehaviorRow::autoConvertTyping);
    if (autoConvertWhileTyping) {
        rows.push_back(BehaviorRow::autoConvertEager);
        rows.push_back(BehaviorRow::fixTypos);
        // Nested under automatic fixing, so fixTypos alone adds nothing: (false, true, false)
        // yields launchAtStartup, autoConvertTyping and hudToggle.
        if (fixTypos) rows.push_back(BehaviorRow::typoCodeApps);
        rows.push_back(BehaviorRow::excludedApps);
    }
    rows.push_back(BehaviorRow::hudToggle);
    return rows;
}

}  // namespace vantor::ui
