#include "vantor/ui/interface_section.h"

#include <QLayout>

#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/model/language_options.h"

namespace vantor::ui {

InterfaceSection::InterfaceSection(MainWindow& window)
    : ScreenPage("interfaceSection", window.texts().sectionInterface(), [&window] { window.pop(); }) {
    const auto& t = window.texts();
    AppSettings& settings = window.services().settings;
    QWidget* group = addGroup();

    const std::vector<ChoiceOption> themes = {
        {t.themeSystem(), "system"}, {t.themeLight(), "light"}, {t.themeDark(), "dark"}};
    auto* theme = new SettingsListRow("themeRow", "◐", t.themeLabel(), group);
    for (const ChoiceOption& option : themes)
        if (option.value == settings.themeModeKey().value()) theme->setTrailingText(option.title);
    theme->setChevron();
    theme->onClick([&window, &settings, themes] {
        Sheets::singleChoice(window.topScreen(), window.texts().themeLabel(), themes,
                             settings.themeModeKey().value(),
                             [&settings](const std::string& key) { settings.setThemeModeKey(key); });
    });
    group->layout()->addWidget(theme);

    auto* language = new SettingsListRow("languageRow", "⊕", t.language(), group);
    language->setTrailingText(LanguageOptions::current(settings.localeCode().value(), t.languageSystem()));
    language->setChevron();
    language->onClick([&window, &settings] {
        std::vector<ChoiceOption> options;
        for (const LanguageOption& option : LanguageOptions::all(window.texts().languageSystem()))
            options.push_back({option.title, option.code.value_or("")});
        Sheets::singleChoice(window.topScreen(), window.texts().language(), options,
                             settings.localeCode().value().value_or(""),
                             [&settings](const std::string& code) {
                                 if (code.empty())
                                     settings.setLocaleCode(std::nullopt);
                                 else
                                     settings.setLocaleCode(code);
                             });
    });
    group->layout()->addWidget(language);
}

}  // namespace vantor::ui
