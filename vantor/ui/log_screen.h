#pragma once
// The in-memory journal with filters (levels, labels, order), a search, one entry in full, and
// sharing: the journal (or, with a filter, the matching lines) saved to a file the user picks
// or copied to the clipboard. A burst of new lines is shown in one refresh, 250 ms after its
// first line. Levels, labels and order are remembered; the query is not.

#include <memory>

#include "app_log_kit/log_filter.h"
#include "app_ui_kit/screen_page.h"
#include "vantor/ui/model/burst_refresh.h"

class QListWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vantor {
class AppLogger;
}

namespace vantor::ui {

class MainWindow;

class LogScreen : public ScreenPage {
public:
    static constexpr std::int64_t kRefreshDelayMs = 250;

    explicit LogScreen(MainWindow& window);
    ~LogScreen() override;

    int refreshCount() const { return refreshes_; }
    int shownEntries() const;
    const LogFilter& filter() const { return filter_; }
    bool newestFirst() const { return newestFirst_; }

    void setLevels(const std::vector<std::string>& ticked);
    void setLabels(const std::vector<std::string>& ticked);
    void flipOrder();
    void openSearch();
    void setQuery(const std::string& query);
    // Search open: Escape closes it (and clears the query) instead of leaving the screen.
    bool handleEscape() override;

    // The lines or the journal file to hand over; empty when there is nothing to share.
    std::string textToShare() const;
    void copyAll();
    void saveTo(const std::string& path);
    void showEntry(int row);

private:
    void refresh_();
    void filterChanged_();
    void pickLevels_();
    void pickLabels_();
    void share_();
    void chooseSaveFile_();

    MainWindow& window_;
    AppLogger* logger_;
    LogFilter filter_;
    bool newestFirst_ = true;
    std::vector<LogEntry> shownEntries_;
    QWidget* searchRow_;
    QLineEdit* search_;
    QPushButton* levelsPill_;
    QPushButton* labelsPill_;
    QPushButton* orderPill_;
    QListWidget* list_;
    QLabel* subtitle_;
    QLabel* empty_;
    QPushButton* shareButton_;
    BurstRefresh burst_;
    std::uint64_t listener_ = 0;
    std::uint64_t enabledListener_ = 0;
    int refreshes_ = 0;
};

}  // namespace vantor::ui
