#pragma once
// What the screen tests share: a QApplication on the offscreen platform, a window over
// settings in a temporary folder on a virtual clock, and helpers to find what is on screen.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "app_ui_kit/settings_list_row.h"
#include "runtime/manual_loop.h"
#include "test_support/temp_folder.h"
#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/settings/tests/prefs_json.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui::testing {

inline void ensureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vantor_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Runs Qt's pending work, deferred deletions included.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline std::vector<QDialog*> openSheets() {
    std::vector<QDialog*> sheets;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            sheets.push_back(dialog);
    return sheets;
}

inline void closeSheets() {
    for (QDialog* sheet : openSheets()) sheet->reject();
    settle();
}

// The texts of every label of a sheet, joined by line feeds.
inline std::string sheetText(QDialog* sheet) {
    std::string text;
    for (QLabel* label : sheet->findChildren<QLabel*>()) text += label->text().toStdString() + "\n";
    return text;
}

// Our keys in the preferences file, without the store's prefix.
inline nlohmann::json storedPreferences(const std::filesystem::path& file) {
    return vantor::testing::readPrefs(file);
}

class ScreenFixture {
public:
    explicit ScreenFixture(const char* language = "en") {
        ensureApplication();
        settings.load(folder / "preferences.json");
        texts = l10n::lookupAppLocalizations(language);
        window = std::make_unique<MainWindow>(services, *texts);
        window->show();
        settle();
    }
    ~ScreenFixture() {
        closeSheets();
        window.reset();
        settle();
    }

    SettingsListRow* row(const char* key) const { return window->findChild<SettingsListRow*>(key); }
    std::vector<std::string> rowKeys(QWidget* group) const {
        std::vector<std::string> keys;
        for (auto* item : group->findChildren<SettingsListRow*>(Qt::FindDirectChildrenOnly))
            if (!item->property("dying").toBool()) keys.push_back(item->objectName().toStdString());
        return keys;
    }
    // Clicks a row with the mouse, as the user would.
    void click(SettingsListRow* target) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(20, target->height() / 2));
        settle();
    }
    std::filesystem::path prefsFile() const { return folder / "preferences.json"; }

    vantor::testing::TempFolder folder;
    runtime::ManualLoop loop;
    AppSettings settings;
    UiServices services{loop, settings};
    std::unique_ptr<l10n::AppLocalizations> texts;
    std::unique_ptr<MainWindow> window;
};

}  // namespace vantor::ui::testing
