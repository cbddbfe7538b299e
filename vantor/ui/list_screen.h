#pragma once
// The screens of the user's own lists: auto-fix exceptions, the personal dictionary,
// replacements and excluded apps. Newest first, a selection mode for deleting, and a notice
// when an addition pushes the oldest entry out of a full list.

#include <QPointer>
#include <set>
#include <string>
#include <vector>

#include "app_ui_kit/observable_binding.h"
#include "app_ui_kit/screen_page.h"

class QToolButton;

namespace vantor::ui {

class MainWindow;

enum class ListKind { undoneWords, allowedWords, replacements, excludedApps };

class ListScreen : public ScreenPage {
public:
    ListScreen(MainWindow& window, ListKind kind, std::u16string prefilledExpansion = {});

    struct Entry {
        std::u16string key;
        std::string title;
        std::string subtitle;
    };
    std::vector<Entry> entries() const;  // stored order, oldest first

    // The add flows end here; public so that tests and the tray's capture can use them.
    void addWord(const std::string& word);
    void addReplacement(const std::string& abbreviation, const std::string& expansion);
    void addApp(const std::string& id, const std::string& name);

    void enterSelection(std::optional<std::u16string> first);
    void leaveSelection();
    void toggle(const std::u16string& key);
    void selectAll();
    void deleteSelected();
    bool selecting() const { return selecting_; }
    // Escape leaves selection mode; outside it the screen closes.
    bool handleEscape() override;
    // The edit flow of a replacement: nothing when only the shortcut's letter case changed.
    void editReplacement(const std::u16string& abbreviation);
    // The last eviction notice shown, for tests.
    const std::string& lastNotice() const { return lastNotice_; }

private:
    void fill_();
    void add_();
    void more_();
    // Runs `add` and tells the user about an entry it evicted.
    void addTracked_(const std::function<void()>& add);

    MainWindow& window_;
    ListKind kind_;
    QWidget* group_;
    bool selecting_ = false;
    std::set<std::u16string> selected_;
    std::string lastNotice_;
    QToolButton* addButton_;
    QToolButton* moreButton_;
    QToolButton* closeButton_;
    QToolButton* allButton_;
    QToolButton* deleteButton_;
    ObservableBinding bindings_;
};

}  // namespace vantor::ui
