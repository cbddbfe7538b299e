#include "vantor/ui/dictionaries_section.h"

#include <QLayout>

#include "app_ui_kit/settings_list_row.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {

DictionariesSection::DictionariesSection(MainWindow& window)
    : ScreenPage("dictionariesSection", window.texts().sectionDictionaries(), [&window] { window.pop(); }) {
    const auto& t = window.texts();
    AppSettings& settings = window.services().settings;
    QWidget* group = addGroup();
    auto row = [&](const char* key, const char* icon, const std::string& title, const std::string& subtitle,
                   ListKind kind) {
        auto* item = new SettingsListRow(key, icon, title, group);
        item->setSubtitle(subtitle);
        item->setChevron();
        item->onClick([&window, kind] { window.push(new ListScreen(window, kind)); });
        group->layout()->addWidget(item);
        return item;
    };
    auto* undone =
        row("undoneWords", "⊘", t.undoneWordsLabel(), t.undoneWordsItemSubtitle(), ListKind::undoneWords);
    auto* allowed =
        row("allowedWords", "✓", t.allowedWordsLabel(), t.allowedWordsItemSubtitle(), ListKind::allowedWords);
    auto* replacements =
        row("replacements", "⇢", t.replacementsLabel(), t.replacementsSubtitle(), ListKind::replacements);
    auto count = [](SettingsListRow* item) {
        return [item](const auto& list) { item->setTrailingText(std::to_string(list.size())); };
    };
    count(undone)(settings.undoneWords().value());
    count(allowed)(settings.allowedWords().value());
    count(replacements)(settings.replacements().value());
    bindings_.watch<WordList>(settings.undoneWords(), count(undone));
    bindings_.watch<WordList>(settings.allowedWords(), count(allowed));
    bindings_.watch<ReplacementList>(settings.replacements(), count(replacements));
}

}  // namespace vantor::ui
