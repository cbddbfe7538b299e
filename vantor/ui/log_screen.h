#pragma once
// The in-memory journal, newest first. A burst of new lines is shown in one refresh, 250 ms
// after its first line.

#include <memory>

#include "app_ui_kit/screen_page.h"
#include "vantor/ui/model/burst_refresh.h"

class QListWidget;
class QLabel;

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

private:
    void refresh_();

    MainWindow& window_;
    AppLogger* logger_;
    QListWidget* list_;
    QLabel* subtitle_;
    QLabel* empty_;
    BurstRefresh burst_;
    std::uint64_t listener_ = 0;
    int refreshes_ = 0;
};

}  // namespace vantor::ui
