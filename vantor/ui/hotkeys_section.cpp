#include "vantor/ui/hotkeys_section.h"

#include <QLayout>

#include "app_ui_kit/settings_list_row.h"
#include "vantor/ui/hotkey_picker.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {

HotkeysSection::HotkeysSection(MainWindow& window)
    : ScreenPage("hotkeysSection", window.texts().sectionHotkeys(), [&window] { window.pop(); }) {
    QWidget* group = addGroup();
    const auto notifiers = window.services().settings.hotkeyNotifiers();
    const char* icons[] = {"⇄", "A", "a", "Я", "+"};
    for (std::size_t i = 0; i < kHotkeyActions.size(); ++i) {
        const HotkeyAction action = kHotkeyActions[i];
        auto* row = new SettingsListRow(std::string("hotkey_") + std::to_string(i), icons[i],
                                        HotkeyText::actionName(action, window.texts()), group);
        row->setChevron();
        row->onClick([&window, action] { HotkeyPicker::pick(window, action); });
        group->layout()->addWidget(row);
        auto show = [row, &window](const LayoutSwitchHotkey& hotkey) {
            row->setTrailingText(HotkeyText::label(hotkey, window.texts()));
        };
        show(notifiers[i]->value());
        bindings_.watch<LayoutSwitchHotkey>(*notifiers[i], show);
    }
}

}  // namespace vantor::ui
