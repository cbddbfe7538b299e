#include "vantor/ui/settings_tab.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app_ui_kit/settings_list_row.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {

SettingsTab::SettingsTab(MainWindow& window) {
    setObjectName("settingsTab");
    const auto& texts = window.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName("screenBody");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 16);
    auto* group = new QWidget(content);
    group->setObjectName("rowGroup");
    group->setAttribute(Qt::WA_StyledBackground);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    struct Entry {
        const char* key;
        const char* icon;
        std::string title, subtitle;
        SettingsSection section;
    };
    const Entry entries[] = {
        {"sectionHotkeys", "⌘", texts.sectionHotkeys(), texts.sectionHotkeysSubtitle(),
         SettingsSection::hotkeys},
        {"sectionBehavior", "⚙", texts.sectionBehavior(), texts.sectionBehaviorSubtitle(),
         SettingsSection::behavior},
        {"sectionDictionaries", "¶", texts.sectionDictionaries(), texts.sectionDictionariesSubtitle(),
         SettingsSection::dictionaries},
        {"sectionInterface", "◐", texts.sectionInterface(), texts.sectionInterfaceSubtitle(),
         SettingsSection::interface},
        {"sectionAbout", "ℹ", texts.sectionAbout(), texts.sectionAboutSubtitle(VANTOR_VERSION_TEXT),
         SettingsSection::about},
    };
    for (const Entry& entry : entries) {
        auto* row = new SettingsListRow(entry.key, entry.icon, entry.title, group);
        row->setSubtitle(entry.subtitle);
        row->setChevron();
        const SettingsSection section = entry.section;
        row->onClick([&window, section] { window.openSection(section); });
        rows->addWidget(row);
    }
    column->addWidget(group);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

}  // namespace vantor::ui
