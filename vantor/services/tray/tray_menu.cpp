#include "vantor/services/tray/tray_menu.h"

namespace vantor {

std::vector<TrayMenuItem> TrayMenu::items(const TrayLabels& labels, bool selectionMayExist) {
    std::vector<TrayMenuItem> items;
    const TrayMenuItem separator{};
    if (labels.noAccessLabel)
        items.push_back({"no_access", *labels.noAccessLabel, TrayCommand::showAccessProblem});
    if (labels.competitorLabel)
        items.push_back({"competitor", *labels.competitorLabel, TrayCommand::showCompetitor});
    if (labels.updateLabel) items.push_back({"update", *labels.updateLabel, TrayCommand::offerUpdate});
    if (!items.empty()) items.push_back(separator);
    for (const TrayEntry& entry : labels.entries)
        items.push_back({trayOpName(entry.op), operationText(entry), TrayCommand::runOperation, entry.op,
                         selectionMayExist});
    items.push_back(separator);
    items.push_back({"settings", labels.settingsLabel, TrayCommand::openSettings});
    items.push_back(separator);
    items.push_back({"quit", labels.quitLabel, TrayCommand::quit});
    return items;
}

std::string TrayMenu::operationText(const TrayEntry& entry) {
    if (entry.hotkeyLabel.empty()) return entry.label;
    return entry.label + "    " + entry.hotkeyLabel;
}

}  // namespace vantor
