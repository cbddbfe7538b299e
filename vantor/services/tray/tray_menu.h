#pragma once
// The tray's context menu as a list of items: the optional warnings, the five operations with
// their hotkeys, Settings and Quit. The view draws exactly this list.

#include <string>
#include <vector>

#include "vantor/services/tray/tray_labels.h"

namespace vantor {

enum class TrayCommand {
    none,
    showAccessProblem,
    showCompetitor,
    offerUpdate,
    runOperation,
    openSettings,
    quit
};

struct TrayMenuItem {
    std::string key;  // "no_access", "update", "fixLayout", ..., "settings", "quit"; empty for a separator
    std::string text;
    TrayCommand command = TrayCommand::none;
    TrayOp op = TrayOp::fixLayout;  // for runOperation
    bool enabled = true;

    bool separator() const { return key.empty(); }
    bool operator==(const TrayMenuItem&) const = default;
};

class TrayMenu {
public:
    // Operation items are disabled when there can be no selection to work on.
    static std::vector<TrayMenuItem> items(const TrayLabels& labels, bool selectionMayExist);
    // "Fix layout    Double Shift"; the label alone when the hotkey is disabled.
    static std::string operationText(const TrayEntry& entry);
};

}  // namespace vantor
