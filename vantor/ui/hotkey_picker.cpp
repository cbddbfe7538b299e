#include "vantor/ui/hotkey_picker.h"

#include "app_ui_kit/sheets.h"
#include "vantor/services/hotkeys/hotkey_picker_options.h"
#include "vantor/ui/hotkey_capture_dialog.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {

void HotkeyPicker::pick(MainWindow& window, HotkeyAction action) {
    const auto& texts = window.texts();
    const auto hotkeys = currentHotkeys(window.services().settings);
    const LayoutSwitchHotkey current = hotkeys[static_cast<std::size_t>(action)];
    const TakenHotkeys taken = HotkeyPickerOptions::taken(action, hotkeys, texts);
    const std::vector<HotkeyOption> options = HotkeyPickerOptions::options(current, taken, texts);
    std::vector<ChoiceOption> choices;
    for (std::size_t i = 0; i < options.size(); ++i) choices.push_back({options[i].title, std::to_string(i)});
    std::optional<std::string> selected;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].current) selected = std::to_string(i);
    QWidget* anchor = window.topScreen();
    Sheets::singleChoice(anchor, HotkeyText::actionName(action, texts), choices, selected,
                         [&window, action, options, taken, anchor](const std::string& value) {
                             const auto& texts = window.texts();
                             const HotkeyOption& option = options.at(std::stoul(value));
                             const HotkeyChoice choice = HotkeyPickerOptions::choose(option, taken, texts);
                             switch (choice.outcome) {
                                 case HotkeyChoice::Outcome::refuse:
                                     Sheets::toast(anchor, choice.reason);
                                     break;
                                 case HotkeyChoice::Outcome::store:
                                     store(window, action, *choice.hotkey);
                                     break;
                                 case HotkeyChoice::Outcome::openCapture: {
                                     auto* dialog = new HotkeyCaptureDialog(anchor, texts, taken);
                                     dialog->onChord([&window, action](const ChordHotkey& chord) {
                                         store(window, action, chord);
                                     });
                                     dialog->open();
                                     break;
                                 }
                             }
                         });
}

void HotkeyPicker::store(MainWindow& window, HotkeyAction action, const LayoutSwitchHotkey& hotkey) {
    AppSettings& settings = window.services().settings;
    switch (action) {
        case HotkeyAction::fixLayout:
            settings.setHotkey(hotkey);
            break;
        case HotkeyAction::upper:
            settings.setUpperHotkey(hotkey);
            break;
        case HotkeyAction::lower:
            settings.setLowerHotkey(hotkey);
            break;
        case HotkeyAction::translit:
            settings.setTranslitHotkey(hotkey);
            break;
        case HotkeyAction::addReplacement:
            settings.setAddReplacementHotkey(hotkey);
            break;
    }
}

}  // namespace vantor::ui
