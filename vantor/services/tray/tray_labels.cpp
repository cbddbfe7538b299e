#include "vantor/services/tray/tray_labels.h"

namespace vantor {

TrayLabels TrayLabels::build(const l10n::AppLocalizations& texts,
                             const std::array<LayoutSwitchHotkey, 5>& hotkeys, const TrayStatus& status) {
    TrayLabels labels;
    for (std::size_t i = 0; i < kHotkeyActions.size(); ++i) {
        const TrayOp op = kHotkeyActions[i];
        labels.entries[i] = {op, HotkeyText::actionName(op, texts),
                             hotkeys[i].isDisabled() ? std::string() : HotkeyText::label(hotkeys[i], texts)};
    }
    labels.settingsLabel = texts.trayOpenSettings();
    labels.quitLabel = texts.trayQuit();
    labels.title = texts.appTitle();
    if (status.keyboardAccessProblem) labels.noAccessLabel = texts.trayNoAccess();
    if (status.competitorRunning) labels.competitorLabel = texts.trayCompetitor();
    if (status.updateVersion) labels.updateLabel = texts.trayUpdateTo(*status.updateVersion);
    return labels;
}

const char* trayOpName(TrayOp op) {
    switch (op) {
        case TrayOp::fixLayout:
            return "fixLayout";
        case TrayOp::upper:
            return "upper";
        case TrayOp::lower:
            return "lower";
        case TrayOp::translit:
            return "translit";
        case TrayOp::addReplacement:
            return "addReplacement";
    }
    return "?";
}

}  // namespace vantor
